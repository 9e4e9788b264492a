// Whole evenings played from the queue with the fake player and the virtual clock.
#include "eveningfixture.h"

#include "queue/dancestarter.h"
#include "queue/holder.h"
#include "queue/queuestatefiles.h"

using State = Sequencer::State;

namespace {
// Durations come from the Evening fixture: A and B last 10 s and C lasts 12 s, behind the 30 s
// opening dance the base fixture adds.
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
const QString C = QStringLiteral("Cocek");
} // namespace

class Evening : public EveningTest {
protected:
    // Dances are added before startSequencer, so the Sequencer starts over a database that already
    // holds all four.
    Evening() {
        addDance(A, 10);
        addDance(B, 10);
        addDance(C, 12);
        startSequencer();
    }
    NowPlayingModel& now() { return sequencer->nowPlaying(); }
    PlayerControlsModel& controls() { return sequencer->controls(); }
};

TEST_F(Evening, SeveralDancesWithPausesEachAtItsTempoAndVolume) {
    dance(A).speedFactor = 1.1;
    dance(A).volumeAdjust = -800;
    dance(B).speedFactor = 0.95;
    dance(B).volumeAdjust = -200;
    // Database1's pause drops to 3 s, and databaseOpened makes the sequencer take the new value
    // before Play.
    settings.pauseSeconds[Database1] = QStringLiteral("3");
    sequencer->databaseOpened();
    queueUp({A, B, C});

    sequencer->Play();
    ASSERT_TRUE(playing(A));
    // A's factor of 1.1 is expected as slider 50 and display 10, and its volume adjust of -800 as
    // level 80; later, B's 0.95 is expected as -25 and -5, and its -200 as 95.
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.1);
    EXPECT_EQ(controls().tempoSlider(), 50);
    EXPECT_EQ(controls().speedDisplay(), "10");
    EXPECT_EQ(player.volumeLevel(), 80);
    EXPECT_EQ(now().heading(), "Now Playing:");
    EXPECT_EQ(now().infoLine(), "Country of " + A);
    EXPECT_EQ(sequencer->state(), State::Playing);

    ASSERT_TRUE(runUntil([&] { return player.is_playing() != bassplayer::Playing; }));
    const QDateTime aEnded = clock.now();
    // The end must be noticed within two seconds; B then becomes the entry queued up and the state
    // shows the countdown.
    ASSERT_TRUE(runUntil([&] { return now().queuingUp(); }, 2));
    EXPECT_EQ(now().text(), B);
    EXPECT_EQ(sequencer->state(), State::QueuingUp);
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 10));
    // The pause of 3 seconds, plus up to a second for the end check to notice the end.
    const qint64 gap = aEnded.msecsTo(clock.now());
    EXPECT_GE(gap, 3000);
    EXPECT_LE(gap, 4200);
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 0.95);
    EXPECT_EQ(controls().tempoSlider(), -25);
    EXPECT_EQ(controls().speedDisplay(), "-5");
    EXPECT_EQ(player.volumeLevel(), 95);

    ASSERT_TRUE(runUntil([&] { return playing(C); }, 20));
    // C has no speed or volume adjustment, so tempo 1.0 and level 100 show that B's values were
    // not carried over.
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.0);
    EXPECT_EQ(player.volumeLevel(), 100);
    ASSERT_TRUE(runUntil([&] { return player.is_playing() != bassplayer::Playing; }, 20));
    // Three more seconds past C's end give the sequencer time to record it and empty the queue
    // before the final checks.
    run(3);

    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(history.played, QStringList({A, B, C}));
    EXPECT_EQ(history.journal, QStringList({"<header>", A, B, C}));
    EXPECT_EQ(sequencer->StartedList(), QStringList({A, B, C}));
    for (const QString& name : {A, B, C}) {
        EXPECT_EQ(dance(name).lastPlayed, clock.today()) << name.toStdString();
        EXPECT_TRUE(dance(name).playedThisSession) << name.toStdString();
        EXPECT_EQ(opens(name), 2) << "opened to check it, then to play it";
    }
    // The opening dance was never queued, so only A, B and C are counted.
    EXPECT_EQ(host.counted.size(), 3);
    EXPECT_FALSE(sequencer->times().currentTime().isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Evening, TeachingStopLoadsTheNextDanceAndWaitsForPlay) {
    queueUp({A, "STOP", B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return controls().stoppedShown(); }, 30));

    EXPECT_EQ(now().text(), B);
    EXPECT_EQ(player.get_file_name(), path(B));
    EXPECT_NE(player.is_playing(), bassplayer::Playing);
    EXPECT_DOUBLE_EQ(player.dance_position(), 0.0) << "waits at its start";
    EXPECT_FALSE(sequencer->SequencingActive());
    EXPECT_EQ(sequencer->state(), State::Stopped);
    EXPECT_TRUE(queue.isEmpty());
    // Twenty idle seconds show that the loaded dance waits for Play instead of starting after a
    // pause.
    run(20);
    EXPECT_FALSE(playing(B));

    sequencer->Play();
    EXPECT_TRUE(playing(B));
    EXPECT_DOUBLE_EQ(player.dance_position(), 0.0);
    EXPECT_FALSE(controls().stoppedShown());
    EXPECT_EQ(history.played, QStringList({A, B}));
}

