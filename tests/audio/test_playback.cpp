#include "audiofixtures.h"
#include "playerharness.h"
#include "signalanalysis.h"

#include "audio/audiomodules.h"
#include "audio/audiooutput.h"
#include "audio/cdsource.h"
#include "audio/rendertarget.h"
#include "audio/tonesliders.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// A 440 Hz tone, a quiet 350 Hz tone for the equaliser, a burst followed by silence for the
// reverb.
class Playback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        AudioFixtures::writeWav16(tonePath(), AudioFixtures::sine(440.0, 1.2, 0.5f));
        AudioFixtures::writeWav16(folder_->file(QStringLiteral("bass.wav")),
                                  AudioFixtures::sine(350.0, 1.0, 0.1f));
        AudioFixtures::writeWav16(folder_->file(QStringLiteral("short.wav")),
                                  AudioFixtures::sine(440.0, 0.5, 0.5f));
        AudioFixtures::writeWav16(
            folder_->file(QStringLiteral("burst.wav")),
            AudioFixtures::padded(AudioFixtures::sine(1000.0, 0.2, 0.5f), 0.0, 1.0));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static QString tonePath() { return folder_->file(QStringLiteral("tone.wav")); }
    static QString file(const char* name) { return folder_->file(QString::fromLatin1(name)); }

    static TempFolder* folder_;
};
TempFolder* Playback::folder_ = nullptr;

double toneRms(const std::vector<float>& out) {
    const SignalAnalysis::Span span = SignalAnalysis::toneSpan(out);
    const std::size_t quarter = span.frames() / 4;
    return SignalAnalysis::rms(out, span.first + quarter, span.last - quarter);
}

} // namespace

TEST_F(Playback, TempoChangesLengthButNotPitch) {
    struct Case {
        double factor;
        double speed; // 1 + (f - 1) * 1.5
    };
    for (const Case c : {Case{1.2, 1.3}, Case{0.802, 0.703}, Case{1.0, 1.0}}) {
        SCOPED_TRACE(c.factor);
        PlayerHarness harness;
        EnginePlayer& player = harness.player();
        player.dance_name(tonePath());
        player.dance_tempo(c.factor);
        const std::vector<float> out = harness.playToEnd();

        // The tone fills the file, so the sound lasts from the first to the last sample that is
        // not silence.
        const SignalAnalysis::Span span = SignalAnalysis::soundSpan(out);
        ASSERT_TRUE(span.found);
        const double expected = 1.2 / c.speed;
        EXPECT_NEAR(span.frames() / 44100.0, expected, expected * 0.005);
        const std::size_t margin = span.frames() / 5;
        EXPECT_NEAR(SignalAnalysis::frequency(out, span.first + margin, span.last - margin), 440.0,
                    0.44);
        EXPECT_NEAR(player.dance_position(), 1.2, 0.001);
    }
}

TEST_F(Playback, VolumeAndBassSliderScaleTheOutput) {
    PlayerHarness harness;
    EnginePlayer& player = harness.player();
    ToneSliders tone;
    player.setToneSliders(&tone);

    player.dance_name(file("short.wav"));
    const double full = toneRms(harness.playToEnd());
    player.dance_name(file("short.wav"));
    player.dance_volume(-780);
    const double lowered = toneRms(harness.playToEnd());
    EXPECT_NEAR(lowered / full, 0.80, 0.005);

    player.dance_name(file("bass.wav"));
    const double flat = toneRms(harness.playToEnd());
    tone.setValue(ToneSliders::Bass, 0);
    player.dance_name(file("bass.wav"));
    const double boosted = toneRms(harness.playToEnd());
    EXPECT_NEAR(20.0 * std::log10(boosted / flat), 10.0, 1.0);
}

TEST_F(Playback, ReverbSwitchedOnWhilePlayingIsHeardInTheTail) {
    PlayerHarness harness;
    EnginePlayer& player = harness.player();
    ToneSliders tone; // reverb slider at 20: off
    player.setToneSliders(&tone);
    auto tailLevel = [&](bool switchOn) {
        player.dance_name(file("burst.wav"));
        harness.startCapture();
        player.play();
        if (switchOn) {
            tone.setValue(ToneSliders::Reverb, 19);
            player.set_reverb(0);
        }
        PlayerHarness::waitFor([&] { return player.is_playing() == 0; });
        const std::vector<float> out = harness.stopCapture();
        const SignalAnalysis::Span burst = SignalAnalysis::toneSpan(out);
        // 50 to 300 ms after the burst, where a dry signal is silent.
        return SignalAnalysis::rms(out, burst.last + 2205, burst.last + 13230);
    };
    EXPECT_LT(tailLevel(false), 1e-4);
    tone.setValue(ToneSliders::Reverb, 20);
    EXPECT_GT(tailLevel(true), 1e-3);
}

