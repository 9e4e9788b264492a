#pragma once

#include <cstddef>
#include <vector>

// Measurements on interleaved stereo output captured from the engine.
namespace SignalAnalysis {

// Frequency of a steady tone in the left channel over frames [first, last), from the
// interpolated rising zero crossings: precise to far better than 0.1 % over a second.
double frequency(const std::vector<float>& interleaved, std::size_t first, std::size_t last,
                 int rate = 44100);
// Root-mean-square of the left channel over frames [first, last).
double rms(const std::vector<float>& interleaved, std::size_t first, std::size_t last);
double peak(const std::vector<float>& interleaved);
// First and last frame whose short-time level (10 ms windows) reaches half the loudest window's:
// where a tone starts and stops, as an ear would put it.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
    bool found = false;
    std::size_t frames() const { return last - first; }
};
Span toneSpan(const std::vector<float>& interleaved, int rate = 44100);
// From the first to just after the last sample that is not exactly zero.
Span soundSpan(const std::vector<float>& interleaved);
bool allFinite(const std::vector<float>& interleaved);

} // namespace SignalAnalysis