TEST_F(Evening, PlayDuringTheCountdownBeforeATeachingStopLoadsTheDanceBehindIt) {
    queueUp({A, "STOP", B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return now().text() == "STOP"; }, 15));
    // This Play arrives while STOP counts down, so the countdown is skipped and B is loaded and
    // counted as started, though it stays stopped.
    sequencer->Play();
    EXPECT_EQ(now().text(), B);
    EXPECT_FALSE(playing(B));
    EXPECT_EQ(sequencer->state(), State::Stopped);
    EXPECT_EQ(sequencer->StartedList(), QStringList({A, B}));
    sequencer->Play();
    EXPECT_TRUE(playing(B));
}

TEST_F(Evening, ShowMessageStaysUpWhileTheNextDanceWaits) {
    queueUp({A, "SHOW:Break", B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return !now().showMessage().isEmpty(); }, 15));

    // The message is the text after SHOW: with padding and a dot, and the controls show a pause of
    // 0.1 s for it while the stored pause stays untouched.
    EXPECT_EQ(now().showMessage(), "Break     .");
    EXPECT_EQ(now().text(), "Break     .");
    EXPECT_EQ(controls().pauseText(), ".1");
    EXPECT_DOUBLE_EQ(controls().pauseSeconds(), 0.1);
    EXPECT_EQ(settings.pauseSeconds[Database1], "5") << "the stored pause is the database's own";

    // Five steps are enough for the 0.1 s pause to run out and B to load, and the pause display
    // returns to the database's 5 s.
    ASSERT_TRUE(runUntil([&] { return controls().stoppedShown(); }, 0.5));
    EXPECT_EQ(now().text(), B);
    EXPECT_EQ(now().showMessage(), "Break     .");
    EXPECT_EQ(controls().pauseText(), "5");
    EXPECT_FALSE(playing(B));
    EXPECT_DOUBLE_EQ(player.dance_position(), 0.0) << "waits at its start";
    EXPECT_TRUE(queue.isEmpty());

    sequencer->Play();
    EXPECT_TRUE(playing(B));
    EXPECT_TRUE(now().showMessage().isEmpty());
}

TEST_F(Evening, NextWhileAShowMessageIsUpPlaysTheWaitingDance) {
    queueUp({A, "SHOW:Break", B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return controls().stoppedShown(); }, 20));
    // Next while B waits loaded behind the message starts it straight away.
    sequencer->Next();
    EXPECT_TRUE(playing(B));
}

