// The longest play time of a dance, and Next and Stop that fade before they act.
#include "eveningfixture.h"

#include "queue/fadesettings.h"

#include <QRegularExpression>

using State = Sequencer::State;

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
const QString C = QStringLiteral("Cocek");
} // namespace

// One evening of three long dances with a pause of three seconds. The tables make a fresh
// evening for each case.
class FadesEvening : public EveningTest {
public:
    using EveningTest::clock;
    using EveningTest::history;
    using EveningTest::player;
    using EveningTest::playing;
    using EveningTest::queue;
    using EveningTest::queueUp;
    using EveningTest::run;
    using EveningTest::runUntil;
    using EveningTest::sequencer;
    // Each dance lasts 600 s, so within these tests only a fade or a command ends one; the 3 s
    // pause is set before the sequencer is built.
    FadesEvening() {
        settings.pauseSeconds[Database1] = QStringLiteral("3");
        addDance(A, 600);
        addDance(B, 600);
        addDance(C, 600);
        startSequencer();
    }
    // The arguments are the longest play in minutes, the fade at that limit in seconds, and the
    // fade before Next and Stop in seconds.
    void setFades(int maxMinutes, int maxFadeSeconds, int stopFadeSeconds) {
        FadeSettings::storeIn(settings, {maxMinutes, maxFadeSeconds, stopFadeSeconds});
    }
    double since(const QDateTime& t) const { return t.msecsTo(clock.now()) / 1000.0; }
    bool fadeAsked() const {
        // Matches any fadeOut call whatever its length; tests clear the calls to look only at
        // later fades.
        return !player.calls.filter(QRegularExpression(QStringLiteral("^fadeOut "))).isEmpty();
    }
    NowPlayingModel& now() { return sequencer->nowPlaying(); }
    PlayerControlsModel& controls() { return sequencer->controls(); }
    // An empty TestBody makes the class concrete, so a test can build a fresh FadesEvening in its
    // own body; the public using declarations expose the members that body needs.
    void TestBody() override {}
};

class Fades : public FadesEvening {};

TEST_F(Fades, ADanceStopsAfterItsLongestTimeAndTheEveningGoesOnAsAfterItsEnd) {
    struct Case {
        int fadeSeconds;
        const char* fadeCall;
    };
    // The fade at the limit is tried at 5 s and at 0 s; even 0 is expected to go through fadeOut.
    for (const Case c : {Case{5, "fadeOut 5"}, Case{0, "fadeOut 0"}}) {
        SCOPED_TRACE(c.fadeSeconds);
        FadesEvening e;
        auto& sequencer = e.sequencer;
        auto& player = e.player;
        e.setFades(1, c.fadeSeconds, 0);
        e.queueUp({A, B});
        sequencer->Play();
        ASSERT_TRUE(e.playing(A));
        const QDateTime aStarted = e.clock.now();
        // Twenty seconds in a pause of half a minute: paused time is not played time.
        e.run(20);
        sequencer->Pause();
        e.run(30);
        sequencer->Pause();
        ASSERT_TRUE(e.playing(A));

        ASSERT_TRUE(e.runUntil([&] { return e.fadeAsked(); }, 60));
        // Play time is 20 s before the pause plus 40 s after it, so the one-minute limit falls at
        // 90 s of clock time; the 30 paused seconds do not count.
        EXPECT_NEAR(e.since(aStarted), 90.0, 0.25);
        EXPECT_EQ(player.calls.last(), c.fadeCall);
        ASSERT_TRUE(e.runUntil([&] { return player.is_playing() != bassplayer::Playing; }, 10));
        // The player stops only when the fade ends, so the end lands at 90 s plus the fade length.
        EXPECT_NEAR(e.since(aStarted), 90.0 + c.fadeSeconds, 0.25);
        const QDateTime aEnded = e.clock.now();

        // Then as after the last note: the countdown, B queued up, B after the set pause.
        ASSERT_TRUE(e.runUntil([&] { return e.now().queuingUp(); }, 2));
        EXPECT_EQ(e.now().text(), B);
        EXPECT_EQ(sequencer->state(), State::QueuingUp);
        e.run(0.3);
        EXPECT_FALSE(sequencer->times().elapsedText().contains(QLatin1Char(':')))
            << "the countdown shows, not the faded dance's time";
        ASSERT_TRUE(e.runUntil([&] { return e.playing(B); }, 10));
        // B follows after the 3 s pause, with up to 1.2 s for the end to be noticed.
        EXPECT_GE(e.since(aEnded), 3.0);
        EXPECT_LE(e.since(aEnded), 4.2);
        EXPECT_EQ(e.history.played, QStringList({A, B})) << "A is logged as played";

        // B counts its own minute from its start.
        player.calls.clear();
        const QDateTime bStarted = e.clock.now();
        ASSERT_TRUE(e.runUntil([&] { return e.fadeAsked(); }, 70));
        EXPECT_NEAR(e.since(bStarted), 60.0, 0.25);
    }
}

