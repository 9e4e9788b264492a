#pragma once

#include "audio/audiosource.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct DunmoCdReader;

// One track of an audio CD, read through the CD module from a drive or a CUE/BIN disc image.
class CdSource : public AudioSource {
public:
    // trackIndex counts the disc's tracks from 0. Null when there is no disc, no such track or
    // the track holds data rather than audio.
    static std::unique_ptr<CdSource> open(const DunmoCdReader* reader, const QString& device,
                                          int trackIndex);
    ~CdSource() override;

    std::int64_t lengthFrames() const override;
    int read(float* interleaved, int maxFrames) override;
    bool seek(std::int64_t frame) override;

    static constexpr int framesPerSector = 588;
    static constexpr int bytesPerSector = 2352;

private:
    CdSource(const DunmoCdReader* reader, void* disc, long firstSector, long sectors);
    bool fill();

    const DunmoCdReader* reader_;
    void* disc_;
    long firstSector_;
    long sectors_;
    long nextSector_ = 0;
    // Raw sectors read ahead, and how many of their frames are already handed out.
    std::vector<std::int16_t> raw_;
    std::size_t rawFrames_ = 0;
    std::size_t rawOffset_ = 0;
};
