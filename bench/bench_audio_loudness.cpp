// Measuring a dance's loudness: a four-minute file decoded and run through the meters
// (integrated loudness, true peak, the silence at its ends), as the background worker does it
// for each dance; and the meters alone on the decoded samples, to show what the decoding costs.
// Wall time from the file opened to the result, and the CPU time of the whole process (the
// measurement meters on two threads beside the decoding). The worker runs at idle priority, so
// on a busy machine it takes longer without taking anything from the player.
//
// Measured (release build, shared two-core machine, medians of three, wall / CPU):
// - one thread, true peak oversampled throughout: WAV 853 / 853 ms, FLAC 956 / 955 ms,
//   MP3 958-988 / 958-988 ms, meters alone 847-874 ms. The true peak (libebur128 oversamples
//   four times at 44.1 kHz) was about 700 ms of it, integrated loudness about 160 ms.
// - oversampling only the 64-frame spans within 4 dB of the highest sample so far, metering on
//   two threads beside the decoding: WAV 190-231 / 355-422 ms, FLAC 261-312 / 459-560 ms,
//   MP3 269-321 / 478-587 ms, meters alone 236-240 / 391-407 ms.
// Integrated loudness (one libebur128 meter fed everything, about 160 ms) is now the largest
// part; of this swelling chord, 15 % of the frames go through the true-peak meter (the loud
// spans and their neighbours); music whose level stays closer to its peak costs more. Metering the
// loudness of the two halves on the two threads and summing them was no faster: the two cores are
// already busy.

#include "../tests/audio/audiofixtures.cpp"
#include "../tests/audio/memorysource.h"

#include "audio/ffmpegsource.h"
#include "audio/formatpermissions.h"
#include "audio/loudnessmeasurement.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double kSeconds = 240.0;

QTemporaryDir& fixtureFolder() {
    static QTemporaryDir dir;
    return dir;
}

// Four minutes of a chord whose level swells and falls, with a second of silence at each end.
const std::vector<float>& music() {
    static const std::vector<float> x = [] {
        std::vector<float> sum = AudioFixtures::sine(220.0, kSeconds - 2, 0.15f);
        for (double hz : {277.2, 329.6, 440.0}) {
            const std::vector<float> tone = AudioFixtures::sine(hz, kSeconds - 2, 0.1f);
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += tone[i];
        }
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] *= float(0.6 + 0.4 * std::sin(double(i / 2) / 44100.0 * 0.5));
        return AudioFixtures::padded(sum, 1.0, 1.0);
    }();
    return x;
}

QString musicFile(const char* name, const char* muxer, const char* encoder) {
    const QString path = QDir(fixtureFolder().path()).filePath(QString::fromLatin1(name));
    if (!QFile::exists(path))
        AudioFixtures::encode(path, muxer, encoder, music());
    return path;
}

void MeasureFile(benchmark::State& state, const char* name, const char* muxer,
                 const char* encoder) {
    const QString path = musicFile(name, muxer, encoder);
    for (auto _ : state) {
        const auto result = LoudnessMeasurement::measureFile(path, FormatPermissions::everything());
        if (!result) {
            state.SkipWithError("cannot measure");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

void MeterOnly(benchmark::State& state) {
    const std::vector<float>& x = music();
    for (auto _ : state) {
        MemorySource source(x);
        benchmark::DoNotOptimize(LoudnessMeasurement::measure(source));
    }
}

} // namespace

BENCHMARK_CAPTURE(MeasureFile, wav_4min, "music.wav", "wav", "pcm_s16le")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(MeasureFile, flac_4min, "music.flac", "flac", "flac")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(MeasureFile, mp3_4min, "music.mp3", "mp3", "libmp3lame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(MeterOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

BENCHMARK_MAIN();
