// Dances of the demo evening played by the sequencer through the real engine (Rubber Band R3,
// as shipped), timed by the system clock: each starts at its stored tempo and volume, from its
// first sample, and the next starts after the pause.
#include "audio/audioformat.h"
#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"
#include "audio/nulloutput.h"
#include "audio/playerrules.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/settings.h"
#include "core/systemclock.h"
#include "demo/audiofilewriter.h"
#include "demo/demofolder.h"
#include "queue/playbackrecorder.h"
#include "queue/playedearliermodel.h"
#include "queue/playedentries.h"
#include "queue/programqueue.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/sequencer.h"
#include "quietsequencerhost.h"
#include "scriptedprompter.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

class History : public PlaybackRecorder, public PlayedEntries {
public:
    void AppendJournalHeader() override {}
    void appendJournalLine(const QString&) override {}
    void recordPlayed(const QString& text) override { played.append(text); }
    QStringList entries() const override { return played; }
    void setEntry(int, const QString&) override {}
    bool insertEmptyAfter(int) override { return false; }
    void removeEntry(int) override {}
    QStringList played;
};

// What the player reported while one dance played.
struct DanceRun {
    QString file;
    double startedAt = -1; // wall seconds
    double endedAt = -1;
    double firstPosition = -1, firstAt = -1;
    double lastPosition = -1, lastAt = -1;
    // Buffers the output had rendered by then: the music's own clock, which a busy machine
    // cannot slow down the way it slows the wall clock.
    std::uint64_t firstRenders = 0, lastRenders = 0;
    int volumeLevel = -1;
};

constexpr double kOutputSpeed = 2.0; // the null output runs twice as fast as real time
constexpr double kPauseSeconds = 1.0;
// Output buffers over which each dance's tempo is measured: two seconds.
constexpr std::uint64_t kMeasuredBuffers = 2 * AudioFormat::sampleRate / NullOutput::bufferFrames;

// The demo folder's database, a queue and the sequencer around a real player on the null output.
class EngineEvening : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(DemoFolder::make(folder_.path(), QDate::currentDate(), &error))
            << error.toStdString();
        settings_.pauseSeconds = {QString::number(kPauseSeconds), QString::number(kPauseSeconds)};
        settings_.showCountryWhilePlaying = {true, true};
        db_.setIdentity(Database1);
        ASSERT_EQ(db_.LoadDatabase(false), LoadResult::Loaded);
    }
    // The player (an EnginePlayer or a test's variant of it) and the sequencer over it.
    template <class Player = EnginePlayer> Player& startSequencer(AudioEngine::Options options) {
        auto player = std::make_unique<Player>(std::move(options), FormatPermissions::everything());
        Player& made = *player;
        EXPECT_TRUE(made.initialiseDevice());
        player_ = std::move(player);
        sequencer_ = std::make_unique<Sequencer>(
            PlaybackContext{made, queue_, dances_, db_, settings_, clock_, prompter_, notice_,
                            host_, history_, folder_.path()},
            played_);
        sequencer_->start();
        return made;
    }
    DanceRecord& dance(const QString& name) {
        const int index = db_.FindDance(name);
        EXPECT_LT(index, db_.count()) << name.toStdString();
        return db_[index];
    }

    TempFolder folder_;
    SystemClock clock_;
    ScriptedPrompter prompter_;
    NoticeFrame notice_;
    Settings settings_;
    DanceDatabase db_{folder_.path(), prompter_, notice_, clock_};
    QueueEntryDatabaseDances dances_{db_, settings_, {}};
    ProgramQueue queue_{dances_, prompter_, notice_, clock_};
    QuietSequencerHost host_;
    History history_;
    PlayedEarlierModel played_{history_, dances_};
    std::unique_ptr<EnginePlayer> player_;
    std::unique_ptr<Sequencer> sequencer_;
};

} // namespace