TEST_F(Evening, TeaserPlaysASnippetWaitsAndStartsTheDanceFromTheBeginning) {
    queueUp({"TEASER", C});
    sequencer->Play();
    ASSERT_TRUE(playing(C));
    EXPECT_TRUE(controls().teaserShown());
    EXPECT_EQ(sequencer->state(), State::TeaserSnippet);

    // run(3.8) makes 38 steps, inside the 4 s snippet the fixture sets; 0.4 s more passes its end
    // and enters the 3 s hold-off.
    run(3.8);
    EXPECT_TRUE(playing(C));
    run(0.4);
    EXPECT_FALSE(playing(C));
    EXPECT_EQ(sequencer->state(), State::TeaserHoldOff);
    EXPECT_EQ(controls().pauseButtonCaption(), "Pause");
    sequencer->Pause(); // ignored during the hold-off
    EXPECT_FALSE(playing(C));

    ASSERT_TRUE(runUntil([&] { return playing(C); }, 4));
    // After the hold-off the dance restarts from near zero instead of going on from where the
    // snippet stopped, and it is recorded once.
    EXPECT_LT(player.dance_position(), 0.2);
    EXPECT_GE(clock.now().time(), QTime(19, 30, 7)) << "snippet of 4 s and hold-off of 3 s";
    EXPECT_FALSE(controls().teaserShown());
    EXPECT_EQ(history.played, QStringList({C}));
}

TEST_F(Evening, PlayDuringTheCountdownStartsTheQueuedDanceAtOnce) {
    queueUp({A, B});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return now().queuingUp(); }, 15));
    // One more second puts the Play in the middle of the countdown, with B still at row 0.
    run(1);
    ASSERT_EQ(queue.row(0).text, B);

    sequencer->Play();
    EXPECT_TRUE(playing(B));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(dance(B).lastPlayed, clock.today());
    EXPECT_EQ(sequencer->StartedList(), QStringList({A, B}));

    ASSERT_TRUE(runUntil([&] { return !playing(B); }, 15));
    run(10);
    EXPECT_EQ(history.played, QStringList({A, B})) << "counted once";
    // B is opened once by the check and once by the Play; the end of the countdown must not open
    // it a third time.
    EXPECT_EQ(opens(B), 1 + 1) << "no second start after the countdown";
}

TEST_F(Evening, PrevDuringADancePlaysThePreviousOneAndQueuesTheInterruptedOne) {
    queueUp({A, B, C});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 20));
    run(2);

    // Two seconds into B, Prev goes back to A from its start, puts B back ahead of C and resets
    // the started list to A alone.
    sequencer->Prev();
    EXPECT_TRUE(playing(A));
    EXPECT_DOUBLE_EQ(player.dance_position(), 0.0);
    EXPECT_EQ(queue.row(0).text, B);
    EXPECT_EQ(queue.row(1).text, C);
    EXPECT_EQ(sequencer->StartedList(), QStringList({A}));

    ASSERT_TRUE(runUntil([&] { return playing(B); }, 20));
    EXPECT_EQ(queue.row(0).text, C);
}

