// The whole chain as an evening with headphones runs it: the hall's dance (an MP3) with its gain
// to the target loudness and its stored volume, a tempo change, the equaliser and reverb as the
// Tone Control sets them, the limiter at the end and the output resampled for a 48 kHz device; and
// at the same time a preview of another dance on a second engine for the headphones. Both play on
// null outputs at real-time pace. Reported: the CPU time the whole program used per second of
// music, as a percentage of one core (the goal: within 15 %), and the gaps each output had (a gap
// is a click in the hall). Beside the program's choice of stretcher for the headphones, the hall
// alone and a preview on the finer stretcher the hall uses show where the time goes.

#include "../tests/audio/audiofixtures.cpp"

#include "audio/audioformat.h"
#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"
#include "audio/playlevelling.h"
#include "audio/tonesliders.h"
#include "core/dancerecord.h"
#include "queue/previewoutput.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

QTemporaryDir& fixtureFolder() {
    static QTemporaryDir dir;
    return dir;
}

// Thirty seconds of a loud chord on a given root: loud enough that the bass boost drives the
// limiter.
QString chordFile(const char* name, double root) {
    const QString path = QDir(fixtureFolder().path()).filePath(QString::fromLatin1(name));
    if (!QFile::exists(path)) {
        std::vector<float> x = AudioFixtures::sine(root, 30.0, 0.3f);
        for (double ratio : {1.26, 1.5, 2.0}) {
            const std::vector<float> tone = AudioFixtures::sine(root * ratio, 30.0, 0.25f);
            for (std::size_t i = 0; i < x.size(); ++i)
                x[i] += tone[i];
        }
        AudioFixtures::encode(path, "mp3", "libmp3lame", x);
    }
    return path;
}

void WholeChain(benchmark::State& state, bool withPreview, TempoStretcher::Kind previewStretcher) {
    const QString hallFile = chordFile("hall.mp3", 220.0);
    const QString previewFile = chordFile("preview.mp3", 196.0);
    constexpr auto kListen = std::chrono::seconds(10);

    AudioEngine::Options hallOptions;
    hallOptions.output = AudioEngine::OutputMode::Null;
    hallOptions.nullOutputSpeed = 1.0;
    hallOptions.nullOutputRate = 48000;
    EnginePlayer hall(std::move(hallOptions), FormatPermissions::everything());
    if (!hall.initialiseDevice()) {
        state.SkipWithError("the hall's output did not open");
        return;
    }
    ToneSliders tone; // bass +3 dB, treble -2 dB, reverb on
    tone.setAll({7, 10, 12, 14});
    hall.setToneSliders(&tone);

    EnginePlayer* headphones = nullptr;
    PreviewOutput preview(
        [&headphones, previewStretcher](const QString&) -> std::unique_ptr<bassplayer> {
            AudioEngine::Options options;
            options.stretcher = previewStretcher;
            options.output = AudioEngine::OutputMode::Null;
            options.nullOutputSpeed = 1.0;
            auto player =
                std::make_unique<EnginePlayer>(std::move(options), FormatPermissions::everything());
            if (!player->initialiseDevice())
                return nullptr;
            headphones = player.get();
            return player;
        });
    if (!preview.setDevice(QStringLiteral("headphones"))) {
        state.SkipWithError("the preview output did not open");
        return;
    }
    DanceRecord dance;
    dance.folder = fixtureFolder().path();
    dance.fileName = QStringLiteral("preview.mp3");
    dance.displayName = QStringLiteral("Preview");
    dance.speedFactor = 0.95;
    dance.volumeAdjust = -600;

    for (auto _ : state) {
        // A loud file brought down to the target loudness, and its stored volume on top.
        PlayLevelling levelling;
        levelling.gainDb = -6.0;
        hall.setLevelling(hallFile, levelling);
        hall.dance_name(hallFile);
        hall.dance_volume(-300);
        hall.dance_tempo(1.08);
        hall.play();
        if (withPreview && !preview.play(dance)) {
            state.SkipWithError("the preview did not play");
            return;
        }
        // Both decoders have read ahead before the measurement starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double cpuStart = processCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kListen);
        const double cpu = processCpuSeconds() - cpuStart;
        const double music =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.counters["cpu_%core_per_music_s"] = cpu / music * 100.0;
        state.counters["hall_playing"] = hall.is_playing() == bassplayer::Playing ? 1 : 0;
        state.counters["preview_playing"] = preview.playing() ? 1 : 0;
        state.counters["hall_gaps"] = static_cast<double>(hall.underruns());
        state.counters["preview_gaps"] = static_cast<double>(headphones->underruns());
        preview.stop();
        hall.done();
    }
}

} // namespace

BENCHMARK_CAPTURE(WholeChain, hall_only, false, TempoStretcher::Kind::RubberBandFiner)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeChain, preview_r3, true, TempoStretcher::Kind::RubberBandFiner)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The program's choice for the headphones.
BENCHMARK_CAPTURE(WholeChain, with_preview, true, PreviewOutput::stretcher)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