TEST_F(EngineEvening, DancesStartAtTheirTempoAndVolumeAndFollowAfterThePause) {
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputSpeed = kOutputSpeed;
    EnginePlayer& player = startSequencer(std::move(options));
    Sequencer& sequencer = *sequencer_;
    DanceDatabase& db = db_;
    ProgramQueue& queue = queue_;
    History& history = history_;
    ScriptedPrompter& prompter = prompter_;

    const QStringList names = {QStringLiteral("Alunelul"), QStringLiteral("Daichovo"),
                               QStringLiteral("Hora#01")};
    for (const QString& name : names)
        ASSERT_LT(db.FindDance(name), db.count()) << name.toStdString();
    db[db.FindDance(names[0])].volumeAdjust = -1200;
    queue.restore(names);

    QElapsedTimer wall;
    wall.start();
    std::vector<DanceRun> runs;
    sequencer.Play();
    int lastState = 0;
    while (wall.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double t = wall.elapsed() / 1000.0;
        const int state = player.is_playing();
        const double position = player.dance_position();
        if (state == bassplayer::Playing &&
            (runs.empty() || runs.back().file != player.get_file_name() ||
             runs.back().endedAt >= 0)) {
            runs.push_back({player.get_file_name(), t});
        }
        if (!runs.empty() && runs.back().endedAt < 0) {
            DanceRun& run = runs.back();
            if (state == bassplayer::Playing) {
                if (run.firstAt < 0 && t - run.startedAt > 0.3) {
                    run.firstPosition = position;
                    run.firstAt = t;
                    run.firstRenders = player.engine().renders();
                    run.volumeLevel = player.volumeLevel();
                } else if (run.lastAt < 0 && run.firstAt >= 0 &&
                           player.engine().renders() - run.firstRenders >= kMeasuredBuffers) {
                    run.lastPosition = position;
                    run.lastAt = t;
                    run.lastRenders = player.engine().renders();
                    // Two seconds of output tell the tempo, however long a busy machine takes
                    // to render them; a click near the end of the bar saves the rest.
                    sequencer.progress().clickAt(3700);
                }
            } else if (lastState == bassplayer::Playing) {
                run.endedAt = t;
            }
        }
        lastState = state;
        if (runs.size() == 3 && runs.back().endedAt >= 0)
            break;
        QThread::msleep(5);
    }

    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(history.played, names);
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join('|').toStdString();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const DanceRun& run = runs[i];
        const DanceRecord& dance = db[db.FindDance(names[int(i)])];
        SCOPED_TRACE(names[int(i)].toStdString());
        EXPECT_TRUE(run.file.endsWith(dance.fileName));
        const double expectedSpeed =
            PlayerRules::playbackSpeed(PlayerRules::tempoPercent(dance.speedFactor));
        // Seconds of the dance heard per second of output.
        const double outputSeconds = double(run.lastRenders - run.firstRenders) *
                                     NullOutput::bufferFrames / AudioFormat::sampleRate;
        ASSERT_GT(outputSeconds, 1.0);
        const double measured = (run.lastPosition - run.firstPosition) / outputSeconds;
        EXPECT_NEAR(measured, expectedSpeed, 0.03 * expectedSpeed);
        EXPECT_EQ(run.volumeLevel,
                  PlayerRules::volumeLevel(std::clamp<int>(dance.volumeAdjust, -4000, 0)));
        if (i > 0) {
            const double gap = run.startedAt - runs[i - 1].endedAt;
            EXPECT_GE(gap, kPauseSeconds - 0.05);
            EXPECT_LE(gap, kPauseSeconds + 1.6) << "the end check looks once a second";
        }
    }
}

namespace {

// The player with a user-interface thread that is held up right after it starts a dance, as a
// busy machine does now and then.
class SlowToReturnFromPlay : public EnginePlayer {
public:
    using EnginePlayer::EnginePlayer;
    void play() override {
        EnginePlayer::play();
        std::this_thread::sleep_for(holdUp);
    }
    std::chrono::milliseconds holdUp{0};
};

// Frames [first, last) of a capture.
struct Span {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t frames() const { return last - first; }
};

// The stretches of sound in a capture, split where the output fell silent for 50 ms or more.
std::vector<Span> soundStretches(const std::vector<float>& out) {
    std::vector<Span> stretches;
    const std::size_t gap = AudioFormat::sampleRate / 20;
    std::size_t silentSince = 0;
    for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
        if (out[2 * frame] == 0.0f && out[2 * frame + 1] == 0.0f)
            continue;
        if (stretches.empty() || frame - silentSince >= gap)
            stretches.push_back({frame, frame + 1});
        stretches.back().last = frame + 1;
        silentSince = frame + 1;
    }
    return stretches;
}

// Root-mean-square of the left channel over frames [first, last).
double rms(const std::vector<float>& out, std::size_t first, std::size_t last) {
    double sum = 0.0;
    for (std::size_t frame = first; frame < last; ++frame)
        sum += double(out[2 * frame]) * out[2 * frame];
    return std::sqrt(sum / double(last - first));
}

} // namespace

