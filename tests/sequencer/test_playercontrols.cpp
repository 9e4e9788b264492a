// The tempo and volume controls, the pause-time box, the progress bar and the time displays.
#include "eveningfixture.h"

#include "audio/playerrules.h"
#include "queue/clocktexts.h"

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
} // namespace

// Fixture with A at 200 s and B at 180 s and a started sequencer; the accessors reach the
// sequencer's control, key and time models.
class Controls : public EveningTest {
protected:
    Controls() {
        addDance(A, 200);
        addDance(B, 180);
        startSequencer();
    }
    PlayerControlsModel& model() { return sequencer->controls(); }
    TempoVolumeControls& keys() { return sequencer->tempoVolume(); }
    TimeDisplayModel& times() { return sequencer->times(); }
    // ASSERT_TRUE inside a void helper only returns from the helper, so a failure here does not
    // stop the calling test.
    void playA() {
        queueUp({A});
        sequencer->Play();
        ASSERT_TRUE(playing(A));
    }
};

// One case for both key suites: the slider is set to from, key is called through the member
// pointer, and the slider must then read to.
struct KeyCase {
    int from;
    void (TempoVolumeControls::*key)();
    int to;
};

class TempoKeys : public Controls, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TempoKeys, StepAndStopAtTheEnds) {
    keys().tempoSliderChanged(GetParam().from);
    (keys().*GetParam().key)();
    EXPECT_EQ(model().tempoSlider(), GetParam().to);
}

// Tempo keys move the slider by 5 and clamp it to -99..100: 97 goes to 100, 94 to 99, and -94 and
// -96 both go to -99.
INSTANTIATE_TEST_SUITE_P(Keys, TempoKeys,
                         ::testing::Values(KeyCase{97, &TempoVolumeControls::SpeedUp, 100},
                                           KeyCase{94, &TempoVolumeControls::SpeedUp, 99},
                                           KeyCase{0, &TempoVolumeControls::SpeedUp, 5},
                                           KeyCase{-96, &TempoVolumeControls::SlowDown, -99},
                                           KeyCase{-94, &TempoVolumeControls::SlowDown, -99},
                                           KeyCase{10, &TempoVolumeControls::SlowDown, 5}));

class VolumeKeys : public Controls, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(VolumeKeys, StepAndStopAtTheEnds) {
    keys().volumeSliderChanged(GetParam().from);
    (keys().*GetParam().key)();
    EXPECT_EQ(model().volumeSlider(), GetParam().to);
}

// Volume keys move the slider by 500 and clamp it to -4000..0: -400 raised goes to 0, and -3600
// lowered goes to -4000.
INSTANTIATE_TEST_SUITE_P(Keys, VolumeKeys,
                         ::testing::Values(KeyCase{-700, &TempoVolumeControls::RaiseVolume, -200},
                                           KeyCase{-400, &TempoVolumeControls::RaiseVolume, 0},
                                           KeyCase{-500, &TempoVolumeControls::RaiseVolume, 0},
                                           KeyCase{-3600, &TempoVolumeControls::LowerVolume, -4000},
                                           KeyCase{-3499, &TempoVolumeControls::LowerVolume, -3999},
                                           KeyCase{-1000, &TempoVolumeControls::LowerVolume,
                                                   -1500}));

// Slider 10 shows "2" and sets the factor 1.02, so the display is slider / 5 and the factor is 1 +
// slider / 500. The player plays 1.02 as (1.02 - 1) x 150 = 3 %. The dance keeps 1.0 until
// SaveThisTempo.
TEST_F(Controls, TempoSliderSetsThePlayerAndSaveThisTempoKeepsIt) {
    playA();
    keys().tempoSliderChanged(10);
    EXPECT_EQ(model().speedDisplay(), "2");
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.02);
    EXPECT_NEAR(PlayerRules::tempoPercent(player.tempoFactor()), 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(dance(A).speedFactor, 1.0) << "not stored until saved";
    keys().SaveThisTempo();
    EXPECT_DOUBLE_EQ(dance(A).speedFactor, 1.02);

    keys().tempoSliderChanged(-11);
    EXPECT_EQ(model().speedDisplay(), "-2.2");
    keys().ResetTempo();
    EXPECT_EQ(model().tempoSlider(), 0);
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.0);
}

