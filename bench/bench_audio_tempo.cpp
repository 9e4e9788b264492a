// The time-stretcher candidates compared on the engine's own render chain: CPU of the whole
// chain at f = 1.2 (decoder, stretcher, equaliser, reverb, volume), sine SNR and beat jitter at
// f = 0.8 and 1.2, and the delay from a tempo change to its effect. Percentages are of one core
// for one stereo stream, from CPU time, so a busy machine does not inflate them much.

#include "../tests/audio/audiofixtures.cpp"
#include "../tests/audio/memorysource.h"

#include "audio/audioformat.h"
#include "audio/chunkqueue.h"
#include "audio/decoderworker.h"
#include "audio/engineshared.h"
#include "audio/ffmpegsource.h"
#include "audio/formatpermissions.h"
#include "audio/renderchain.h"
#include "audio/tempostretcher.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <numbers>
#include <thread>

namespace {

using Kind = TempoStretcher::Kind;
constexpr int rate = AudioFormat::sampleRate;

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The engine's chain run offline: decoder thread, chunk queue and render chain as in the
// program, the output buffers collected instead of played.
struct ChainRun {
    std::vector<float> output;
    double cpuSeconds = 0.0;
};

ChainRun
runChain(Kind kind, std::unique_ptr<AudioSource> source, double speed, bool effects,
         const std::function<void(std::int64_t outputFrames, EngineShared&)>& onBuffer = {}) {
    EngineShared shared;
    ChunkQueue queue(256);
    RenderChain chain(queue, shared, TempoStretcher::create(kind, rate));
    DecoderWorker decoder(queue, shared);
    shared.speed = speed;
    if (effects) {
        shared.eqGainDb[0] = 3.0f;
        shared.eqGainDb[2] = -2.0f;
        shared.eqVersion.fetch_add(1);
        shared.wetMix = 0.5f;
    }
    const double cpuStart = processCpuSeconds();
    decoder.open(std::move(source), 1, 0);
    shared.generation = 1;
    shared.transport = EngineShared::Playing;
    ChainRun run;
    std::vector<float> buffer(1024 * 2);
    while (shared.endedGeneration.load() != 1) {
        if (chain.wouldStarve()) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            continue;
        }
        if (onBuffer)
            onBuffer(static_cast<std::int64_t>(run.output.size() / 2), shared);
        chain.render(buffer.data(), 1024);
        run.output.insert(run.output.end(), buffer.begin(), buffer.end());
    }
    run.cpuSeconds = processCpuSeconds() - cpuStart;
    return run;
}

// Signal-to-noise ratio of a steady sine: in 50 ms windows the best-fitting 440 Hz sine is the
// signal, what is left the noise. Windows let a slow phase drift pass, a pitch error not.
double sineSnrDb(const std::vector<float>& x, double hz) {
    const std::size_t frames = x.size() / 2;
    const std::size_t window = rate / 20;
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t start = frames / 5; start + window < frames * 4 / 5; start += window) {
        double s = 0.0;
        double c = 0.0;
        for (std::size_t i = 0; i < window; ++i) {
            const double phase =
                2.0 * std::numbers::pi * hz * static_cast<double>(start + i) / rate;
            s += x[2 * (start + i)] * std::sin(phase);
            c += x[2 * (start + i)] * std::cos(phase);
        }
        s *= 2.0 / window;
        c *= 2.0 / window;
        for (std::size_t i = 0; i < window; ++i) {
            const double phase =
                2.0 * std::numbers::pi * hz * static_cast<double>(start + i) / rate;
            const double fit = s * std::sin(phase) + c * std::cos(phase);
            signal += fit * fit;
            const double r = x[2 * (start + i)] - fit;
            noise += r * r;
        }
    }
    return 10.0 * std::log10(signal / std::max(noise, 1e-30));
}

// Clicks start one interval in and stop half a second before the end, clear of the edges.
std::vector<double> clickTimes(double seconds, double interval) {
    std::vector<double> t;
    for (int k = 1; k * interval < seconds - std::max(interval, 0.5); ++k)
        t.push_back(k * interval);
    return t;
}

