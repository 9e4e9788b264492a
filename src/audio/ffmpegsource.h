#pragma once

#include "audio/audiosource.h"

#include <QString>
#include <memory>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct FormatPermissions;

// A music file decoded by FFmpeg: MP3, AAC/M4A, WMA, WAV, AIFF, FLAC, Ogg and their relatives.
// Only a fixed set of container formats is probed, and only local files are read: a file from
// the database must never make the decoder fetch other files or URLs.
class FfmpegSource : public AudioSource {
public:
    // Null when the file is missing, not audio, or its decoder is not permitted.
    static std::unique_ptr<FfmpegSource> open(const QString& path,
                                              const FormatPermissions& permissions);
    ~FfmpegSource() override;

    std::int64_t lengthFrames() const override { return lengthFrames_; }
    int read(float* interleaved, int maxFrames) override;
    bool seek(std::int64_t frame) override;

    // The decoder's name, for messages and tests.
    const char* decoderName() const;

private:
    FfmpegSource() = default;
    bool setUp(const QString& path, const FormatPermissions& permissions);
    bool setUpResampler();
    // Decodes and converts one more frame into pending_; false at the end.
    bool decodeMore();
    void takeFrame();
    void convert(AVFrame* frame);
    void drainResampler();

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwrContext* swr_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int streamIndex_ = -1;
    std::int64_t lengthFrames_ = 0;

    std::vector<float> pending_;
    std::vector<float> converted_;
    std::size_t pendingOffset_ = 0;
    // Source frame of the next sample in pending_ (after the skip below).
    std::int64_t nextFrame_ = 0;
    // Source frame of the next frame read() hands out, and where reading stops (-1: at the
    // decoder's end).
    std::int64_t deliveredFrame_ = 0;
    std::int64_t endFrame_ = -1;
    // After a seek, frames before this one are decoded and dropped.
    std::int64_t skipUntil_ = 0;
    bool timestampKnown_ = false;
    bool demuxerDone_ = false;
    bool decoderDone_ = false;
    bool flushSent_ = false;
    bool seekFromStart_ = false;
    int failures_ = 0;
};