TEST_F(Evening, PrevDuringTheOnlyDanceRestartsItWithoutQueuingItAgain) {
    queueUp({A});
    sequencer->Play();
    run(3);
    sequencer->Prev();
    EXPECT_TRUE(playing(A));
    // With nothing before A, Prev restarts it and pushes nothing back into the empty queue.
    EXPECT_LT(player.dance_position(), 0.1);
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(Evening, StopThenUnPauseContinuesAndPlayRestarts) {
    queueUp({A, B});
    sequencer->Play();
    run(5);
    // Stop after 5 s of A keeps A loaded at its marker, and the Pause button then reads Un- Pause.
    sequencer->Stop();
    EXPECT_EQ(sequencer->state(), State::Stopped);
    EXPECT_EQ(controls().pauseButtonCaption(), "Un- Pause");
    run(10);
    EXPECT_FALSE(now().queuingUp()) << "a stopped evening does not move on";

    sequencer->Pause();
    EXPECT_TRUE(playing(A));
    EXPECT_GT(player.dance_position(), 4.0) << "continues near the marker";
    EXPECT_EQ(controls().pauseButtonCaption(), "Pause");

    sequencer->Pause();
    EXPECT_EQ(sequencer->state(), State::Paused);
    EXPECT_EQ(controls().pauseButtonCaption(), "Un- Pause");
    // Five paused seconds must not move A forward or start anything.
    run(5);
    EXPECT_FALSE(playing(A));
    sequencer->Pause();
    EXPECT_TRUE(playing(A));
}

TEST_F(Evening, PlayAfterDelayCountsDownThePauseThenPlays) {
    queueUp({A});
    sequencer->PlayAfterDelay();
    EXPECT_EQ(sequencer->state(), State::DelayedStart);
    EXPECT_FALSE(controls().playEnabled());
    EXPECT_FALSE(controls().pauseEnabled());
    // Two seconds into the 5 s delay the elapsed text counts down to 3 while the total stays 5; at
    // 4.8 s A has not started, and by 5.1 s it has.
    run(2);
    EXPECT_EQ(sequencer->times().elapsedText(), "3");
    EXPECT_EQ(sequencer->times().totalText(), "5");
    run(2.8);
    EXPECT_FALSE(playing(A));
    run(0.3);
    EXPECT_TRUE(playing(A));
    EXPECT_TRUE(controls().playEnabled());
}

TEST_F(Evening, NextSkipsToTheFollowingDance) {
    queueUp({A, B, C});
    sequencer->Play();
    run(2);
    sequencer->Next();
    EXPECT_TRUE(playing(B));
    EXPECT_EQ(queue.row(0).text, C);
    // Next records B at once, so A and B are both in the history though A never reached its end.
    EXPECT_EQ(history.played, QStringList({A, B}));
}

TEST_F(Evening, NextOverATeachingStopLoadsTheDanceBehindIt) {
    queueUp({A, "STOP", B});
    sequencer->Play();
    run(2);
    sequencer->Next();
    EXPECT_EQ(now().text(), B);
    EXPECT_FALSE(playing(B));
    // Next over STOP acts as the STOP coming due: B is loaded and stopped, and the queue empties.
    EXPECT_EQ(sequencer->state(), State::Stopped);
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(Evening, DroppingADanceOnNowPlayingPlaysItAndRecordsIt) {
    queueUp({A, B});
    sequencer->Play();
    run(2);
    // A drop replaces A at once without touching the queue, so B stays at row 0 and C is recorded
    // with the clock's day.
    sequencer->dropOnNowPlaying(C);
    EXPECT_TRUE(playing(C));
    EXPECT_EQ(now().text(), C);
    EXPECT_EQ(queue.row(0).text, B);
    EXPECT_EQ(history.played, QStringList({A, C}));
    EXPECT_EQ(dance(C).lastPlayed, clock.today());

    sequencer->dropOnNowPlaying(QStringLiteral("STOP"));
    EXPECT_TRUE(playing(C)) << "only dances play from a drop";
}

// One parameter set: the text queued first and whether Play must refuse it.
struct FirstEntryCase {
    const char* first;
    bool refused;
};

class FirstEntry : public Evening, public ::testing::WithParamInterface<FirstEntryCase> {};

TEST_P(FirstEntry, AStopMayNotOpenTheEvening) {
    // The history is seeded with one non-blank entry, so every case starts from a played list that
    // is not empty.
    history.played = {QStringLiteral("Programmer: Mira")};
    const QString first = QString::fromLatin1(GetParam().first);
    queueUp({first, A});
    sequencer->Play();
    if (GetParam().refused) {
        ASSERT_EQ(prompter.shown,
                  QStringList({first + " is not allowed as first entry in the queue"}));
        // A refusal comes before any file is opened, not even for a check.
        EXPECT_EQ(player.openCount(), 0);
    } else {
        EXPECT_TRUE(prompter.shown.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, FirstEntry,
                         ::testing::Values(FirstEntryCase{"STOP", true},
                                           FirstEntryCase{"ANNOUNCEMENTS", true},
                                           FirstEntryCase{"SHOW:Welcome", true},
                                           FirstEntryCase{"TEASER", false}));

TEST_F(Evening, TickingEditLiftsTheFirstEntryRule) {
    queueUp({"STOP", A});
    // Turning editing of the played list on and off holds and then releases the idle timer, and
    // lifts the first-entry rule so STOP may lead.
    played.setEditing(true);
    EXPECT_TRUE(host.idleTimerHeld) << "no screen saver while the list is edited";
    played.setEditing(false);
    EXPECT_FALSE(host.idleTimerHeld);
    sequencer->Play();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Evening, RestoringARunIsSilentAndWritesNoStateFiles) {
    Holder holder(dances);
    // The state files get the restoring flag as a predicate and save whenever the queue asks, so
    // the test can see whether restoring keeps queue.txt from being written.
    QueueStateFiles files(folder.path(), queue, holder, [this] { return host.restoring; });
    QObject::connect(&queue, &ProgramQueue::saveStateRequested, &files,
                     [&files] { files.SaveQueueState(); });
    host.restoring = true;
    for (const QString& name : {A, B}) {
        // Each dance is inserted at row 0 and reached by Next, as a restore replays a run; every
        // start is expected at volume 0.
        queue.InsertQueueEntry(0, QueueEntry{name, 0});
        sequencer->Next();
        EXPECT_TRUE(playing(name));
        EXPECT_EQ(player.volumeLevel(), 0) << "silent";
    }
    EXPECT_FALSE(folder.exists("queue.txt"));
    EXPECT_EQ(controls().volumeSlider(), 0) << "the slider keeps the Programmer's volume";
    EXPECT_EQ(history.played, QStringList({A, B}));
    EXPECT_EQ(history.journal, QStringList({A, B})) << "no new header while restoring";
    host.restoring = false;
    // Once restoring ends, StopCommand stops B, and the next Play writes queue.txt and plays at
    // full level.
    sequencer->StopCommand();
    EXPECT_FALSE(playing(B));

    queueUp({C});
    sequencer->Play();
    EXPECT_TRUE(folder.exists("queue.txt"));
    EXPECT_EQ(player.volumeLevel(), 100);
}

TEST_F(Evening, ACdTrackIsListedAndJournaledLikeADance) {
    queueUp({"cd track 2", A});
    sequencer->Play();
    // A CD entry enters the played list and the journal under its queue text, after the journal
    // header.
    ASSERT_EQ(history.played.value(0), QStringLiteral("cd track 2"));
    EXPECT_EQ(history.journal, QStringList({"<header>", "cd track 2"}));
}

// A CD track between dances: the player opens its number at tempo 0, the controls say so, and
// the next dance comes back to its own tempo after the track.
TEST_F(Evening, ACdTrackPlaysAtItsPlaceWithoutTempo) {
    dance(A).speedFactor = 1.1;
    dance(B).speedFactor = 0.95;
    // The player knows the track by its number, so its duration is registered under "2"; finish
    // ends A at once instead of after 10 s.
    player.setDuration(QStringLiteral("2"), 20);
    queueUp({A, "cd track 2", B});
    sequencer->Play();
    ASSERT_TRUE(playing(A));
    player.finish();
    ASSERT_TRUE(runUntil([&] { return player.get_file_name() == "2"; }, 30));

    EXPECT_EQ(now().text(), "cd track 2");
    EXPECT_EQ(now().infoLine(), "Compact Disk");
    EXPECT_EQ(controls().lastPlayedText(), "cd playing");
    EXPECT_EQ(controls().lastTaughtText(), "cd playing");
    EXPECT_EQ(controls().tempoSlider(), 0);
    EXPECT_EQ(controls().speedDisplay(), "0");
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.0);
    EXPECT_EQ(player.is_playing(), bassplayer::Playing);
    EXPECT_EQ(queue.row(0).text, B);

    player.finish();
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 30));
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 0.95);
    EXPECT_EQ(history.played, QStringList({A, "cd track 2", B}));
}

