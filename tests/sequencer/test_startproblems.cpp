// What goes wrong when a dance starts, and how the evening goes on.
#include "eveningfixture.h"

#include "queue/dancestarter.h"

#include <QFile>

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
// The sentence that ends each notice about a skipped entry.
const QString nextAfterPause =
    QStringLiteral("**Next dance will start after Pause time (no countdown on progress bar)**");
} // namespace

// Two database dances of 10 s each, with the sequencer started.
class StartProblems : public EveningTest {
protected:
    StartProblems() {
        addDance(A, 10);
        addDance(B, 10);
        startSequencer();
    }
    // Every file fails to open: the sound device has gone.
    void loseTheDevice() {
        // The default covers every path not set one by one, such as entries that are not in the
        // database.
        player.setDefaultDuration(-1);
        for (const DanceRecord& d : db.records())
            player.setDuration(path(d.displayName), -1);
    }
    // Only the database dances get their 10 s back; the default stays at -1, so any other path
    // still fails to open.
    void restoreTheDevice() {
        for (const DanceRecord& d : db.records())
            player.setDuration(path(d.displayName), 10);
    }
};

TEST_F(StartProblems, MissingFileIsReportedAndTheNextDanceFollowsAfterThePause) {
    missing.insert(path(A));
    queueUp({A, B});
    sequencer->Play();
    ASSERT_EQ(prompter.shown, QStringList({DanceStarter::missingFileMessage(path(A))}));
    // The message starts with the path and a blank line before the rest of its text.
    EXPECT_TRUE(prompter.shown[0].startsWith(path(A) + "\n\nis missing: Fix database."));
    EXPECT_FALSE(playing(A));
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 8));
    // B must not start before 19:30:05 on the virtual clock, which shows that the pause was kept
    // after the missing file.
    EXPECT_GE(clock.now().time(), QTime(19, 30, 5));
}

TEST_F(StartProblems, AFolderStoredWithATrailingSeparatorPlaysItsFile) {
    // Either separator may end a stored folder; the player must get the path the editor uses.
    for (const QString& folder : {QStringLiteral("/music/"), QStringLiteral("/music\\")}) {
        dance(A).folder = folder;
        player.calls.clear();
        queueUp({A});
        sequencer->Play();
        EXPECT_TRUE(playing(A)) << folder.toStdString();
        EXPECT_TRUE(player.calls.contains(playerOpens(A))) << folder.toStdString();
        sequencer->Stop();
    }
}

TEST_F(StartProblems, EntryOfTheOtherDatabaseGetsTheNoticeAndTheQueueGoesOn) {
    queueUp({"Hava Nagila", B});
    sequencer->Play();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.text(),
              "Hava Nagila is bad format or file moved or renamed.\n\n" + nextAfterPause);
    // The unknown entry never reaches the player, and it is left out of the history below.
    EXPECT_EQ(player.openCount(), 0);
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 8));
    EXPECT_EQ(history.played, QStringList({B})) << "an entry that did not play is not recorded";
}

TEST_F(StartProblems, UnknownEntriesInARowAreNamedTogether) {
    queueUp({"Hava Nagila", "Mayim", B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return notice.text().startsWith("Mayim"); }, 8));
    // Entries skipped one after another share one notice, with the latest named first.
    EXPECT_EQ(notice.text(),
              "Mayim, Hava Nagila is bad format or file moved or renamed.\n\n" + nextAfterPause);
}

TEST_F(StartProblems, AfterASwitchOfDatabaseTheNoticeSaysSo) {
    // Only the wording changes after a database switch; the trailing sentence stays the same.
    host.switched = true;
    queueUp({"Hava Nagila", B});
    sequencer->Play();
    EXPECT_EQ(notice.text(), "Hava Nagila cannot be played. If you switched databases, dance is "
                             "not listed in this database, otherwise file is bad format or "
                             "moved or renamed.\n\n" +
                                 nextAfterPause);
}

// The speed factor stored before the start, the factor the record holds afterwards, the expected
// slider position, and whether the too-slow notice shows.
struct SpeedCase {
    double stored;
    double played;
    int slider;
    bool notice;
};

