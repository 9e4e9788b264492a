#pragma once

#include "audio/audiosource.h"

#include <QString>
#include <memory>

namespace openmpt {
class module;
}

// A tracker module (MOD, XM, S3M, IT and the rest), rendered by libopenmpt at the engine rate.
// It plays once through: a module left looping would never let the dance end.
class TrackerSource : public AudioSource {
public:
    static std::unique_ptr<TrackerSource> open(const QString& path);
    ~TrackerSource() override;

    std::int64_t lengthFrames() const override { return lengthFrames_; }
    int read(float* interleaved, int maxFrames) override;
    bool seek(std::int64_t frame) override;

private:
    explicit TrackerSource(std::unique_ptr<openmpt::module> module);

    std::unique_ptr<openmpt::module> module_;
    std::int64_t lengthFrames_ = 0;
    std::int64_t position_ = 0;
    static constexpr int fadeFrames = 441;
};