TEST_F(Fades, ATeachingStopAfterAFadedDanceLoadsTheNextAndWaits) {
    setFades(1, 4, 0);
    queueUp({A, "STOP", B});
    sequencer->Play();
    // Within 70 s A reaches its minute and fades for 4 s, and the STOP then loads B and waits as
    // in an evening without fades.
    ASSERT_TRUE(runUntil([&] { return controls().stoppedShown(); }, 70));
    EXPECT_TRUE(fadeAsked());
    EXPECT_EQ(now().text(), B);
    EXPECT_EQ(player.get_file_name(), path(B));
    EXPECT_DOUBLE_EQ(player.dance_position(), 0.0);
    run(10);
    EXPECT_FALSE(playing(B));
    sequencer->Play();
    EXPECT_TRUE(playing(B));
}

TEST_F(Fades, NextAndStopFadeThenAct) {
    // Only the stop fade is on: 3 s before Next and Stop, with no longest play time.
    setFades(0, 0, 3);
    queueUp({A, B, C});
    sequencer->Play();
    run(5);

    // Next: A fades for three seconds while nothing else changes, then B starts as after Next.
    const int focusBefore = host.focusReturns;
    sequencer->Next();
    EXPECT_EQ(player.calls.last(), "fadeOut 3");
    EXPECT_EQ(host.focusReturns, focusBefore + 1) << "the focus returns at once";
    const QDateTime nextPressed = clock.now();
    // During the fade A stays under Now Playing and B waits at row 0; the Next takes effect only
    // when the fade ends.
    EXPECT_EQ(now().text(), A);
    EXPECT_EQ(queue.row(0).text, B);
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 10));
    EXPECT_NEAR(since(nextPressed), 3.0, 0.25);
    EXPECT_EQ(host.focusReturns, focusBefore + 1) << "and not again seconds later";
    EXPECT_EQ(now().text(), B);
    EXPECT_EQ(queue.row(0).text, C);
    EXPECT_EQ(history.played, QStringList({A, B}));

    // Stop: B fades, then stops as Stop does and nothing starts by itself.
    run(5);
    player.calls.clear();
    sequencer->Stop();
    EXPECT_EQ(player.calls, QStringList({"fadeOut 3"}));
    // The state stays Playing while B fades and turns Stopped once stopdance false is called after
    // 3 s.
    EXPECT_EQ(sequencer->state(), State::Playing);
    const QDateTime stopPressed = clock.now();
    ASSERT_TRUE(runUntil([&] { return controls().stoppedShown(); }, 10));
    EXPECT_NEAR(since(stopPressed), 3.0, 0.25);
    EXPECT_TRUE(player.calls.contains("stopdance false"));
    EXPECT_EQ(sequencer->state(), State::Stopped);
    EXPECT_EQ(now().text(), B) << "the stopped dance stays under Now Playing";
    EXPECT_EQ(player.get_file_name(), path(B));
    run(20);
    EXPECT_FALSE(playing(C));
    EXPECT_EQ(queue.row(0).text, C);
    EXPECT_EQ(history.played, QStringList({A, B}));
}

TEST_F(Fades, ASecondNextOrStopDuringAFadeCutsAtOnce) {
    struct Case {
        const char* name;
        bool firstIsNext;
        bool secondIsNext;
    };
    for (const Case c : {Case{"Next, Next", true, true}, Case{"Next, Stop", true, false},
                         Case{"Stop, Next", false, true}, Case{"Stop, Stop", false, false}}) {
        SCOPED_TRACE(c.name);
        FadesEvening e;
        auto& sequencer = e.sequencer;
        e.setFades(0, 0, 4);
        e.queueUp({A, B, C});
        sequencer->Play();
        e.run(5);
        // The first command starts a 4 s fade; one second later A still plays, and the second
        // command acts without fading.
        c.firstIsNext ? sequencer->Next() : sequencer->Stop();
        e.run(1);
        ASSERT_TRUE(e.playing(A)) << "still fading";
        c.secondIsNext ? sequencer->Next() : sequencer->Stop();
        if (c.secondIsNext) {
            EXPECT_TRUE(e.playing(B));
        } else {
            EXPECT_EQ(sequencer->state(), State::Stopped);
        }
        // What the first command waited for does not follow when the fade would have ended.
        e.run(6);
        // After a second Next, B plays and C heads the queue; after a second Stop, B stays queued
        // and must not start when the first fade would have ended.
        EXPECT_EQ(e.queue.row(0).text, c.secondIsNext ? C : B);
        EXPECT_EQ(e.playing(B), c.secondIsNext);
    }
}