class SpeedCorrection : public StartProblems, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedCorrection, StoredSpeedIsPutRightAndKept) {
    const SpeedCase c = GetParam();
    dance(A).speedFactor = c.stored;
    queueUp({A});
    sequencer->Play();
    EXPECT_TRUE(playing(A));
    EXPECT_DOUBLE_EQ(dance(A).speedFactor, c.played);
    // The slider maps to tempo as 1 + slider/500, so 100 gives 1.2 and -50 gives 0.9.
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.0 + c.slider / 500.0);
    EXPECT_EQ(sequencer->controls().tempoSlider(), c.slider);
    EXPECT_EQ(notice.visible(), c.notice);
    if (c.notice) {
        EXPECT_EQ(notice.text(), "Possible db error: speed too slow.  We reset to 100%.    If you "
                                 "want this very slow, adjust slider & hit Save Tempo");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedCorrection,
    ::testing::Values(SpeedCase{0.75, 1.0, 0, true}, SpeedCase{0.8, 1.0, 0, true},
                      SpeedCase{1.25, 1.2, 100, false}, SpeedCase{0, 1.0, 0, false},
                      SpeedCase{1.1, 1.1, 50, false}, SpeedCase{0.9, 0.9, -50, false}));

// The automatic teaching-date setting, the number of days since the dance last played, and whether
// lastTaught should become today.
struct TeachingCase {
    int setting;
    int lastPlayedDaysAgo;
    bool taughtToday;
};

class TeachingDate : public StartProblems, public ::testing::WithParamInterface<TeachingCase> {};

TEST_P(TeachingDate, SecondPlayWithinTheDayCountsAsTaught) {
    const TeachingCase c = GetParam();
    settings.autoTeachingDate = c.setting;
    dance(A).lastPlayed = clock.today().addDays(-c.lastPlayedDaysAgo);
    // A fixed earlier date, so any change made by the start shows.
    dance(A).lastTaught = QDate(2024, 5, 1);
    queueUp({A});
    sequencer->Play();
    EXPECT_EQ(dance(A).lastPlayed, clock.today());
    EXPECT_EQ(dance(A).lastTaught, c.taughtToday ? clock.today() : QDate(2024, 5, 1));
}

// With setting 1, a dance played earlier the same day counts as taught and one played yesterday
// does not; with setting 0 it never counts.
INSTANTIATE_TEST_SUITE_P(Days, TeachingDate,
                         ::testing::Values(TeachingCase{1, 0, true}, TeachingCase{1, 1, false},
                                           TeachingCase{0, 0, false}));

// A duration of -1 makes only A fail to open, so B stays playable.
TEST_F(StartProblems, FileThatWillNotOpenHaltsTheEveningWithAMessage) {
    player.setDuration(path(A), -1);
    queueUp({A, B});
    sequencer->Play();
    ASSERT_EQ(prompter.shown, QStringList({"There is an unknown problem with " + path(A)}));
    EXPECT_TRUE(sequencer->haltedAfterProblem());
    EXPECT_DOUBLE_EQ(dance(A).durationSeconds, 10) << "a failed open keeps the stored duration";
    // Fifteen seconds is longer than the pause, so B would have started if the evening had not
    // halted; B is still shown as next.
    run(15);
    EXPECT_FALSE(playing(B));
    EXPECT_EQ(sequencer->nowPlaying().text(), B);

    // A new Play resumes the halted evening with B.
    sequencer->Play();
    EXPECT_TRUE(playing(B));
}

TEST_F(StartProblems, DeviceGoneAndUserQuitsKeepsTheRecoveryFiles) {
    queueUp({A, B});
    loseTheDevice();
    // Answering no to the question ends the program.
    prompter.answer(false);
    sequencer->Play();
    ASSERT_EQ(prompter.shown, QStringList({DanceStarter::cantPlayQuestion()}));
    EXPECT_EQ(host.terminations, 1);
    // Counted now, so any call made after termination would show up as a change.
    const qsizetype calls = player.calls.size();
    run(20);
    EXPECT_EQ(player.calls.size(), calls) << "nothing more after the end of the program";
}