TEST_F(Controls, TempoSurvivesARestartOfTheSameDanceButNotTheNextDance) {
    dance(B).speedFactor = 1.04;
    queueUp({A, B});
    sequencer->Play();
    keys().tempoSliderChanged(20);
    sequencer->Stop();
    sequencer->Play();
    EXPECT_TRUE(playing(A));
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.04) << "the slider's tempo, reapplied";
    sequencer->Next();
    EXPECT_TRUE(playing(B));
    EXPECT_EQ(model().tempoSlider(), 20);
    EXPECT_EQ(model().speedDisplay(), "4");
}

// The volume slider is written into the playing dance's volumeAdjust at once; the other dance
// keeps 0.
TEST_F(Controls, VolumeSliderIsKeptAsTheDancesVolume) {
    playA();
    keys().volumeSliderChanged(-1200);
    EXPECT_EQ(player.volumeLevel(), PlayerRules::volumeLevel(-1200));
    EXPECT_EQ(dance(A).volumeAdjust, -1200);
    EXPECT_EQ(dance(B).volumeAdjust, 0);
}

// typed is what the pause box receives; shown is the text it ends up holding, which is also what
// settings keep for Database1.
struct PauseCase {
    const char* typed;
    const char* shown;
    double seconds;
};

class PauseBox : public Controls, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseBox, TypingRules) {
    sequencer->pauseBox().textEdited(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(model().pauseText(), GetParam().shown);
    EXPECT_DOUBLE_EQ(model().pauseSeconds(), GetParam().seconds);
    EXPECT_EQ(settings.pauseSeconds[Database1], GetParam().shown);
}

// "0" is raised to ".001" and "75" is capped at "50"; "3.", "abc" and "-2" all fall back to "1".
INSTANTIATE_TEST_SUITE_P(Texts, PauseBox,
                         ::testing::Values(PauseCase{"0", ".001", 0.001}, PauseCase{"75", "50", 50},
                                           PauseCase{"3.", "1", 1}, PauseCase{"abc", "1", 1},
                                           PauseCase{"-2", "1", 1}, PauseCase{"7", "7", 7},
                                           PauseCase{"2.5", "2.5", 2.5},
                                           PauseCase{"10", "10", 10}));

// An empty box stays empty while it is being edited; only editingFinished puts "1" in it and in
// the settings.
TEST_F(Controls, EmptiedPauseBoxBecomesOneOnLeaving) {
    sequencer->pauseBox().textEdited(QString());
    EXPECT_EQ(model().pauseText(), "");
    sequencer->pauseBox().editingFinished();
    EXPECT_EQ(model().pauseText(), "1");
    EXPECT_EQ(settings.pauseSeconds[Database1], "1");
}

// The 2 s typed while A plays sets the pause between A and B: B starts exactly 2000 ms after it is
// queued up.
TEST_F(Controls, NewPauseTimesTheNextPause) {
    queueUp({A, B});
    sequencer->Play();
    sequencer->pauseBox().textEdited(QStringLiteral("2"));
    player.finish();
    ASSERT_TRUE(runUntil([&] { return sequencer->nowPlaying().queuingUp(); }, 2));
    const QDateTime queued = clock.now();
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 5));
    EXPECT_EQ(queued.msecsTo(clock.now()), 2000);
}

// At 100 s of 200 the marker is (3900 x 100 + 3900) / 201 = 393900 / 201 = 1959 in integer
// division.
TEST_F(Controls, MarkerAndTimesFollowTheDance) {
    playA();
    player.setPosition(100);
    run(0.1);
    EXPECT_EQ(model().ProgressMarker(), 1959); // (3900 x 100 + 3900) / 201
    EXPECT_EQ(times().elapsedText(), "1:40");
    EXPECT_EQ(times().totalText(), "3:20");
}

// Four seconds before A ends, the total display switches to the 5 s pause, and the elapsed display
// then counts 4, 3, 2 in whole seconds. The green marker stays below three fifths of 3900.
TEST_F(Controls, CountdownRunsInWholeSecondsAfterTheDance) {
    queueUp({A, B});
    sequencer->Play();
    player.setPosition(196);
    ASSERT_TRUE(runUntil([&] { return times().totalText() == "5"; }, 5));
    QStringList seen;
    for (int i = 0; i < 30; ++i) {
        run(0.1);
        if (seen.isEmpty() || seen.last() != times().elapsedText())
            seen.append(times().elapsedText());
        EXPECT_EQ(times().totalText(), "5");
    }
    EXPECT_EQ(seen, QStringList({"4", "3", "2"}));
    EXPECT_LT(model().ProgressMarker(), 3900 * 3 / 5);
    EXPECT_TRUE(model().markerGreen());
}