TEST_F(EngineEvening, ADanceSoundsAtItsOwnVolumeAndTempoFromItsFirstSample) {
    // given a loud dance at its original tempo, then a dance at half the level and tempo 1.2
    std::vector<float> tone(2 * 26460);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * double(i / 2) / 44100.0));
    const QString loud = folder_.file(QStringLiteral("loud.wav"));
    const QString next = folder_.file(QStringLiteral("next.wav"));
    QString error;
    ASSERT_TRUE(AudioFileWriter::write(loud, AudioFileWriter::Format::Wav, tone, 44100, &error));
    ASSERT_TRUE(AudioFileWriter::write(next, AudioFileWriter::Format::Wav, tone, 44100, &error));
    const QStringList names = {QStringLiteral("Alunelul"), QStringLiteral("Daichovo")};
    const struct {
        QString file;
        int volume;
        double speedFactor;
    } settings[] = {{loud, 0, 1.0}, {next, -2000, 1.2}};
    for (int i = 0; i < 2; ++i) {
        DanceRecord& d = dance(names[i]);
        d.folder = folder_.path();
        d.fileName = QFileInfo(settings[i].file).fileName();
        d.durationSeconds = 0.6;
        d.volumeAdjust = static_cast<std::int16_t>(settings[i].volume);
        d.speedFactor = settings[i].speedFactor;
    }
    const double nextSpeed = PlayerRules::playbackSpeed(PlayerRules::tempoPercent(1.2));
    settings_.pauseSeconds = {QStringLiteral("0.2"), QStringLiteral("0.2")};

    std::mutex mutex;
    std::vector<float> captured;
    int silentFrames = 0;
    const auto capturingOptions = [&] {
        AudioEngine::Options options;
        options.output = AudioEngine::OutputMode::Null;
        options.nullOutputSpeed = 0.0;
        options.nullOutputTap = [&](const float* samples, int frames) {
            std::lock_guard lock(mutex);
            // The output runs on between the dances: a tenth of a second of silence is kept.
            const bool silent =
                std::all_of(samples, samples + 2 * frames, [](float s) { return s == 0.0f; });
            silentFrames = silent ? silentFrames + frames : 0;
            if (silentFrames <= AudioFormat::sampleRate / 10)
                captured.insert(captured.end(), samples, samples + 2 * frames);
        };
        return options;
    };
    const std::size_t window = AudioFormat::sampleRate / 100;
    // The stretcher eases every start in over some 25 ms: the second dance played on its own
    // by a new player, opened, set and only then started, shows how its first 10 ms should
    // sound.
    double aloneOnset = 0.0;
    {
        EnginePlayer alone(capturingOptions(), FormatPermissions::everything());
        ASSERT_TRUE(alone.initialiseDevice());
        alone.dance_name(next);
        alone.dance_volume(-2000);
        alone.dance_tempo(1.2);
        alone.play();
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < 20000 && alone.is_playing() == bassplayer::Playing)
            QThread::msleep(1);
        const std::uint64_t rendered = alone.engine().renders();
        while (wall.elapsed() < 20000 && alone.engine().renders() < rendered + 2)
            QThread::msleep(1);
        alone.done();
        const std::vector<Span> stretches = soundStretches(captured);
        ASSERT_EQ(stretches.size(), 1u);
        aloneOnset = rms(captured, stretches[0].first, stretches[0].first + window);
        captured.clear();
    }

    // and a program thread held up for a moment each time it has started a dance
    SlowToReturnFromPlay& player = startSequencer<SlowToReturnFromPlay>(capturingOptions());
    player.holdUp = std::chrono::milliseconds(150);
    queue_.restore(names);

    // when the sequencer plays both
    sequencer_->Play();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 20000 &&
           (history_.played.size() < 2 || player.is_playing() == bassplayer::Playing)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    ASSERT_EQ(history_.played, names);
    // The buffer in which the dance ended reaches the tap a little after the engine said so.
    const std::uint64_t rendered = player.engine().renders();
    while (wall.elapsed() < 20000 && player.engine().renders() < rendered + 2)
        QThread::msleep(1);
    sequencer_.reset();
    player_.reset();

    // then the second dance's first 10 ms sound as they do when it plays alone, at its
    // own level, and it lasts exactly its length at its tempo, so no part of it went at
    // the first one's
    const std::vector<Span> stretches = soundStretches(captured);
    ASSERT_EQ(stretches.size(), 2u);
    const Span second = stretches[1];
    const double onset = rms(captured, second.first, second.first + window);
    const double steady =
        rms(captured, second.first + second.frames() / 4, second.last - second.frames() / 4);
    EXPECT_NEAR(steady, 0.5 * 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(20.0 * std::log10(onset / aloneOnset), 0.0, 0.5);
    const double expected = 0.6 / nextSpeed;
    EXPECT_NEAR(second.frames() / double(AudioFormat::sampleRate), expected, 0.01 * expected);
}

