#include "audio/playerrules.h"

#include <algorithm>
#include <cmath>

namespace PlayerRules {

double tempoPercent(double factor) {
    if (!std::isfinite(factor))
        return 0.0;
    return (factor - 1.0) * 150.0;
}

double playbackSpeed(double percent) {
    if (!std::isfinite(percent))
        return 1.0;
    // A quarter to four times the speed: far beyond the slider's range, and short of the
    // extreme ratios at which the stretcher would have to reallocate on the audio thread.
    return std::clamp(1.0 + percent / 100.0, 0.25, 4.0);
}

int volumeLevel(int sliderValue) {
    // std::nearbyint rounds halves to even in the default rounding mode, as the level rule asks.
    const double level = std::nearbyint((static_cast<double>(sliderValue) + 4000.0) / 40.0);
    return static_cast<int>(std::clamp(level, 0.0, 100.0));
}

float volumeGain(int level) {
    return static_cast<float>(std::clamp(level, 0, 100)) / 100.0f;
}

float equaliserGainDb(int sliderValue) {
    return 10.0f - static_cast<float>(sliderValue);
}

float reverbWetMix(int sliderValue) {
    const float wet = 3.0f - static_cast<float>(sliderValue) / 7.0f;
    return wet < 0.2f ? 0.0f : wet;
}

} // namespace PlayerRules