// B is queued 2 s into the countdown after the last dance; it must start within 6.2 s of that
// dance's end, not a full pause after it was queued.
TEST_F(Controls, DanceQueuedDuringTheLastCountdownStartsWhenItEnds) {
    queueUp({A});
    sequencer->Play();
    player.finish();
    const QDateTime ended = clock.now();
    run(2);
    queueUp({B});
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 10));
    EXPECT_LE(ended.msecsTo(clock.now()), 6200) << "not a whole pause after queuing";
}

// Once the countdown is over, a newly queued dance starts within about a second, here at most 2100
// ms.
TEST_F(Controls, DanceQueuedAfterTheLastCountdownStartsAfterASecond) {
    queueUp({A});
    sequencer->Play();
    player.finish();
    run(10);
    queueUp({B});
    const QDateTime queued = clock.now();
    ASSERT_TRUE(runUntil([&] { return playing(B); }, 5));
    EXPECT_LE(queued.msecsTo(clock.now()), 2100);
}

// A click at 1950 of 3900 seeks to half of A's 200 s. A back step from 5 s stops at 0, and near
// the end a forward step leaves the position where it was. Seeking still works while paused.
TEST_F(Controls, ClickAndArrowsSeek) {
    playA();
    sequencer->progress().clickAt(1950);
    EXPECT_DOUBLE_EQ(player.dance_position(), 100);
    run(0.1);
    sequencer->progress().step(+1);
    EXPECT_NEAR(player.dance_position(), 115.5, 0.1);

    player.setPosition(5);
    run(0.1);
    sequencer->progress().step(-1);
    EXPECT_DOUBLE_EQ(player.dance_position(), 0);

    player.setPosition(190);
    run(0.1);
    sequencer->progress().step(+1);
    EXPECT_NEAR(player.dance_position(), 190.1, 0.01) << "no step past the end";

    sequencer->Stop();
    const double stopped = player.dance_position();
    sequencer->Pause(); // Un- Pause
    sequencer->Pause();
    ASSERT_TRUE(model().unPauseShown());
    sequencer->progress().step(-1);
    EXPECT_LT(player.dance_position(), stopped) << "seeking works while paused";
}

// longText is the clock text handed to ClockTexts::from, together with its QTime; shown, amPm and
// display are the three texts expected back.
struct ClockCase {
    const char* longText;
    QTime time;
    const char* shown;
    const char* amPm;
    const char* display;
};

class Clocks : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clocks, CurrentTimeAndDisplayClock) {
    const ClockCase c = GetParam();
    const ClockTexts t = ClockTexts::from(QString::fromLatin1(c.longText), c.time);
    EXPECT_EQ(t.time, c.shown);
    EXPECT_EQ(t.amPm, c.amPm);
    EXPECT_EQ(t.display, c.display);
}

// The 12-hour and 24-hour forms of 21:05:33 give the same "9:05" and "PM", and hour 0 reads as
// 12:15 AM.
INSTANTIATE_TEST_SUITE_P(
    Texts, Clocks,
    ::testing::Values(ClockCase{"9:05:33 PM", QTime(21, 5, 33), "9:05", "PM", "9:05pm"},
                      ClockCase{"0:15:00", QTime(0, 15), "12:15", "AM", "12:15a"},
                      ClockCase{"12:15:00", QTime(12, 15), "12:15", "PM", "12:15p"},
                      ClockCase{"21:05:33", QTime(21, 5, 33), "9:05", "PM", "9:05p"}));

// A is set to 180 s. A, STOP and B come to 370 s, that is 180 + 5 twice, so STOP adds no time.
// 19:30 + 370 s = 19:36:10. C, stored at 1.2, counts as 180 / 1.3.
TEST_F(Controls, FinishTimeAddsEveryQueuedDanceWithItsPause) {
    const QString C = QStringLiteral("Cocek");
    addDance(C, 180, 1.2);
    dance(A).durationSeconds = 180;
    queueUp({A, "STOP", B});
    EXPECT_DOUBLE_EQ(sequencer->finishTime().remainingSeconds(), 370);
    sequencer->finishTime().UpdateFinishTime();
    EXPECT_EQ(times().currentTime(), "7:30");
    EXPECT_EQ(times().currentAmPm(), "PM");
    EXPECT_EQ(times().programFinish(), "7:36"); // 19:36:10

    queueUp({A, B, "cd track 3", C});
    EXPECT_NEAR(sequencer->finishTime().remainingSeconds(), 370 + 185 + 180 / 1.3 + 5, 1e-9);
}