// A CD track that does not open (the disc was taken out) is said in the Notice frame; the
// evening goes on with the next entry.
TEST_F(Evening, ACdTrackWithoutADiscIsSaidAndTheEveningGoesOn) {
    // A duration of -1 makes the fake player fail to open track 5; the notice must already show
    // when Play returns, and B follows.
    player.setDuration(QStringLiteral("5"), -1);
    queueUp({"cd track 5", B});
    sequencer->Play();
    EXPECT_TRUE(notice.visible());
    EXPECT_TRUE(notice.text().startsWith("cd track 5 could not be played: there is no disc"));
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 30));
}

// Play and Stop from the display leave the focus where it is, also where the command passes
// through Next or a countdown on its way.
TEST_F(Evening, PlayAndStopFromTheDisplayNeverMoveTheFocus) {
    const struct {
        const char* name;
        QStringList queue;
        const char* queuedUp; // run until this entry is queued up first; empty: act at once
        bool play;
    } cases[] = {
        {"Play to open the evening", {A, B}, "", true},
        {"Play during a teaching stop's countdown", {A, "STOP", B}, "STOP", true},
        {"Stop during a dance's countdown", {A, B}, "Bavno Oro", false},
        {"Stop while a dance plays", {A, B}, "", false},
    };
    // Each case builds a new Sequencer and requeues its entries, while player, host and history
    // carry over, so focus counts are compared with the value just before.
    for (const auto& c : cases) {
        startSequencer();
        queueUp(c.queue);
        const QString queuedUp = QString::fromLatin1(c.queuedUp);
        // Stop cases always start the evening first; Play cases do so only when they must wait for
        // a countdown, otherwise Play(false) itself opens the evening.
        if (!queuedUp.isEmpty() || !c.play) {
            sequencer->Play();
            ASSERT_TRUE(queuedUp.isEmpty() ||
                        runUntil([&] { return now().text() == queuedUp && now().queuingUp(); }))
                << c.name;
        }
        const int before = host.focusReturns;
        if (c.play)
            sequencer->Play(false);
        else
            sequencer->Stop(false);
        // Play(false) and Stop(false) must leave the focus alone; the plain Stop that follows must
        // return it.
        EXPECT_EQ(host.focusReturns, before) << c.name;
        sequencer->Stop();
        EXPECT_GT(host.focusReturns, before) << "the main window's Stop does return it";
    }
}