TEST_F(Playback, SeekPositionAndStates) {
    PlayerHarness harness;
    EnginePlayer& player = harness.player();
    EXPECT_LT(player.dance_position(), 0.0);
    EXPECT_LT(player.dance_duration(), 0.0);

    player.dance_name(tonePath());
    EXPECT_NEAR(player.dance_duration(), 1.2, 1e-9);
    EXPECT_EQ(player.dance_position(), 0.0);
    EXPECT_EQ(player.is_playing(), 0); // opening does not start

    player.dance_positionfine(0.5);
    EXPECT_NEAR(player.dance_position(), 0.6, 1e-9);

    AudioEngine& engine = player.engine();
    player.play();
    EXPECT_EQ(player.is_playing(), 1);
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.dance_position() > 0.7; }));
    engine.pause();
    EXPECT_EQ(player.is_playing(), 3);
    // The pause is heard within one buffer; from then on the position stands still.
    auto waitBuffers = [&engine](int count) {
        const std::uint64_t target = engine.renders() + static_cast<std::uint64_t>(count);
        return PlayerHarness::waitFor([&] { return engine.renders() >= target; });
    };
    ASSERT_TRUE(waitBuffers(2));
    const double paused = player.dance_position();
    ASSERT_TRUE(waitBuffers(3));
    EXPECT_EQ(player.dance_position(), paused);
    EXPECT_LT(paused, 1.0);

    player.play();
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.is_playing() == 0; }));
    EXPECT_NEAR(player.dance_position(), 1.2, 0.001);
    player.play(); // at the end it stays ended
    EXPECT_EQ(player.is_playing(), 0);

    // seeking back makes it playable again, and seeking while playing moves at once
    player.dance_positionfine(0.0);
    player.play();
    EXPECT_EQ(player.is_playing(), 1);
    player.dance_positionfine(0.9);
    EXPECT_GE(player.dance_position(), 1.08);
    EXPECT_LE(player.dance_position(), 1.2);
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.is_playing() == 0; }));
}

TEST_F(Playback, WithoutASoundDeviceTheNullOutputPlaysInRealTime) {
    class NoDevice : public AudioOutput {
    public:
        bool start() override { return false; }
        void stop() override {}
        QString description() const override { return {}; }
    };
    AudioEngine::Options options;
    options.deviceFactory = [](RenderTarget&) { return std::make_unique<NoDevice>(); };
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    ASSERT_TRUE(player.initialiseDevice());
    EXPECT_TRUE(player.engine().usingNullOutput());

    player.dance_name(file("short.wav"));
    const auto start = std::chrono::steady_clock::now();
    player.play();
    ASSERT_TRUE(
        PlayerHarness::waitFor([&] { return player.is_playing() == 0; }, std::chrono::seconds(5)));
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(elapsed, 0.4);
    EXPECT_NEAR(player.dance_position(), 0.5, 0.001);
}

