#pragma once

#include <cmath>
#include <cstddef>

// Damaged files can decode to samples far above full scale, or to NaN and infinities, which
// would blast the hall or poison the reverb for good. Every decoded sample passes through here
// before it goes anywhere else.
inline void cleanSamples(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const float v = samples[i];
        if (!std::isfinite(v))
            samples[i] = 0.0f;
        else if (v > 1.0f)
            samples[i] = 1.0f;
        else if (v < -1.0f)
            samples[i] = -1.0f;
    }
}

inline void cleanSamples(double* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const double v = samples[i];
        if (!std::isfinite(v))
            samples[i] = 0.0;
        else if (v > 1.0)
            samples[i] = 1.0;
        else if (v < -1.0)
            samples[i] = -1.0;
    }
}