// Releasing a snippet stops the player: no snippet while the evening is about to start a dance
// by itself.
TEST_F(Evening, ASnippetMayPlayOnlyWhileNothingIsAboutToStart) {
    EXPECT_TRUE(sequencer->snippetAllowed()) << "before the evening";
    queueUp({A, B, "TEASER", C});
    sequencer->Play();
    // snippetAllowed is false whenever something will start by itself: a dance playing, the pause
    // countdown, a delayed start or a teaser's hold-off.
    EXPECT_FALSE(sequencer->snippetAllowed()) << "while a dance plays";
    ASSERT_TRUE(runUntil([&] { return now().text() == B && now().queuingUp(); }, 20));
    EXPECT_FALSE(sequencer->snippetAllowed()) << "in the pause before the next dance";
    sequencer->Stop();
    // Stop during the countdown halts it, so a snippet may play again until PlayAfterDelay starts
    // a new countdown.
    EXPECT_TRUE(sequencer->snippetAllowed()) << "stopped in the countdown";
    sequencer->PlayAfterDelay();
    EXPECT_FALSE(sequencer->snippetAllowed()) << "while a delayed start counts down";
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 10));
    ASSERT_TRUE(runUntil([&] { return sequencer->state() == State::TeaserSnippet; }, 20));
    ASSERT_TRUE(runUntil([&] { return sequencer->state() == State::TeaserHoldOff; }, 10));
    EXPECT_FALSE(sequencer->snippetAllowed()) << "between a teaser and its dance";
    ASSERT_TRUE(runUntil([&] { return playing(C); }, 5));
    ASSERT_TRUE(runUntil([&] { return !playing(C); }, 20));
    // Two seconds after the last entry, C, ends, nothing is pending and snippets are allowed
    // again.
    run(2);
    EXPECT_TRUE(sequencer->snippetAllowed()) << "after the last dance";
}
