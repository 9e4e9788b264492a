#pragma once

#include "audio/tempostretcher.h"

#include <memory>
#include <vector>

namespace RubberBand {
class RubberBandStretcher;
}

// Rubber Band in real-time mode. With the R3 engine ("finer") it gives the cleanest result of
// the stretchers measured; R2 ("faster") is kept only for comparison.
class RubberBandTempo : public TempoStretcher {
public:
    RubberBandTempo(int sampleRate, bool finer, bool shortWindow);
    ~RubberBandTempo() override;

    void reset() override;
    void setSpeed(double speed) override;
    int inputWanted() const override;
    void process(const float* interleaved, int frames, bool final) override;
    int available() const override;
    int retrieve(float* interleaved, int maxFrames) override;
    int startPadFrames() const override;
    int startDelayFrames() const override;

private:
    std::unique_ptr<RubberBand::RubberBandStretcher> stretcher_;
    std::vector<float> left_;
    std::vector<float> right_;
};
