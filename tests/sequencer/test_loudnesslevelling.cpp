// How the sequencer hands each dance's loudness levelling to the player.
#include "eveningfixture.h"

#include "core/loudnesssettings.h"
#include "queue/finishtimeestimator.h"

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
const DanceLoudness kMeasured{-26, -9, 2000, 9000};
} // namespace

class LoudnessLevelling : public EveningTest {
protected:
    LoudnessLevelling() {
        addDance(A, 10).loudness = kMeasured;
        addDance(B, 10);
    }
    void start() {
        startSequencer();
        sequencer->setUnmeasuredDanceListener([this](int index) { unmeasured.append(index); });
        sequencer->databaseOpened();
    }
    // Plays A and then B to the end; what the player was told.
    QStringList playBoth() {
        queueUp({A, B});
        sequencer->Play();
        EXPECT_TRUE(playing(A));
        levellingA = player.levellingFor(path(A));
        EXPECT_TRUE(runUntil([&] { return playing(B); }, 30));
        levellingB = player.levellingFor(path(B));
        EXPECT_TRUE(runUntil([&] { return sequencer->state() == Sequencer::State::Idle; }, 30));
        return player.calls;
    }

    QList<int> unmeasured;
    PlayLevelling levellingA, levellingB;
};

TEST_F(LoudnessLevelling, OnTheMeasuredDanceIsLevelledAndTheUnmeasuredOneIsSentToBeMeasured) {
    LoudnessSettings on;
    on.targetLufs = -18;
    on.skipSilence = true;
    LoudnessSettings::storeIn(settings, on);
    start();
    playBoth();
    EXPECT_EQ(levellingA, PlayLevelling::of(kMeasured, -18.0, true));
    EXPECT_DOUBLE_EQ(levellingA.gainDb, 8.0);
    EXPECT_EQ(levellingA.firstFrame, 2 * 44100);
    EXPECT_TRUE(levellingB.neutral());
    EXPECT_EQ(unmeasured, QList<int>{db.FindDance(B)});
    // The duration kept with the dance stays the file's, not the music's.
    EXPECT_DOUBLE_EQ(dance(A).durationSeconds, 10);
}

TEST_F(LoudnessLevelling, OffTheEveningRunsStepForStepAsWithoutMeasurements) {
    start();
    const QStringList measuredCalls = playBoth();
    EXPECT_TRUE(levellingA.neutral());
    EXPECT_TRUE(unmeasured.isEmpty());

    // The same evening with no measurement anywhere.
    dance(A).loudness.reset();
    player.calls.clear();
    sequencer.reset();
    start();
    EXPECT_EQ(playBoth(), measuredCalls);
}

TEST_F(LoudnessLevelling, FinishTimesLeaveOutTheSkippedSilence) {
    start();
    queueUp({A, B});
    const double whole = sequencer->finishTime().remainingSeconds();
    LoudnessSettings skip;
    skip.skipSilence = true;
    LoudnessSettings::storeIn(settings, skip);
    // A's music is 7 of its 10 seconds.
    EXPECT_NEAR(whole - sequencer->finishTime().remainingSeconds(), 3.0, 1e-9);
}