// The estimates use the rate the player really plays a speed at: (f - 1) x 150 % faster, so a
// dance stored at 1.2 lasts duration / 1.3; a stored speed the start corrects counts corrected.
TEST_F(Controls, FinishTimeCountsEachDanceAtTheRateThePlayerPlaysIt) {
    // Stored 0.75 starts at 100 % and counts as 180 s; stored 1.25 starts at 1.2 and counts as 180
    // / 1.3.
    const struct {
        double stored;
        double seconds; // of a 180-second dance
    } cases[] = {
        {1.0, 180},        {1.2, 180 / 1.3}, {1.1, 180 / 1.15},
        {0.9, 180 / 0.85}, {0.75, 180}, // starts at 100 %
        {1.25, 180 / 1.3},              // starts at 1.2
    };
    // A pause of 0.001 s keeps each case's total close to the dance's own time; databaseOpened
    // reads the new setting.
    settings.pauseSeconds[Database1] = QStringLiteral("0.001");
    sequencer->databaseOpened();
    for (const auto& c : cases) {
        dance(B).speedFactor = c.stored;
        queueUp({B});
        EXPECT_NEAR(sequencer->finishTime().remainingSeconds(), c.seconds + 0.001, 1e-9)
            << c.stored;
    }
    // 180 s at 1.2 plus the pause: the Program Finish and the row's "Dance ends at".
    settings.pauseSeconds[Database1] = QStringLiteral("5");
    sequencer->databaseOpened();
    dance(B).speedFactor = 1.2;
    queueUp({B});
    sequencer->finishTime().UpdateFinishTime();
    EXPECT_EQ(times().programFinish(), "7:32"); // 19:30 + 143.5 s
    // 180 / 1.3 + 5 = 143.46 s after 19:30:00 gives 19:32:23.
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(0), " Dance ends at: 7:32:23 PM ");
}

// 200 - 80 = 120 s of A remain; slider 100 is factor 1.2, played at 1.3, so 120 / 1.3 = 92.3 s.
// Row 0 has no end time while nothing is queued.
TEST_F(Controls, TheRestOfTheDanceNowPlayingCountsAtItsTempo) {
    playA();
    player.setPosition(80);
    keys().tempoSliderChanged(100); // 1.2
    EXPECT_NEAR(sequencer->finishTime().remainingSeconds(), 120 / 1.3, 1e-9);
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(0), "");
    queueUp({B});
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(0), " Dance ends at: 7:34:37 PM ")
        << "19:30 + 92.3 s of A + 180 s of B + 5 s";
}

// 31 dances fill the queue and put 2 in the overflow; the estimate still counts all 31 at 180 + 5
// s.
TEST_F(Controls, FinishTimeCountsTheOverflowAndTheRestOfTheDance) {
    QStringList many;
    for (int i = 0; i < 31; ++i)
        many.append(B);
    queueUp(many);
    ASSERT_EQ(queue.overflow().size(), 2);
    EXPECT_DOUBLE_EQ(sequencer->finishTime().remainingSeconds(), 31 * 185);

    queueUp({B});
    sequencer->Play();
    player.setPosition(80);
    // 180 - 80 = 100: only the rest of the dance now playing counts, with no pause after it.
    EXPECT_DOUBLE_EQ(sequencer->finishTime().remainingSeconds(), 100);
}

// Row 0 ends 185 s after 19:30 (180 + 5). The TEASER row ends 7 s later, and B's row 185 s after
// that. Row 3 is past the queue's end, so it is empty. A's new duration, set after queuing, is
// used.
TEST_F(Controls, QueueRowsTellWhenTheirDanceEnds) {
    queueUp({A, "TEASER", B});
    dance(A).durationSeconds = 180;
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(0), " Dance ends at: 7:33:05 PM ");
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(1), " Dance ends at: 7:33:12 PM ");
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(2), " Dance ends at: 7:36:17 PM ");
    EXPECT_EQ(sequencer->finishTime().rowEndTooltip(3), "");
}
