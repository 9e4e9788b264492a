/*
 * Serves interleaved stereo floats from a vector as an AudioSource, two floats per frame, with a
 * read position that read() advances and seek() clamps to the frame count.
 */
#pragma once

#include "audio/audiosource.h"

#include <algorithm>
#include <vector>

// Music from memory: exact input for measurements, no files.
class MemorySource : public AudioSource {
public:
    explicit MemorySource(std::vector<float> samples) : samples_(std::move(samples)) {}
    std::int64_t lengthFrames() const override {
        return static_cast<std::int64_t>(samples_.size() / 2);
    }
    int read(float* out, int maxFrames) override {
        // At the end n is 0, so read returns 0; with 10 frames left and maxFrames 4096 it returns
        // 10.
        const auto n =
            static_cast<int>(std::min<std::int64_t>(maxFrames, lengthFrames() - position_));
        std::copy_n(samples_.begin() + 2 * position_, 2 * n, out);
        position_ += n;
        return n;
    }
    bool seek(std::int64_t frame) override {
        position_ = std::clamp<std::int64_t>(frame, 0, lengthFrames());
        return true;
    }

private:
    std::vector<float> samples_;
    std::int64_t position_ = 0;
};