namespace {

// A sound device that pulls sound on a thread of its own, as a real one does, until the test
// unplugs it. An unplugged device is dead for good: it either just stops asking for sound or
// also reports that its stream ended. A new one opens only while plugged in.
class UnpluggableDevice : public AudioOutput {
public:
    struct Socket {
        std::atomic<bool> pluggedIn{true};
        bool reportsFailure = false;
    };
    UnpluggableDevice(RenderTarget& target, Socket& socket) : target_(target), socket_(socket) {}
    ~UnpluggableDevice() override { stop(); }
    bool start() override {
        if (!socket_.pluggedIn)
            return false;
        running_ = true;
        thread_ = std::thread([this] {
            std::vector<float> buffer(2 * 1024);
            while (running_) {
                if (!socket_.pluggedIn)
                    dead_ = true;
                if (!dead_)
                    target_.render(buffer.data(), 1024);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        return true;
    }
    void stop() override {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
    }
    QString description() const override { return QStringLiteral("unpluggable"); }
    bool failed() const override { return dead_ && socket_.reportsFailure; }

private:
    RenderTarget& target_;
    Socket& socket_;
    std::atomic<bool> running_{false};
    std::atomic<bool> dead_{false};
    std::thread thread_;
};

} // namespace

TEST_F(Playback, AnUnpluggedDeviceStallsTheDanceUntilADeviceIsReopened) {
    const QString tone = file("long.wav");
    ASSERT_TRUE(AudioFixtures::writeWav16(tone, AudioFixtures::sine(440.0, 20.0, 0.5f)));
    const auto playedFor = [](const EnginePlayer& player, double seconds) {
        return PlayerHarness::waitFor([&] { return player.dance_position() > seconds; },
                                      std::chrono::seconds(20));
    };
    for (const bool reportsFailure : {false, true}) {
        SCOPED_TRACE(reportsFailure ? "the stream ends" : "the device stops asking");
        UnpluggableDevice::Socket socket;
        socket.reportsFailure = reportsFailure;
        AudioEngine::Options options;
        options.stretcher = TempoStretcher::Kind::SoundTouch;
        options.deviceFactory = [&socket](RenderTarget& target) {
            return std::make_unique<UnpluggableDevice>(target, socket);
        };
        EnginePlayer player(std::move(options), FormatPermissions::everything());
        ASSERT_TRUE(player.initialiseDevice());
        ASSERT_FALSE(player.engine().usingNullOutput());
        player.dance_name(tone);
        player.play();
        ASSERT_TRUE(playedFor(player, 0.2));
        EXPECT_EQ(player.is_playing(), bassplayer::Playing);

        socket.pluggedIn = false;
        ASSERT_TRUE(
            PlayerHarness::waitFor([&] { return player.is_playing() == bassplayer::Stalled; },
                                   AudioEngine::deviceStallTimeout + std::chrono::seconds(10)));
        const double stalledAt = player.dance_position();
        EXPECT_GT(stalledAt, 0.2);
        EXPECT_LT(stalledAt, 20.0);
        player.dance_name(tone);
        EXPECT_LT(player.dance_duration(), 0.0) << "nothing opens while the device is gone";
        EXPECT_EQ(player.is_playing(), bassplayer::Stopped);

        // Still unplugged: no device opens, and the player does not go on unheard instead.
        EXPECT_FALSE(player.reopenDevice());
        EXPECT_FALSE(player.engine().outputOpen());
        player.dance_name(tone);
        EXPECT_LT(player.dance_duration(), 0.0);

        socket.pluggedIn = true;
        ASSERT_TRUE(player.reopenDevice());
        EXPECT_FALSE(player.engine().usingNullOutput());
        player.dance_name(tone);
        ASSERT_NEAR(player.dance_duration(), 20.0, 1e-6);
        player.play();
        ASSERT_TRUE(playedFor(player, 0.2));
        EXPECT_EQ(player.is_playing(), bassplayer::Playing);
    }
}

TEST_F(Playback, TheDefaultOutputOpensAndReopens) {
    // The sound device where there is one, the null output where there is none.
    EnginePlayer player(AudioEngine::Options{}, FormatPermissions::everything());
    ASSERT_TRUE(player.initialiseDevice());
    EXPECT_FALSE(player.engine().outputDescription().isEmpty());
    EXPECT_TRUE(player.reopenDevice());
    EXPECT_TRUE(player.engine().outputOpen());
}

TEST_F(Playback, CdTrackFromADiscImage) {
    AudioModules modules(QStringLiteral(DUNMO_AUDIO_MODULE_DIR));
    ASSERT_TRUE(modules.loadCore());
    modules.loadPlugins();
    ASSERT_NE(modules.permissions().cdReader, nullptr);
    const QString cue =
        AudioFixtures::writeCueBin(folder_->path(), {AudioFixtures::sine(440.0, 0.5, 0.5f),
                                                     AudioFixtures::sine(660.0, 1.0, 0.5f)});

    PlayerHarness harness(modules.permissions());
    EnginePlayer& player = harness.player();
    player.disk_drive(cue);
    player.dance_name(QStringLiteral("2"));
    EXPECT_NEAR(player.dance_duration(), 1.0, 1e-9);
    const std::vector<float> out = harness.playToEnd();
    const SignalAnalysis::Span span = SignalAnalysis::toneSpan(out);
    EXPECT_NEAR(SignalAnalysis::frequency(out, span.first + 4410, span.last - 4410), 660.0, 0.66);

    player.dance_name(QStringLiteral("3")); // no such track
    EXPECT_LT(player.dance_duration(), 0.0);
    player.dance_name(QStringLiteral("cd"));
    EXPECT_LT(player.dance_duration(), 0.0);
}

namespace {

// A source that takes its time to close, as a CD drive spinning down does, and only then lets
// go of the CD track it reads through.
class SlowToClose : public AudioSource {
public:
    SlowToClose(std::unique_ptr<AudioSource> track, std::atomic<bool>& closed)
        : track_(std::move(track)), closed_(closed) {}
    ~SlowToClose() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        track_.reset(); // calls into the CD module
        closed_ = true;
    }
    std::int64_t lengthFrames() const override { return track_->lengthFrames(); }
    int read(float* interleaved, int maxFrames) override {
        return track_->read(interleaved, maxFrames);
    }
    bool seek(std::int64_t frame) override { return track_->seek(frame); }

private:
    std::unique_ptr<AudioSource> track_;
    std::atomic<bool>& closed_;
};

} // namespace

TEST_F(Playback, DoneUnloadsTheModulesOnlyAfterTheDecoderReleasedTheCdTrack) {
    // given a player with the real modules, playing a CD track that is slow to close
    auto modules = std::make_unique<AudioModules>(QStringLiteral(DUNMO_AUDIO_MODULE_DIR));
    ASSERT_TRUE(modules->loadCore());
    modules->loadPlugins();
    const FormatPermissions permissions = modules->permissions();
    ASSERT_NE(permissions.cdReader, nullptr);
    const QString cue =
        AudioFixtures::writeCueBin(folder_->path(), {AudioFixtures::sine(440.0, 1.0, 0.5f)});
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    EnginePlayer player(std::move(options), permissions, std::move(modules));
    ASSERT_TRUE(player.initialiseDevice());
    std::atomic<bool> closed{false};
    auto track = CdSource::open(permissions.cdReader, cue, 0);
    ASSERT_TRUE(track);
    player.engine().open(std::make_unique<SlowToClose>(std::move(track), closed));
    player.play();
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.dance_position() > 0.1; }));

    // when the player is done, as at the program's exit
    player.done();

    // then the track was closed while its module was still there (the other way round, it
    // calls into unloaded code and the program dies before the database is saved)
    EXPECT_TRUE(closed);
    EXPECT_TRUE(player.modules()->loaded().isEmpty());
}

