// Three dances of the demo evening played by the sequencer through the real engine, timed by the
// system clock: each starts at its stored tempo and volume, and the next starts after the pause.
#include "audio/audioformat.h"
#include "audio/engineplayer.h"
#include "audio/formatpermissions.h"
#include "audio/nulloutput.h"
#include "audio/playerrules.h"
#include "core/dancedatabase.h"
#include "core/noticeframe.h"
#include "core/settings.h"
#include "core/systemclock.h"
#include "demo/demofolder.h"
#include "queue/playbackrecorder.h"
#include "queue/playedearliermodel.h"
#include "queue/playedentries.h"
#include "queue/programqueue.h"
#include "queue/queueentrydatabasedances.h"
#include "queue/sequencer.h"
#include "queue/sequencerhost.h"
#include "scriptedprompter.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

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

} // namespace

TEST(EngineEvening, DancesStartAtTheirTempoAndVolumeAndFollowAfterThePause) {
    TempFolder folder;
    QString error;
    ASSERT_TRUE(DemoFolder::make(folder.path(), QDate::currentDate(), &error))
        << error.toStdString();

    SystemClock clock;
    ScriptedPrompter prompter;
    NoticeFrame notice;
    Settings settings;
    settings.pauseSeconds = {QString::number(kPauseSeconds), QString::number(kPauseSeconds)};
    settings.showCountryWhilePlaying = {true, true};
    DanceDatabase db(folder.path(), prompter, notice, clock);
    db.setIdentity(Database1);
    ASSERT_EQ(db.LoadDatabase(false), LoadResult::Loaded);
    QueueEntryDatabaseDances dances(db, settings, {});
    ProgramQueue queue(dances, prompter, notice, clock);

    AudioEngine::Options options;
    options.output = AudioEngine::OutputMode::Null;
    options.nullOutputSpeed = kOutputSpeed;
    // The light stretcher, so that a sanitizer build keeps up with the output.
    options.stretcher = TempoStretcher::Kind::SoundTouch;
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    ASSERT_TRUE(player.initialiseDevice());

    SequencerHost host;
    History history;
    PlayedEarlierModel played(history, dances);
    Sequencer sequencer(PlaybackContext{player, queue, dances, db, settings, clock, prompter,
                                        notice, host, history, folder.path()},
                        played);
    sequencer.start();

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
    while (wall.elapsed() < 40000) {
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
                } else if (run.lastAt < 0 && run.firstAt >= 0 && t - run.firstAt > 2.0) {
                    run.lastPosition = position;
                    run.lastAt = t;
                    run.lastRenders = player.engine().renders();
                    // Two seconds tell the tempo; a click near the end of the bar saves the rest.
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
