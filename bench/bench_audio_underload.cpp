// Ten minutes of a dance on the paced null output, which runs on the output's own clock like a
// device, while busy threads keep every core loaded: how many buffers the output missed (each
// one a click in a dance hall), and whether the system granted real-time priority.
// A shorter run for a quick look: DUNMO_UNDERLOAD_SECONDS=60 in the environment.

#include "audio/audioengine.h"
#include "audio/audioformat.h"
#include "audio/audiosource.h"
#include "audio/playerrules.h"
#include "audio/realtimepriority.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

namespace {

// A chord made on the fly, as long as asked, so that minutes of music need no file.
class ChordSource : public AudioSource {
public:
    explicit ChordSource(std::int64_t frames) : frames_(frames) {}
    std::int64_t lengthFrames() const override { return frames_; }
    int read(float* out, int maxFrames) override {
        const auto n = static_cast<int>(std::min<std::int64_t>(maxFrames, frames_ - position_));
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(position_ + i) / AudioFormat::sampleRate;
            double x = 0.0;
            for (double hz : {220.0, 277.2, 329.6, 440.0})
                x += 0.15 * std::sin(2.0 * std::numbers::pi * hz * t);
            out[2 * i] = out[2 * i + 1] = static_cast<float>(x);
        }
        position_ += n;
        return n;
    }
    bool seek(std::int64_t frame) override {
        position_ = std::clamp<std::int64_t>(frame, 0, frames_);
        return true;
    }

private:
    std::int64_t frames_;
    std::int64_t position_ = 0;
};

// Keeps every core busy at normal priority until destroyed.
class BusyCores {
public:
    BusyCores() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            threads_.emplace_back([this] {
                double x = 1.0;
                while (!stop_.load(std::memory_order_relaxed))
                    x = std::sqrt(x + 1.0);
                benchmark::DoNotOptimize(x);
            });
        }
    }
    ~BusyCores() {
        stop_ = true;
        for (std::thread& t : threads_)
            t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void PlayUnderLoad(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    // f = 1.2, as a teacher speeds a dance up: the stretcher works on every buffer.
    const double speed = PlayerRules::playbackSpeed(PlayerRules::tempoPercent(1.2));
    std::atomic<bool> realtime{false};
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputTap = [&realtime](const float*, int) {
        realtime.store(RealtimePriority::granted(), std::memory_order_relaxed);
    };
    for (auto _ : state) {
        AudioEngine engine(options);
        engine.openOutput();
        engine.open(std::make_unique<ChordSource>(
            static_cast<std::int64_t>(seconds * speed * AudioFormat::sampleRate)));
        engine.setSpeed(speed);
        engine.setEqualiserGain(0, 6.0f);
        engine.setReverbWetMix(0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the decoder reads ahead
        const std::uint64_t before = engine.underruns();
        {
            BusyCores busy;
            engine.play();
            while (engine.state() != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        state.counters["underruns"] = static_cast<double>(engine.underruns() - before);
        state.counters["minutes"] = seconds / 60.0;
        state.counters["realtime"] = realtime.load() ? 1.0 : 0.0;
        engine.closeOutput();
    }
}

} // namespace

namespace {
std::int64_t playSeconds() {
    const char* text = std::getenv("DUNMO_UNDERLOAD_SECONDS");
    const long seconds = text ? std::atol(text) : 0;
    return seconds > 0 ? seconds : 600;
}
} // namespace

BENCHMARK(PlayUnderLoad)->Arg(playSeconds())->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
