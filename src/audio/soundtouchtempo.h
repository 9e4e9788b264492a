#pragma once

#include "audio/tempostretcher.h"

#include <memory>

namespace soundtouch {
class SoundTouch;
}

// SoundTouch's time-domain stretcher: very light, audibly rougher, and it lets a tempo change
// through only after a noticeable delay. Kept for the benchmarks' comparison.
class SoundTouchTempo : public TempoStretcher {
public:
    explicit SoundTouchTempo(int sampleRate);
    ~SoundTouchTempo() override;

    void reset() override;
    void setSpeed(double speed) override;
    int inputWanted() const override;
    void process(const float* interleaved, int frames, bool final) override;
    int available() const override;
    int retrieve(float* interleaved, int maxFrames) override;
    int startPadFrames() const override { return 0; }
    int startDelayFrames() const override;

private:
    std::unique_ptr<soundtouch::SoundTouch> touch_;
    bool flushed_ = false;
};