// Short clicks (a 3 ms burst at 3 kHz) every interval seconds over a quiet low tone.
std::vector<float> clickTrack(double seconds, double interval) {
    std::vector<float> x = AudioFixtures::sine(110.0, seconds, 0.05f);
    const int burst = rate * 3 / 1000;
    for (double t : clickTimes(seconds, interval)) {
        const auto at = static_cast<std::size_t>(std::llround(t * rate));
        for (int i = 0; i < burst; ++i) {
            const double env = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / burst);
            const auto v = static_cast<float>(0.8 * env *
                                              std::sin(2.0 * std::numbers::pi * 3000.0 * i / rate));
            x[2 * (at + static_cast<std::size_t>(i))] += v;
            x[2 * (at + static_cast<std::size_t>(i)) + 1] += v;
        }
    }
    return x;
}

// Where the clicks come out: the first sample above a threshold after a quiet gap.
std::vector<double> onsets(const std::vector<float>& x, double minimumGapSeconds) {
    std::vector<double> found;
    const auto gap = static_cast<std::size_t>(minimumGapSeconds * rate);
    std::size_t last = 0;
    bool any = false;
    for (std::size_t i = 0; i < x.size() / 2; ++i) {
        if (std::fabs(x[2 * i]) > 0.2f && (!any || i - last > gap)) {
            found.push_back(static_cast<double>(i) / rate);
            any = true;
            last = i;
        } else if (std::fabs(x[2 * i]) > 0.2f) {
            last = i;
        }
    }
    return found;
}

struct BeatTiming {
    double jitterMs = 0.0;
    int lost = 0;
};

// How far the clicks come out from where the tempo puts them, in milliseconds, after removing the
// common delay; each click heard is matched with the nearest click of the source.
BeatTiming beatTiming(Kind kind, double factor) {
    const double speed = 1.0 + (factor - 1.0) * 1.5;
    const double seconds = 8.0;
    const double interval = 0.5;
    const ChainRun run =
        runChain(kind, std::make_unique<MemorySource>(clickTrack(seconds, interval)), speed, false);
    const std::vector<double> expected = clickTimes(seconds, interval);
    const std::vector<double> heard = onsets(run.output, interval / speed / 2);
    BeatTiming timing;
    timing.lost = static_cast<int>(expected.size()) - static_cast<int>(heard.size());
    if (heard.empty())
        return timing;
    std::vector<double> deviation;
    const double firstOffset = heard.front() - expected.front() / speed;
    for (double h : heard) {
        const double k = std::round(((h - firstOffset) * speed - expected.front()) / interval);
        deviation.push_back(h - (expected.front() + k * interval) / speed);
    }
    double mean = 0.0;
    for (double d : deviation)
        mean += d;
    mean /= static_cast<double>(deviation.size());
    for (double d : deviation)
        timing.jitterMs = std::max(timing.jitterMs, std::fabs(d - mean) * 1000.0);
    return timing;
}

// The delay d for which most heard clicks h lie at d + s / speed of some source click s (to a
// millisecond), averaged over those that do. The click train repeats, so d is looked for only
// within half a click interval of where it is expected.
bool commonDelay(const std::vector<double>& heard, const std::vector<double>& source, double speed,
                 double expected, double halfWidth, double& delay) {
    std::map<long, int> votes;
    for (double h : heard) {
        for (double s : source) {
            const double d = h - s / speed;
            if (std::fabs(d - expected) < halfWidth)
                ++votes[std::lround(d * 1000.0)];
        }
    }
    if (votes.empty())
        return false;
    long best = votes.begin()->first;
    int bestVotes = 0;
    for (const auto& [bin, count] : votes) {
        const int around = count + (votes.count(bin - 1) ? votes[bin - 1] : 0) +
                           (votes.count(bin + 1) ? votes[bin + 1] : 0);
        if (around > bestVotes) {
            bestVotes = around;
            best = bin;
        }
    }
    double sum = 0.0;
    int n = 0;
    for (double h : heard) {
        for (double s : source) {
            const double d = h - s / speed;
            if (std::fabs(d * 1000.0 - static_cast<double>(best)) <= 3.0) {
                sum += d;
                ++n;
            }
        }
    }
    delay = sum / n;
    return n >= 3;
}

