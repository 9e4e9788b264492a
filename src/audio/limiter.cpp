#include "audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace {
// A gain this close to 1 is 1: the limiter lets go entirely and leaves the samples alone.
constexpr float negligibleReduction = 1e-6f;
constexpr float kneeWidth = Limiter::ceiling - Limiter::threshold;

// The level a peak above the threshold is brought to: it follows the peak at first and bends
// smoothly towards the ceiling, which it never reaches.
float limitedPeak(float peak) {
    return Limiter::threshold + kneeWidth * std::tanh((peak - Limiter::threshold) / kneeWidth);
}
} // namespace

Limiter::Limiter(double sampleRate, double releaseSeconds)
    : recovery_(static_cast<float>(std::exp(-1.0 / (releaseSeconds * sampleRate)))) {}

void Limiter::process(float* interleaved, int frames) {
    for (int i = 0; i < frames; ++i) {
        float* frame = interleaved + 2 * i;
        if (!std::isfinite(frame[0]) || !std::isfinite(frame[1])) {
            frame[0] = 0.0f;
            frame[1] = 0.0f;
            continue;
        }
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        if (reduction_ > 0.0f) {
            // Recovering: the distance to unity shrinks by the release's factor each frame.
            reduction_ *= recovery_;
            if (reduction_ < negligibleReduction)
                reduction_ = 0.0f;
        }
        if (peak > threshold)
            reduction_ = std::max(reduction_, 1.0f - limitedPeak(peak) / peak);
        if (reduction_ > 0.0f) {
            // The clamp only catches the last bit of rounding in the gain.
            const float gain = 1.0f - reduction_;
            frame[0] = std::clamp(frame[0] * gain, -ceiling, ceiling);
            frame[1] = std::clamp(frame[1] * gain, -ceiling, ceiling);
        }
    }
}