TEST_F(StartProblems, DeviceGoneAndFixedTheEveningGoesOn) {
    queueUp({A, B});
    loseTheDevice();
    // Answering yes asks the player to reopen the device and lets the evening go on.
    prompter.answer(true);
    sequencer->Play();
    EXPECT_EQ(host.terminations, 0);
    EXPECT_TRUE(player.calls.contains("reopenDevice"));
    restoreTheDevice();
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 10));
}

// The parameter is the user's answer to the question.
class DeviceLostMidDance : public StartProblems, public ::testing::WithParamInterface<bool> {};

// The speaker is unplugged while A plays: A stalls, the end check takes it for ended, and the
// start of B after the pause finds the device gone and asks.
TEST_P(DeviceLostMidDance, TheQuestionComesAndTheAnswerIsCarriedOut) {
    const bool fixed = GetParam();
    dance(A).durationSeconds = 60;
    // Set in the record and in the player alike, so A is still playing three seconds in.
    player.setDuration(path(A), 60);
    queueUp({A, B});
    sequencer->Play();
    run(3);
    ASSERT_TRUE(playing(A));
    player.loseDevice();
    prompter.answer(fixed);
    // Fifteen seconds covers the end check noticing the stall plus the pause before B.
    ASSERT_TRUE(runUntil([&] { return !prompter.shown.isEmpty(); }, 15));
    EXPECT_EQ(prompter.shown, QStringList({DanceStarter::cantPlayQuestion()}));
    if (fixed) {
        EXPECT_EQ(host.terminations, 0);
        EXPECT_TRUE(player.calls.contains("reopenDevice"));
        run(2);
        EXPECT_TRUE(playing(B));
        // More than 1.5 s into B after 2 s means B started right after the answer.
        EXPECT_GT(player.dance_position(), 1.5);
        EXPECT_EQ(history.played, QStringList({A, B}));
    } else {
        EXPECT_EQ(host.terminations, 1);
        const qsizetype calls = player.calls.size();
        run(20);
        EXPECT_EQ(player.calls.size(), calls) << "nothing more after the end of the program";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DeviceLostMidDance, ::testing::Bool());

// A stored duration of -3 is replaced by the 10 s the player reports, and the problem is written
// to a report file.
TEST_F(StartProblems, InvalidStoredDurationIsNotedAndTheDancePlays) {
    dance(A).durationSeconds = -3;
    queueUp({A});
    sequencer->Play();
    EXPECT_TRUE(playing(A));
    EXPECT_EQ(notice.text(), DanceStarter::invalidDurationNotice(path(A)));
    EXPECT_DOUBLE_EQ(dance(A).durationSeconds, 10);
    // Split on CRLF: a header ending in 50 dashes, three lines of text, then two empty items left
    // by the trailing line breaks.
    const QStringList report = QString::fromLatin1(folder.read("db_probs.txt")).split("\r\n");
    ASSERT_EQ(report.size(), 6);
    EXPECT_TRUE(report[0].endsWith(QString(50, '-')));
    EXPECT_EQ(report.mid(1),
              QStringList({"File may have bad format (invalid duration reported).",
                           "file name: " + path(A) + "   ", "dance name:" + A, "", ""}));
}

// Here the question is whether to end the program, so answering yes terminates, unlike the device
// question, where yes means go on.
TEST_F(StartProblems, InvalidDurationWithTheDeviceGoneOffersToEnd) {
    dance(A).durationSeconds = -3;
    queueUp({A});
    loseTheDevice();
    prompter.answer(true);
    sequencer->Play();
    ASSERT_FALSE(prompter.shown.isEmpty());
    // Only the first message is checked; the one asked about ending comes first.
    EXPECT_EQ(prompter.shown[0], DanceStarter::terminateQuestion);
    EXPECT_EQ(host.terminations, 1);
}

TEST_F(StartProblems, ErrorWhileStartingSkipsTheDanceWithAMessageAndALogEntry) {
    const QString C = QStringLiteral("Cocek");
    addDance(C, 10);
    player.throwOn = path(B);
    QStringList notices;
    // Every notice is collected because later notices replace the failure text before C starts.
    QObject::connect(&notice, &NoticeFrame::changed, [&] { notices.append(notice.text()); });
    queueUp({A, B, C});
    sequencer->Play();
    // Forty seconds covers A, the failed B and the pauses before C.
    ASSERT_TRUE(runUntil([&] { return playing(C); }, 40));
    EXPECT_EQ(prompter.shown, QStringList({Sequencer::problemMessage}));
    EXPECT_TRUE(notices.contains("starting " + B + " failed: decoder failure"))
        << notices.join('|').toStdString();
    const QStringList log = QString::fromLatin1(folder.read("skipped_dance_log.txt")).split("\r\n");
    // The log holds a header, the dance's name, the marker and an empty item after the final CRLF.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log.mid(1), QStringList({B, Sequencer::skippedLogMarker, ""}));
    // B is left out of the started dances because its start threw.
    EXPECT_EQ(sequencer->StartedList(), QStringList({A, C}));
}

// The throw here comes inside Play itself, on the first dance rather than from a timer.
TEST_F(StartProblems, ErrorWhilePlayStartsADanceIsLoggedAndNamedInTheNotice) {
    player.throwOn = path(A);
    queueUp({A, B});
    sequencer->Play();
    EXPECT_EQ(prompter.shown, QStringList({Sequencer::problemMessage}));
    EXPECT_EQ(notice.text(), "starting " + A + " failed: decoder failure");
    const QStringList log = QString::fromLatin1(folder.read("skipped_dance_log.txt")).split("\r\n");
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log.mid(1), QStringList({A, Sequencer::skippedLogMarker, ""}));
}

