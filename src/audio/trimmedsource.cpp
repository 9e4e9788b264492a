#include "audio/trimmedsource.h"

#include <algorithm>

TrimmedSource::TrimmedSource(std::unique_ptr<AudioSource> inner, std::int64_t firstFrame,
                             std::int64_t endFrame)
    : inner_(std::move(inner)) {
    // The end found by decoding the whole file is trusted over the length known at open, which
    // for some formats is an estimate.
    end_ = endFrame < 0 ? std::max<std::int64_t>(inner_->lengthFrames(), 0) : endFrame;
    first_ = std::clamp<std::int64_t>(firstFrame, 0, end_);
    // A start the source cannot reach plays the file from its own start.
    if (first_ > 0 && !inner_->seek(first_)) {
        first_ = 0;
        inner_->seek(0);
    }
}

int TrimmedSource::read(float* interleaved, int maxFrames) {
    const std::int64_t left = end_ - first_ - position_;
    if (left <= 0)
        return 0;
    const int got = inner_->read(interleaved, int(std::min<std::int64_t>(maxFrames, left)));
    if (got > 0)
        position_ += got;
    return got;
}

bool TrimmedSource::seek(std::int64_t frame) {
    frame = std::clamp<std::int64_t>(frame, 0, end_ - first_);
    if (!inner_->seek(first_ + frame))
        return false;
    position_ = frame;
    return true;
}
