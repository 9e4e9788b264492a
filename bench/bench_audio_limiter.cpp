// The limiter at the end of the render chain runs on the audio thread for every sample: its cost
// per 1024-frame buffer (23.2 ms of music) on music it leaves alone and on music it turns down.
// Measured: 1.5 us and 17 us of CPU, under 0.1 % of a core.

#include "audio/limiter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int bufferFrames = 1024;

std::vector<float> tone(double hz, float amplitude) {
    std::vector<float> out(2 * rate);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz *
                                                         static_cast<double>(i / 2) / rate));
    return out;
}

void LimiterPerBuffer(benchmark::State& state, float amplitude) {
    const std::vector<float> music = tone(350.0, amplitude);
    std::vector<float> buffer(2 * bufferFrames);
    Limiter limiter(rate);
    std::size_t at = 0;
    for (auto _ : state) {
        std::copy_n(music.begin() + static_cast<std::ptrdiff_t>(at), buffer.size(), buffer.begin());
        limiter.process(buffer.data(), bufferFrames);
        benchmark::DoNotOptimize(buffer.data());
        at = (at + buffer.size()) % (music.size() - buffer.size());
    }
    state.SetItemsProcessed(state.iterations() * bufferFrames);
}

} // namespace

BENCHMARK_CAPTURE(LimiterPerBuffer, untouched_minus20dBFS, 0.1f);
BENCHMARK_CAPTURE(LimiterPerBuffer, limiting_plus10dB, 3.1623f);

BENCHMARK_MAIN();