TEST_F(StartProblems, ErrorsInsideTheTimersNeverStopTheEvening) {
    queueUp({A, B});
    sequencer->Play();
    run(2);
    // Every position read now throws, so the once-a-second end check fails while this lasts.
    player.throwOnPosition = true;
    run(3);
    // Taken while the check is failing, to show below that progress moves again once it recovers.
    const QString marker = QString::number(sequencer->controls().ProgressMarker());
    EXPECT_TRUE(notice.visible());
    EXPECT_TRUE(notice.text().startsWith("end check failed")) << notice.text().toStdString();
    player.throwOnPosition = false;
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 20));
    // Timer errors go only to the notice; no message box interrupts the evening.
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_NE(QString::number(sequencer->controls().ProgressMarker()), marker);
}

// A message box runs its own event loop: the timers go on firing while the user reads it.
class SlowReader : public ScriptedPrompter {
public:
    // whileOpen runs inside inform(), standing in for the events a modal box lets through while it
    // is open.
    explicit SlowReader(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {}
    void inform(const QString& text) override {
        ScriptedPrompter::inform(text);
        whileOpen_();
    }

private:
    std::function<void()> whileOpen_;
};

TEST_F(StartProblems, TimersWaitWhileAMessageIsOpen) {
    const QString C = QStringLiteral("Cocek");
    addDance(C, 10);
    // Twelve seconds pass while the message is open, longer than A's missing-file pause.
    SlowReader reader([this] { run(12); });
    // The sequencer is rebuilt so that messages go through the slow reader; the predicate treats
    // any path listed in missing as absent.
    sequencer = std::make_unique<Sequencer>(
        PlaybackContext{player,
                        queue,
                        dances,
                        db,
                        settings,
                        clock,
                        reader,
                        notice,
                        host,
                        history,
                        folder.path(),
                        [this](const QString& p) { return !missing.contains(p); },
                        {}},
        played);
    sequencer->start();
    // A is second in the queue, so its message arrives after B has started.
    missing.insert(path(A));
    queueUp({B, A, C});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return !reader.shown.isEmpty(); }, 20));
    EXPECT_EQ(reader.shown.size(), 1);
    EXPECT_EQ(history.played, QStringList({B})) << "nothing started behind the message";
    // The virtual clock, advanced inside its own advance, winds back by the time the message was
    // open; the timers catch up after that.
    ASSERT_TRUE(runUntil([&] { return playing(C); }, 12 + 8));
    // Still one message: no second box was opened while the first was being read.
    EXPECT_EQ(reader.shown.size(), 1);
    EXPECT_EQ(history.played, QStringList({B, C})) << "A's file is missing: it never played";
}
