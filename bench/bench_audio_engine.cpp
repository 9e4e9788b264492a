// The engine around the stretcher: decoding speed per format, the time from play() to the first
// sample at the output, and the longest time the output callback spends on one buffer.
// Percentages are of one core for one stereo stream, from CPU time.

#include "../tests/audio/audiofixtures.cpp"

#include "audio/audioformat.h"
#include "audio/engineplayer.h"
#include "audio/ffmpegsource.h"
#include "audio/formatpermissions.h"
#include "audio/tonesliders.h"
#include "audio/trackersource.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

QTemporaryDir& fixtureFolder() {
    static QTemporaryDir dir;
    return dir;
}

// Twenty seconds of a chord, in the given format, made once.
QString musicFile(const char* name, const char* muxer, const char* encoder) {
    const QString path = QDir(fixtureFolder().path()).filePath(QString::fromLatin1(name));
    if (!QFile::exists(path)) {
        std::vector<float> x = AudioFixtures::sine(220.0, 20.0, 0.2f);
        for (double hz : {277.2, 329.6, 440.0}) {
            const std::vector<float> tone = AudioFixtures::sine(hz, 20.0, 0.15f);
            for (std::size_t i = 0; i < x.size(); ++i)
                x[i] += tone[i];
        }
        AudioFixtures::encode(path, muxer, encoder, x);
    }
    return path;
}

QString moduleFile() {
    const QString path = QDir(fixtureFolder().path()).filePath(QStringLiteral("tune.mod"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(AudioFixtures::trackerModule());
    return path;
}

double decodeCpuPercent(AudioSource& source) {
    std::vector<float> block(4096 * 2);
    std::int64_t frames = 0;
    const double start = threadCpuSeconds();
    for (int n; (n = source.read(block.data(), 4096)) > 0;)
        frames += n;
    const double cpu = threadCpuSeconds() - start;
    return cpu / AudioFormat::framesToSeconds(frames) * 100.0;
}

void Decode(benchmark::State& state, const char* name, const char* muxer, const char* encoder) {
    const QString path = musicFile(name, muxer, encoder);
    for (auto _ : state) {
        auto source = FfmpegSource::open(path, FormatPermissions::everything());
        if (!source) {
            state.SkipWithError("cannot open");
            return;
        }
        state.counters["cpu_%core"] = decodeCpuPercent(*source);
    }
}

void DecodeTracker(benchmark::State& state) {
    const QString path = moduleFile();
    for (auto _ : state) {
        auto source = TrackerSource::open(path);
        state.counters["cpu_%core"] = decodeCpuPercent(*source);
    }
}

// play() to the first sample of music at the output, on the null output at real-time pace
// (a sound device adds its own buffer, about 0.1 s, after this); and the longest render of a
// 1024-frame buffer while a dance plays at f = 1.2 with the equaliser and reverb on.
void PlayToFirstSample(benchmark::State& state) {
    const QString path = QDir(fixtureFolder().path()).filePath(QStringLiteral("tone.wav"));
    AudioFixtures::writeWav16(path, AudioFixtures::sine(440.0, 1.0, 0.5f));
    std::atomic<bool> armed{false};
    std::atomic<std::int64_t> firstAt{0};
    std::atomic<double> longestRender{0.0};
    double lastCpu = 0.0;
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputTap = [&](const float* x, int frames) {
        // The tap runs right after each render on the output thread: the CPU time since the
        // previous tap is that render's.
        const double cpu = threadCpuSeconds();
        if (lastCpu > 0.0 && armed.load())
            longestRender = std::max(longestRender.load(), cpu - lastCpu);
        lastCpu = cpu;
        if (!armed.load() || firstAt.load() != 0)
            return;
        for (int i = 0; i < 2 * frames; ++i) {
            if (x[i] != 0.0f) {
                firstAt = std::chrono::steady_clock::now().time_since_epoch().count();
                return;
            }
        }
    };
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    player.initialiseDevice();
    ToneSliders tone; // bass +3 dB, treble -2 dB, reverb wet mix 1.0
    tone.setAll({7, 10, 12, 14});
    player.setToneSliders(&tone);
    std::vector<double> delays;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            player.dance_name(path);
            player.dance_tempo(1.2);
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the decoder reads ahead
            firstAt = 0;
            armed = true;
            const auto start = std::chrono::steady_clock::now();
            player.play();
            while (firstAt.load() == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            delays.push_back(std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::time_point(
                                     std::chrono::steady_clock::duration(firstAt.load())) -
                                 start)
                                 .count());
            while (player.is_playing() != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            armed = false;
        }
    }
    double sum = 0.0;
    for (double d : delays)
        sum += d;
    state.counters["first_sample_ms_mean"] = sum / static_cast<double>(delays.size());
    state.counters["first_sample_ms_max"] = *std::max_element(delays.begin(), delays.end());
    state.counters["longest_render_ms"] = longestRender.load() * 1000.0;
}

} // namespace

BENCHMARK_CAPTURE(Decode, wav, "music.wav", "wav", "pcm_s16le")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, aiff, "music.aiff", "aiff", "pcm_s16be")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, flac, "music.flac", "flac", "flac")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, mp3, "music.mp3", "mp3", "libmp3lame")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, m4a, "music.m4a", "ipod", "aac")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, ogg, "music.ogg", "ogg", "libvorbis")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, wma, "music.wma", "asf", "wmav2")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTracker)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayToFirstSample)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
