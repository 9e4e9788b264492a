#pragma once

#include <cstdint>

// Everything behind the decoders runs in one format: interleaved stereo float at the
// device rate. Sources convert to it; the output device is opened in it.
namespace AudioFormat {
constexpr int sampleRate = 44100;
constexpr int channels = 2;

inline double framesToSeconds(std::int64_t frames) {
    return static_cast<double>(frames) / sampleRate;
}
} // namespace AudioFormat
