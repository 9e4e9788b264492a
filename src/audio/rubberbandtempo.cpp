#include "audio/rubberbandtempo.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

using RubberBand::RubberBandStretcher;

namespace {

// At a time ratio of exactly 1 the R3 engine hands its input through untouched, and it
// crossfades between that and its processed output whenever the ratio enters or leaves 1: the
// two are out of phase, and a steady tone dipped by up to 10 dB for a moment at a tempo key.
// One part in a million off unity keeps it processing all the time; that is 4 ms in an hour.
constexpr double unityOffset = 1e-6;

double timeRatioFor(double speed) {
    const double ratio = 1.0 / speed;
    return std::abs(ratio - 1.0) < unityOffset ? 1.0 + unityOffset : ratio;
}

} // namespace

RubberBandTempo::RubberBandTempo(int sampleRate, bool finer, bool shortWindow)
    : left_(maxBlockFrames), right_(maxBlockFrames) {
    RubberBandStretcher::Options options = RubberBandStretcher::OptionProcessRealTime |
                                           RubberBandStretcher::OptionChannelsTogether |
                                           RubberBandStretcher::OptionThreadingNever;
    options |=
        finer ? RubberBandStretcher::OptionEngineFiner : RubberBandStretcher::OptionEngineFaster;
    if (shortWindow)
        options |= RubberBandStretcher::OptionWindowShort;
    stretcher_ = std::make_unique<RubberBandStretcher>(static_cast<std::size_t>(sampleRate), 2,
                                                       options, timeRatioFor(1.0), 1.0);
    // Buffers sized for the largest block up front, so process() never reallocates.
    stretcher_->setMaxProcessSize(maxBlockFrames);
}

RubberBandTempo::~RubberBandTempo() = default;

void RubberBandTempo::reset() {
    stretcher_->reset();
}

void RubberBandTempo::setSpeed(double speed) {
    const double ratio = timeRatioFor(speed);
    if (ratio != stretcher_->getTimeRatio())
        stretcher_->setTimeRatio(ratio);
}

int RubberBandTempo::inputWanted() const {
    return static_cast<int>(
        std::min<std::size_t>(stretcher_->getSamplesRequired(), maxBlockFrames));
}

void RubberBandTempo::process(const float* interleaved, int frames, bool final) {
    frames = std::clamp(frames, 0, maxBlockFrames);
    for (int i = 0; i < frames; ++i) {
        left_[static_cast<std::size_t>(i)] = interleaved[2 * i];
        right_[static_cast<std::size_t>(i)] = interleaved[2 * i + 1];
    }
    const float* planes[2] = {left_.data(), right_.data()};
    stretcher_->process(planes, static_cast<std::size_t>(frames), final);
}

int RubberBandTempo::available() const {
    return stretcher_->available();
}

int RubberBandTempo::retrieve(float* interleaved, int maxFrames) {
    const int n = std::clamp(maxFrames, 0, maxBlockFrames);
    float* planes[2] = {left_.data(), right_.data()};
    const int got = static_cast<int>(stretcher_->retrieve(planes, static_cast<std::size_t>(n)));
    for (int i = 0; i < got; ++i) {
        interleaved[2 * i] = left_[static_cast<std::size_t>(i)];
        interleaved[2 * i + 1] = right_[static_cast<std::size_t>(i)];
    }
    return got;
}

int RubberBandTempo::startPadFrames() const {
    return static_cast<int>(stretcher_->getPreferredStartPad());
}

int RubberBandTempo::startDelayFrames() const {
    return static_cast<int>(stretcher_->getStartDelay());
}