TEST_F(EngineEvening, NextFadesTheDanceOutEvenlyAndTheNextDanceFollows) {
    // given two steady tones of three seconds and Next set to fade over one second
    std::vector<float> tone(2 * 3 * 44100);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * double(i / 2) / 44100.0));
    const QStringList names = {QStringLiteral("Alunelul"), QStringLiteral("Daichovo")};
    for (const QString& name : names) {
        const QString file = folder_.file(name + QStringLiteral(".wav"));
        QString error;
        ASSERT_TRUE(
            AudioFileWriter::write(file, AudioFileWriter::Format::Wav, tone, 44100, &error));
        DanceRecord& d = dance(name);
        d.folder = folder_.path();
        d.fileName = QFileInfo(file).fileName();
        d.durationSeconds = 3;
        d.volumeAdjust = 0;
        d.speedFactor = 1.0;
    }
    settings_.setLaterLine(QStringLiteral("StopFadeSeconds"), QStringLiteral("1"));

    std::mutex mutex;
    std::vector<float> captured;
    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputSpeed = 1.0;
    options.nullOutputTap = [&](const float* samples, int frames) {
        std::lock_guard lock(mutex);
        captured.insert(captured.end(), samples, samples + 2 * frames);
    };
    EnginePlayer& player = startSequencer(std::move(options));
    queue_.restore(names);

    // when Next is pressed half a second into the first
    sequencer_->Play();
    QElapsedTimer wall;
    wall.start();
    const auto runUntil = [&](const std::function<bool()>& done) {
        while (wall.elapsed() < 20000 && !done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(5);
        }
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return player.dance_position() >= 0.5; }));
    sequencer_->Next();
    const qint64 nextPressed = wall.elapsed();
    EXPECT_EQ(player.is_playing(), bassplayer::Playing) << "fading, not cut";
    ASSERT_TRUE(runUntil([&] { return history_.played.size() == 2; }));
    const double waited = (wall.elapsed() - nextPressed) / 1000.0;
    ASSERT_TRUE(runUntil([&] { return player.dance_position() >= 0.3; }));
    sequencer_.reset();
    player_.reset();

    // then the second dance follows once the fade is over, and the first one's sound fell
    // evenly from its level to nothing over that second, ending in exact silence
    EXPECT_GE(waited, 0.9);
    EXPECT_LE(waited, 2.5) << "a busy machine may be slow to notice the end of the fade";
    EXPECT_EQ(history_.played, names);
    // The first dance's sound: from its first sample to the silence that follows it (a run of
    // zeros longer than the tone's own zero samples).
    const auto silent = [&](std::size_t frame) {
        return captured[2 * frame] == 0.0f && captured[2 * frame + 1] == 0.0f;
    };
    std::size_t firstStart = 0;
    while (firstStart < captured.size() / 2 && silent(firstStart))
        ++firstStart;
    std::size_t firstEnd = firstStart;
    for (std::size_t run = 0; firstEnd < captured.size() / 2 && run < 512; ++firstEnd)
        run = silent(firstEnd) ? run + 1 : 0;
    firstEnd -= 512;
    // Half a second at its level, then the second of the fade.
    EXPECT_NEAR(double(firstEnd - firstStart) / 44100, 1.5, 0.1);
    ASSERT_GT(firstEnd, firstStart + 44100 + 8820);
    EXPECT_LT(std::abs(captured[2 * firstEnd - 2]), 0.001f) << "no cut at the end";
    const double full = rms(captured, firstStart + 4410, firstEnd - 44100 - 2205);
    const std::size_t window = 4410;
    for (const double left : {0.75, 0.5, 0.25}) {
        const auto at = firstEnd - std::size_t(left * 44100);
        EXPECT_NEAR(rms(captured, at - window / 2, at + window / 2) / full, left, 0.03) << left;
    }
}