// Milliseconds from the buffer in which the tempo goes from 1.0 to 1.3 to the moment the clicks
// follow the new tempo: the crossing of the straight lines through the clicks well before and
// well after the change.
double tempoChangeDelayMs(Kind kind) {
    const double seconds = 5.0;
    const double interval = 0.1;
    const double speed = 1.3;
    const std::int64_t changeAt = 2 * rate;
    double changeSeconds = 0.0;
    const ChainRun run =
        runChain(kind, std::make_unique<MemorySource>(clickTrack(seconds, interval)), 1.0, false,
                 [&](std::int64_t frames, EngineShared& shared) {
                     if (frames >= changeAt && shared.speed.load() == 1.0) {
                         shared.speed = speed;
                         changeSeconds = static_cast<double>(frames) / rate;
                     }
                 });
    const std::vector<double> source = clickTimes(seconds, interval);
    const std::vector<double> heard = onsets(run.output, interval / speed / 2);
    // The straight lines through the clicks well before and well after the change. A stretcher
    // may drop clicks, so each line is the delay most clicks agree on rather than a count.
    std::vector<double> early;
    std::vector<double> late;
    for (double h : heard) {
        if (h < changeSeconds - 0.3)
            early.push_back(h);
        else if (h > changeSeconds + 0.5)
            late.push_back(h);
    }
    double before = 0.0;
    double after = 0.0;
    if (!commonDelay(early, source, 1.0, 0.0, interval / 2, before))
        return -1.0;
    // Where the line after the change would lie if the change took effect at once.
    const double atOnce = changeSeconds - (changeSeconds - before) / speed;
    if (!commonDelay(late, source, speed, atOnce + 0.03, interval / speed / 2, after))
        return -1.0;
    const double sourceAtCrossing = (after - before) / (1.0 - 1.0 / speed);
    return (before + sourceAtCrossing - changeSeconds) * 1000.0;
}

QTemporaryDir& fixtureFolder() {
    static QTemporaryDir dir;
    return dir;
}

// Twenty seconds of something like music in MP3: chords of sines with clicks on the beat.
QString musicMp3() {
    static const QString path = [] {
        const double seconds = 20.0;
        std::vector<float> x = clickTrack(seconds, 0.4);
        for (double hz : {220.0, 277.2, 329.6, 440.0}) {
            const std::vector<float> tone = AudioFixtures::sine(hz, seconds, 0.1f);
            for (std::size_t i = 0; i < x.size(); ++i)
                x[i] += tone[i];
        }
        const QString file = QDir(fixtureFolder().path()).filePath(QStringLiteral("music.mp3"));
        AudioFixtures::encode(file, "mp3", "libmp3lame", x);
        return file;
    }();
    return path;
}

void Stretcher(benchmark::State& state, Kind kind) {
    for (auto _ : state) {
        // Whole chain at f = 1.2, from an MP3 with equaliser and reverb on.
        auto mp3 = FfmpegSource::open(musicMp3(), FormatPermissions::everything());
        const double audioSeconds = AudioFormat::framesToSeconds(mp3->lengthFrames());
        const ChainRun chain = runChain(kind, std::move(mp3), 1.3, true);
        state.counters["cpu_%core_f1.2"] = chain.cpuSeconds / audioSeconds * 100.0;

        const double sineSeconds = 4.0;
        for (double factor : {0.8, 1.2}) {
            const ChainRun run = runChain(
                kind, std::make_unique<MemorySource>(AudioFixtures::sine(440.0, sineSeconds, 0.5f)),
                1.0 + (factor - 1.0) * 1.5, false);
            const std::string tag = factor < 1.0 ? "f0.8" : "f1.2";
            state.counters["snr_dB_" + tag] = sineSnrDb(run.output, 440.0);
            const BeatTiming beats = beatTiming(kind, factor);
            state.counters["jitter_ms_" + tag] = beats.jitterMs;
            state.counters["lost_beats_" + tag] = beats.lost;
        }
        state.counters["change_delay_ms"] = tempoChangeDelayMs(kind);
    }
}

} // namespace

BENCHMARK_CAPTURE(Stretcher, RubberBandR3_default, Kind::RubberBandFiner)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stretcher, RubberBandR3_short, Kind::RubberBandFinerShort)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stretcher, RubberBandR2, Kind::RubberBandFaster)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stretcher, SoundTouch, Kind::SoundTouch)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
