#pragma once

#include "audio/audiosource.h"

#include <memory>

// A source seen from one frame to another: frame 0 is the inner source's first frame, the end
// its end frame. Position, length and seeking all count from the new start, so the player's
// duration and the progress bar show only the part that plays.
class TrimmedSource : public AudioSource {
public:
    // endFrame < 0: to the inner source's end. Reading stops at the inner source's end too.
    TrimmedSource(std::unique_ptr<AudioSource> inner, std::int64_t firstFrame,
                  std::int64_t endFrame);

    std::int64_t lengthFrames() const override { return end_ - first_; }
    int read(float* interleaved, int maxFrames) override;
    bool seek(std::int64_t frame) override;

private:
    std::unique_ptr<AudioSource> inner_;
    std::int64_t first_ = 0;
    std::int64_t end_ = 0;
    std::int64_t position_ = 0;
};
