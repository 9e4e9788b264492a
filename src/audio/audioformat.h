#pragma once

#include <cstdint>

// Everything behind the decoders runs in one format: interleaved stereo float at this rate.
// Sources convert to it; an output whose device runs at another rate resamples from it.
namespace AudioFormat {
constexpr int sampleRate = 44100;
constexpr int channels = 2;

inline double framesToSeconds(std::int64_t frames) {
    return static_cast<double>(frames) / sampleRate;
}
} // namespace AudioFormat
