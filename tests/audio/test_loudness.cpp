#include "audiofixtures.h"
#include "memorysource.h"
#include "playerharness.h"
#include "signalanalysis.h"

#include "audio/ffmpegsource.h"
#include "audio/loudnessmeasurement.h"
#include "audio/loudnessworker.h"
#include "audio/trimmedsource.h"
#include "core/loudnesssettings.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <ebur128.h>
#include <numbers>

namespace {

constexpr int kRate = 44100;

// The sine amplitude that measures about `lufs` in both channels (a 1 kHz sine in both
// channels at full scale reads close to 0 LUFS).
float amplitudeFor(double lufs) {
    return float(std::pow(10.0, lufs / 20.0));
}

DanceLoudness measureSamples(std::vector<float> samples) {
    MemorySource source(std::move(samples));
    const std::optional<DanceLoudness> l = LoudnessMeasurement::measure(source);
    EXPECT_TRUE(l.has_value());
    return l.value_or(DanceLoudness{});
}

class Loudness : public ::testing::Test {
protected:
    QString write(const char* name, const std::vector<float>& samples) {
        const QString path = folder_.file(QString::fromLatin1(name));
        EXPECT_TRUE(AudioFixtures::writeWav16(path, samples));
        return path;
    }
    TempFolder folder_;
};

// A tone at a quarter of the sample rate whose samples all fall 3 dB below its true peak.
std::vector<float> overs(double seconds, float truePeak) {
    std::vector<float> x(std::size_t(seconds * kRate) * 2);
    for (std::size_t i = 0; i < x.size() / 2; ++i)
        x[2 * i] = x[2 * i + 1] =
            truePeak * float(std::sin(std::numbers::pi / 2 * double(i) + std::numbers::pi / 4));
    return x;
}

// Everything fed at once to one meter that oversamples every frame.
std::pair<double, double> plainLoudnessAndPeak(const std::vector<float>& x) {
    ebur128_state* meter =
        ebur128_init(2, kRate, EBUR128_MODE_I | EBUR128_MODE_HISTOGRAM | EBUR128_MODE_TRUE_PEAK);
    EXPECT_EQ(ebur128_add_frames_float(meter, x.data(), x.size() / 2), EBUR128_SUCCESS);
    double lufs = 0;
    double peak = 0;
    double right = 0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_true_peak(meter, 0, &peak);
    ebur128_true_peak(meter, 1, &right);
    ebur128_destroy(&meter);
    return {lufs, 20 * std::log10(std::max(peak, right))};
}

std::vector<float> joined(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> out;
    for (const std::vector<float>& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace

TEST_F(Loudness, MeasuresLoudnessPeakAndTheMusicBetweenSilences) {
    const std::vector<float> tone = AudioFixtures::sine(1000.0, 3.0, 0.25f);
    const DanceLoudness plain = measureSamples(tone);
    // A sine peaks at its amplitude; its loudness follows the amplitude decibel for decibel.
    EXPECT_NEAR(plain.truePeakDb, 20 * std::log10(0.25), 0.1);
    const DanceLoudness quieter = measureSamples(AudioFixtures::sine(1000.0, 3.0, 0.025f));
    EXPECT_NEAR(plain.integratedLufs - quieter.integratedLufs, 20.0, 0.1);
    EXPECT_EQ(plain.musicStartMs, 0);
    EXPECT_NEAR(double(plain.musicEndMs), 3000, 1);

    // Silence and a hiss below -50 dBFS at the ends are not music; the loudness is the music's.
    std::vector<float> padded = AudioFixtures::padded(tone, 4.0, 4.0);
    for (std::size_t i = 0; i < 4 * kRate * 2; i += 7) {
        padded[i] = 0.002f;
        padded[padded.size() - 1 - i] = -0.002f;
    }
    const DanceLoudness l = measureSamples(padded);
    EXPECT_NEAR(double(l.musicStartMs), 4000, 1);
    EXPECT_NEAR(double(l.musicEndMs), 7000, 1);
    // The meter's 400 ms blocks that straddle the ends take a little from the loudness.
    EXPECT_NEAR(l.integratedLufs, plain.integratedLufs, 0.5);

    // Silence throughout has no music and the lowest loudness a record holds.
    const DanceLoudness silent = measureSamples(std::vector<float>(2 * kRate * 2, 0.0f));
    EXPECT_EQ(silent.integratedLufs, DanceLoudness::minLufs);
    EXPECT_EQ(silent.musicStartMs, silent.musicEndMs);
    EXPECT_TRUE(silent.plausible());

    MemorySource empty({});
    EXPECT_FALSE(LoudnessMeasurement::measure(empty).has_value());
    std::atomic<bool> cancelled{true};
    MemorySource source(tone);
    EXPECT_FALSE(LoudnessMeasurement::measure(source, &cancelled).has_value());
}

// The measurement oversamples only the loud stretches and meters on threads of its own; it must
// still read what one meter fed everything reads.
TEST_F(Loudness, AgreesWithAPlainMeterOnPeaksBetweenTheSamples) {
    const std::vector<float> quiet = AudioFixtures::sine(440.0, 3.0, 0.05f);
    const std::vector<float> loud = AudioFixtures::sine(1000.0, 2.0, 0.6f);
    // 4410 frames make the measurement's blocks: the short bursts cross from one to the next.
    const std::vector<float> shortQuiet(std::size_t(4410 - 100) * 2, 0.0f);
    const struct {
        const char* what;
        std::vector<float> music;
    } cases[] = {
        {"a loud burst of overs in a quiet passage, across blocks, then plain loud music",
         joined({quiet, shortQuiet, overs(0.005, 0.9f), quiet, loud, quiet})},
        {"loud music first, then overs whose samples stay 2 dB below it and whose peak does not",
         joined({loud, quiet, overs(0.05, 0.6f * float(std::pow(10.0, -2.0 / 20)) * 1.41421f),
                 quiet})},
        {"a peak between the last two frames of a block, amid quiet that is not oversampled",
         joined({loud, quiet, std::vector<float>(std::size_t(4410 * 3 - 2) * 2, 0.01f),
                 std::vector<float>(4, 0.55f), quiet})},
        {"half a minute of loud music, more than the meters are handed at once, overs amid it",
         joined({AudioFixtures::sine(997.0, 15.0, 0.5f), overs(0.01, 0.6f),
                 AudioFixtures::sine(997.0, 15.0, 0.5f)})},
        {"overs at the very start and the very end",
         joined({overs(0.02, 0.5f), quiet, loud, quiet, overs(0.02, 0.9f)})},
    };
    for (const auto& c : cases) {
        const auto [lufs, peak] = plainLoudnessAndPeak(c.music);
        const DanceLoudness l = measureSamples(c.music);
        EXPECT_NEAR(l.integratedLufs, lufs, 0.05) << c.what;
        EXPECT_GE(l.truePeakDb, peak - 0.05) << c.what;
        // Nor do the joins between the oversampled stretches make a peak that is not there.
        EXPECT_LE(l.truePeakDb, peak + 0.05) << c.what;
    }
}

TEST_F(Loudness, TheEngineBringsQuietAndLoudDancesToTheTarget) {
    for (const double lufs : {-30.0, -10.0}) {
        const QString path = write(lufs < -20 ? "quiet.wav" : "loud.wav",
                                   AudioFixtures::sine(1000.0, 4.0, amplitudeFor(lufs)));
        const std::optional<DanceLoudness> measured =
            LoudnessMeasurement::measureFile(path, FormatPermissions::everything());
        ASSERT_TRUE(measured.has_value());
        EXPECT_NEAR(measured->integratedLufs, lufs, 1.0);

        PlayerHarness harness;
        harness.player().setLevelling(path, PlayLevelling::of(measured, -18.0, false));
        harness.player().dance_name(path);
        const DanceLoudness out = measureSamples(harness.playToEnd());
        EXPECT_NEAR(out.integratedLufs, -18.0, 0.5) << lufs;
        EXPECT_LE(out.truePeakDb, -1.0) << lufs;
    }
}

TEST_F(Loudness, APeakyDanceIsRaisedOnlyUntilItsPeakReachesTheCeiling) {
    DanceLoudness peaky{-30, -4, 0, 1000};
    EXPECT_DOUBLE_EQ(PlayLevelling::gainFor(peaky, -18), 3.0);
    DanceLoudness loud{-8, -0.5, 0, 1000};
    EXPECT_DOUBLE_EQ(PlayLevelling::gainFor(loud, -18), -10.0);
    DanceLoudness nearSilence{-100, -80, 0, 1000};
    EXPECT_DOUBLE_EQ(PlayLevelling::gainFor(nearSilence, -18), PlayLevelling::maxBoostDb);
    // Nothing measured or nothing switched on: no levelling at all.
    EXPECT_TRUE(PlayLevelling::of(std::nullopt, -18.0, true).neutral());
    EXPECT_TRUE(PlayLevelling::of(loud, std::nullopt, false).neutral());
    EXPECT_EQ(PlayLevelling::linearGainOf(0.0), 1.0f);
}

TEST_F(Loudness, SkippingSilenceStartsAndEndsWithTheMusic) {
    const QString path =
        write("padded.wav", AudioFixtures::padded(AudioFixtures::sine(440.0, 3.0, 0.5f), 4.0, 4.0));
    const std::optional<DanceLoudness> measured =
        LoudnessMeasurement::measureFile(path, FormatPermissions::everything());
    ASSERT_TRUE(measured.has_value());

    PlayerHarness harness;
    harness.player().setLevelling(path, PlayLevelling::of(measured, std::nullopt, true));
    harness.player().dance_name(path);
    // The player's length is the music's: the progress bar and the finish times follow it.
    EXPECT_NEAR(harness.player().dance_duration(), 3.0, 0.05);
    const std::vector<float> out = harness.playToEnd();
    const SignalAnalysis::Span tone = SignalAnalysis::toneSpan(out);
    ASSERT_TRUE(tone.found);
    EXPECT_LE(double(tone.first) / kRate, 0.05);
    EXPECT_NEAR(double(tone.last) / kRate, 3.0, 0.05);

    // Seeking counts from the music's start.
    harness.player().dance_positionfine(0.5);
    EXPECT_NEAR(harness.player().dance_position(), 1.5, 0.05);

    // Another file opens whole.
    const QString other =
        write("other.wav", AudioFixtures::padded(AudioFixtures::sine(440.0, 1.0, 0.5f), 1.0, 0.0));
    harness.player().dance_name(other);
    EXPECT_NEAR(harness.player().dance_duration(), 2.0, 0.01);
}

TEST_F(Loudness, WithTheSettingsOffAMeasuredDanceSoundsSampleForSampleAsBefore) {
    const QString path =
        write("music.wav", AudioFixtures::padded(AudioFixtures::sine(523.0, 1.5, 0.3f), 0.5, 0.5));
    const std::optional<DanceLoudness> measured =
        LoudnessMeasurement::measureFile(path, FormatPermissions::everything());
    ASSERT_TRUE(measured.has_value());
    const LoudnessSettings off;

    PlayerHarness before;
    before.player().dance_name(path);
    before.player().dance_volume(-800);
    const std::vector<float> today = before.playToEnd();

    PlayerHarness after;
    after.player().setLevelling(path, PlayLevelling::of(measured, off.targetLufs, off.skipSilence));
    after.player().dance_name(path);
    after.player().dance_volume(-800);
    const std::vector<float> levelledOff = after.playToEnd();
    // The null output runs free, so how much silence it is captured with varies; the sound
    // itself must not.
    const auto sound = [](const std::vector<float>& out) {
        const SignalAnalysis::Span span = SignalAnalysis::soundSpan(out);
        return std::vector<float>(out.begin() + std::ptrdiff_t(2 * span.first),
                                  out.begin() + std::ptrdiff_t(2 * span.last));
    };
    ASSERT_GT(sound(today).size(), std::size_t(2 * kRate));
    EXPECT_TRUE(sound(today) == sound(levelledOff));
}

TEST_F(Loudness, TrimmedSourceCountsFromItsStart) {
    std::vector<float> ramp(2 * 100);
    for (int i = 0; i < 100; ++i)
        ramp[2 * i] = ramp[2 * i + 1] = float(i);
    TrimmedSource trimmed(std::make_unique<MemorySource>(ramp), 10, 30);
    EXPECT_EQ(trimmed.lengthFrames(), 20);
    float block[2 * 64];
    ASSERT_EQ(trimmed.read(block, 64), 20);
    EXPECT_EQ(block[0], 10.0f);
    EXPECT_EQ(block[2 * 19], 29.0f);
    EXPECT_EQ(trimmed.read(block, 64), 0);
    ASSERT_TRUE(trimmed.seek(5));
    ASSERT_EQ(trimmed.read(block, 2), 2);
    EXPECT_EQ(block[0], 15.0f);
    // Reading stops at the source's end whatever end was asked for; without an end the
    // source's length counts, and a start beyond it plays nothing.
    TrimmedSource beyond(std::make_unique<MemorySource>(ramp), 90, 500);
    EXPECT_EQ(beyond.read(block, 64), 10);
    EXPECT_EQ(beyond.read(block, 64), 0);
    EXPECT_EQ(TrimmedSource(std::make_unique<MemorySource>(ramp), 40, -1).lengthFrames(), 60);
    EXPECT_EQ(TrimmedSource(std::make_unique<MemorySource>(ramp), 200, -1).lengthFrames(), 0);
}

TEST_F(Loudness, TheWorkerReportsEachFileOnceAndNothingAfterCancel) {
    const QString tone = write("tone.wav", AudioFixtures::sine(1000.0, 1.0, 0.25f));
    const QString missing = folder_.file(QStringLiteral("missing.wav"));
    LoudnessWorker worker(FormatPermissions::everything());
    QStringList measured, failed;
    int idles = 0;
    QObject::connect(&worker, &LoudnessWorker::measured,
                     [&](const QString& path, const DanceLoudness&) { measured << path; });
    QObject::connect(&worker, &LoudnessWorker::failed,
                     [&](const QString& path) { failed << path; });
    QObject::connect(&worker, &LoudnessWorker::idle, [&] { ++idles; });
    worker.enqueue(tone);
    worker.enqueue(tone);
    worker.enqueue(missing);
    ASSERT_TRUE(PlayerHarness::waitFor([&] {
        QCoreApplication::processEvents();
        return idles > 0;
    }));
    EXPECT_EQ(measured, QStringList{tone});
    EXPECT_EQ(failed, QStringList{missing});
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(worker.pending(), 0);

    const QString longer = write("long.wav", AudioFixtures::sine(1000.0, 30.0, 0.25f));
    worker.enqueue(longer);
    worker.enqueue(tone);
    worker.cancel();
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(measured.size(), 1);
    EXPECT_EQ(failed.size(), 1);
}
