// The headphones and the hall at once: two real engines, each on a null output of its own at
// real-time pace, play two different files together; neither may drop a buffer, and each output
// must carry its own file and nothing of the other.
#include "audio/audioformat.h"
#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"
#include "core/dancerecord.h"
#include "demo/audiofilewriter.h"
#include "queue/previewoutput.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>
#include <numbers>
#include <thread>

namespace {

constexpr int kRate = AudioFormat::sampleRate;
constexpr double kSeconds = 3.0;

std::vector<float> tone(double hz) {
    const int frames = int(kSeconds * kRate);
    std::vector<float> out(std::size_t(2 * frames));
    for (int i = 0; i < frames; ++i) {
        const float v = 0.4f * float(std::sin(2 * std::numbers::pi * hz * i / kRate));
        out[std::size_t(2 * i)] = out[std::size_t(2 * i + 1)] = v;
    }
    return out;
}

// What one output consumed, gathered on its own thread.
struct Capture {
    std::mutex mutex;
    std::vector<float> samples;
    NullOutput::Tap tap() {
        return [this](const float* interleaved, int frames) {
            std::lock_guard lock(mutex);
            samples.insert(samples.end(), interleaved, interleaved + 2 * frames);
        };
    }
    std::vector<float> take() {
        std::lock_guard lock(mutex);
        return samples;
    }
};

std::unique_ptr<EnginePlayer> pacedPlayer(Capture& capture, TempoStretcher::Kind stretcher) {
    AudioEngine::Options options;
    options.stretcher = stretcher;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputSpeed = 1.0;
    options.nullOutputTap = capture.tap();
    auto player =
        std::make_unique<EnginePlayer>(std::move(options), FormatPermissions::everything());
    if (!player->initialiseDevice())
        return nullptr;
    return player;
}

// Strength of a frequency in the left channel (the magnitude of one DFT bin, per sample), over
// the frames that carry sound.
double strength(const std::vector<float>& interleaved, double hz) {
    double re = 0, im = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; 2 * i < interleaved.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hz * double(i) / kRate;
        re += interleaved[2 * i] * std::cos(phase);
        im += interleaved[2 * i] * std::sin(phase);
        ++n;
    }
    return n == 0 ? 0.0 : 2 * std::hypot(re, im) / double(n);
}

} // namespace

TEST(PreviewEngine, TheHallAndTheHeadphonesPlayTwoFilesAtOnceWithoutAGap) {
    TempFolder folder;
    const double hallHz = 440.0, headphonesHz = 660.0;
    QString error;
    ASSERT_TRUE(AudioFileWriter::write(folder.file(QStringLiteral("hall.wav")),
                                       AudioFileWriter::Format::Wav, tone(hallHz), kRate, &error))
        << error.toStdString();
    ASSERT_TRUE(AudioFileWriter::write(folder.file(QStringLiteral("preview.wav")),
                                       AudioFileWriter::Format::Wav, tone(headphonesHz), kRate,
                                       &error))
        << error.toStdString();

    Capture hallCapture, previewCapture;
    std::unique_ptr<EnginePlayer> hall =
        pacedPlayer(hallCapture, TempoStretcher::Kind::RubberBandFiner);
    ASSERT_TRUE(hall);
    EnginePlayer* headphones = nullptr;
    PreviewOutput preview([&](const QString&) -> std::unique_ptr<bassplayer> {
        auto player = pacedPlayer(previewCapture, PreviewOutput::stretcher);
        headphones = player.get();
        return player;
    });
    ASSERT_TRUE(preview.setDevice(QStringLiteral("headphones")));
    ASSERT_NE(headphones, nullptr);

    // given the hall's dance playing
    hall->dance_name(folder.file(QStringLiteral("hall.wav")));
    ASSERT_GT(hall->dance_duration(), 0.0);
    hall->play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // when a dance is previewed in the headphones for a while
    DanceRecord dance;
    dance.folder = folder.path();
    dance.fileName = QStringLiteral("preview.wav");
    dance.displayName = QStringLiteral("Preview");
    ASSERT_TRUE(preview.play(dance));
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_TRUE(preview.playing());
    EXPECT_EQ(hall->is_playing(), bassplayer::Playing);
    const std::uint64_t hallGaps = hall->underruns();
    const std::uint64_t previewGaps = headphones->underruns();
    preview.stop();
    hall->done();

    // then neither output had a gap, and each heard only its own file
    EXPECT_EQ(hallGaps, 0u);
    EXPECT_EQ(previewGaps, 0u);
    const std::vector<float> hallSound = hallCapture.take();
    const std::vector<float> previewSound = previewCapture.take();
    ASSERT_GT(hallSound.size(), std::size_t(2 * kRate));
    ASSERT_GT(previewSound.size(), std::size_t(kRate));
    EXPECT_GT(strength(hallSound, hallHz), 0.1);
    EXPECT_LT(strength(hallSound, headphonesHz), 0.01);
    EXPECT_GT(strength(previewSound, headphonesHz), 0.1);
    EXPECT_LT(strength(previewSound, hallHz), 0.01);
}