TEST_F(Playback, CdTrackReadsBitForBitWhatTheDiscHolds) {
    // given a disc image of three tracks of noise, left and right different, so that a sector
    // out of place or a byte swapped shows
    AudioModules modules(QStringLiteral(DUNMO_AUDIO_MODULE_DIR));
    ASSERT_TRUE(modules.loadCore());
    modules.loadPlugins();
    std::vector<std::vector<float>> tracks;
    std::uint32_t seed = 12345;
    for (const int frames : {588 * 10 + 100, 588 * 40 + 7, 588 * 5}) {
        std::vector<float> noise(2 * static_cast<std::size_t>(frames));
        for (float& s : noise) {
            seed = seed * 1664525u + 1013904223u;
            s = static_cast<float>(static_cast<std::int16_t>(seed >> 16)) / 32767.0f;
        }
        tracks.push_back(std::move(noise));
    }
    const QString cue = AudioFixtures::writeCueBin(folder_->path(), tracks);
    const std::vector<float>& middle = tracks[1];
    auto onDisc = [&middle](std::size_t sample) {
        return static_cast<float>(std::lround(std::clamp(middle[sample], -1.0f, 1.0f) * 32767.0f)) /
               32768.0f;
    };

    // when the middle track is read through the CD module, whole and from within a sector
    auto track = CdSource::open(modules.permissions().cdReader, cue, 1);
    ASSERT_TRUE(track);
    const std::vector<float> whole = AudioFixtures::decodeAll(*track);
    const std::int64_t from = 588 * 17 + 123;
    ASSERT_TRUE(track->seek(from));
    const std::vector<float> rest = AudioFixtures::decodeAll(*track);

    // then every sample is the disc's, up to the end of the track's last sector
    ASSERT_GE(whole.size(), middle.size());
    for (std::size_t i = 0; i < middle.size(); ++i)
        ASSERT_EQ(whole[i], onDisc(i)) << "sample " << i;
    ASSERT_EQ(rest.size(), whole.size() - 2 * static_cast<std::size_t>(from));
    for (std::size_t i = 0; i + 2 * from < middle.size(); ++i)
        ASSERT_EQ(rest[i], onDisc(i + 2 * from)) << "sample " << i << " after the seek";
}