TEST_F(Fades, PauseDuringAFadeKeepsTheDanceAndDropsTheCommand) {
    setFades(0, 0, 4);
    queueUp({A, B});
    sequencer->Play();
    run(5);
    sequencer->Next();
    run(1);
    // Pause during the fade takes over: on resume A is back at full level and the pending Next is
    // dropped, so A plays on and B stays queued.
    sequencer->Pause();
    EXPECT_EQ(sequencer->state(), State::Paused);
    run(10);
    EXPECT_EQ(sequencer->state(), State::Paused);
    sequencer->Pause();
    EXPECT_TRUE(playing(A));
    EXPECT_DOUBLE_EQ(player.fadeLeft(), 0.0) << "at its full level again";
    run(10);
    EXPECT_TRUE(playing(A));
    EXPECT_EQ(queue.row(0).text, B);
}

TEST_F(Fades, WithEveryFadeOffThePlayerHearsWhatItAlwaysHeard) {
    // The same evening, without the lines and with them at 0: the same calls, no fade.
    const auto evening = [](bool linesAtZero) {
        FadesEvening e;
        auto& sequencer = e.sequencer;
        if (linesAtZero)
            e.setFades(0, 0, 0);
        e.queueUp({A, B, "TEASER", C, A});
        sequencer->Play();
        e.run(5);
        sequencer->Next();
        e.run(65);
        sequencer->Pause();
        e.run(2);
        sequencer->Pause();
        sequencer->Stop();
        sequencer->Play();
        e.run(5);
        sequencer->Next();
        e.run(30);
        sequencer->Prev();
        e.run(5);
        sequencer->Next();
        e.run(700);
        EXPECT_FALSE(e.fadeAsked());
        return e.player.calls;
    };
    const QStringList withoutLines = evening(false);
    // With the lines at 0, the player's calls must match those with no lines stored, call for
    // call; more than 100 calls show the script really ran.
    EXPECT_EQ(evening(true), withoutLines);
    EXPECT_GT(withoutLines.size(), 100);
}

TEST_F(Fades, ARestoredRunStartsItsDancesWithoutFading) {
    setFades(0, 0, 5);
    // While a run is restored, Next starts each dance at once even with a 5 s stop fade set.
    host.restoring = true;
    for (const QString& name : {A, B}) {
        queue.InsertQueueEntry(0, QueueEntry{name, 0});
        sequencer->Next();
        EXPECT_TRUE(playing(name));
    }
    EXPECT_FALSE(fadeAsked());
    host.restoring = false;
}

TEST_F(Fades, TheSettingsLinesReadBackAndBadValuesMeanOff) {
    setFades(45, 8, 3);
    // setFades writes three named lines into the settings, and storedIn reads them back as the
    // same values.
    EXPECT_EQ(settings.laterLine(QStringLiteral("MaxPlayMinutes")), "45");
    EXPECT_EQ(settings.laterLine(QStringLiteral("MaxPlayFadeSeconds")), "8");
    EXPECT_EQ(settings.laterLine(QStringLiteral("StopFadeSeconds")), "3");
    EXPECT_EQ(FadeSettings::storedIn(settings), (FadeSettings{45, 8, 3}));
    struct Case {
        const char* text;
        int minutes;
    };
    // Empty, negative, fractional or non-numeric text reads as 0, surrounding spaces are trimmed,
    // and 99999 is capped at FadeSettings::maxMinutes.
    for (const Case c : {Case{"", 0}, Case{"-3", 0}, Case{"abc", 0}, Case{" 7 ", 7},
                         Case{"99999", FadeSettings::maxMinutes}, Case{"2.5", 0}}) {
        SCOPED_TRACE(c.text);
        settings.setLaterLine(QStringLiteral("MaxPlayMinutes"), QString::fromLatin1(c.text));
        EXPECT_EQ(FadeSettings::storedIn(settings).maxPlayMinutes, c.minutes);
    }
}
