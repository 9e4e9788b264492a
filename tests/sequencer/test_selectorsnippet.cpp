// The Selector's preview of a dance, played through the evening's player.
#include "eveningfixture.h"

#include "core/loudnesssettings.h"
#include "queue/dancelevelling.h"
#include "queue/selectorsnippet.h"

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
} // namespace

// Builds an evening of two dances before each test; B is stored with tempo 1.25 and volume -4,
// which the first test expects the snippet to hand to the player.
class Snippet : public EveningTest {
protected:
    Snippet() {
        addDance(A, 10);
        addDance(B, 20, 1.25, -4);
        startSequencer();
        // The snippet is made after startSequencer() because it takes the sequencer by reference;
        // built earlier, it would dereference an empty pointer.
        snippet = std::make_unique<SelectorSnippet>(player, *sequencer);
    }
    // The player's calls without the tone settings it reapplies to every file it opens.
    QStringList calls() const {
        // Filtering keeps the expected call lists independent of how many tone updates the player
        // reapplies.
        QStringList out;
        for (const QString& call : player.calls) {
            if (!call.startsWith(QLatin1String("UpdateFX")))
                out << call;
        }
        return out;
    }
    std::unique_ptr<SelectorSnippet> snippet;
};

TEST_F(Snippet, PlaysTheDanceAsStoredAndGivesTheEveningsFileBackOnRelease) {
    queueUp({A});
    sequencer->Play();
    sequencer->Stop();
    ASSERT_EQ(player.get_file_name(), path(A));
    host.infoShown = QStringLiteral("Now Playing information");
    // Cleared so that only the snippet's own calls are compared below.
    player.calls.clear();

    snippet->play(dance(B));
    // The expected order: open the file, set the stored volume, set the stored tempo, and only
    // then start playing.
    EXPECT_EQ(calls(), QStringList({playerOpens(B), QStringLiteral("dance_volume -4"),
                                    QStringLiteral("dance_tempo 1.25"), QStringLiteral("play")}));
    EXPECT_TRUE(playing(B));
    player.calls.clear();

    snippet->end();
    ASSERT_FALSE(player.calls.isEmpty());
    // Read from the unfiltered list, so the stop must come before everything else, tone updates
    // included.
    EXPECT_EQ(player.calls.first(), QStringLiteral("stopdance false"));
    // The evening's file is opened again but not played, so the evening can resume from where it
    // stopped.
    EXPECT_EQ(calls().last(), playerOpens(A));
    EXPECT_FALSE(calls().contains(QStringLiteral("play")));
    EXPECT_EQ(player.get_file_name(), path(A));
    EXPECT_EQ(player.is_playing(), bassplayer::Stopped);
    EXPECT_TRUE(host.infoShown.isEmpty()) << "the dance information goes with the snippet";

    // A second release has no snippet to end.
    player.calls.clear();
    snippet->end();
    EXPECT_TRUE(player.calls.isEmpty());
}

// An end() with no snippet playing must not touch a dance the evening is playing.
TEST_F(Snippet, AReleaseWithoutASnippetLeavesThePlayingDanceAlone) {
    queueUp({A});
    sequencer->Play();
    player.calls.clear();
    snippet->end();
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_TRUE(playing(A));
}

TEST_F(Snippet, ThePlayerIsBusyWhileTheEveningPlaysOrIsAboutToStart) {
    EXPECT_FALSE(snippet->playerBusy()) << "before the evening";
    queueUp({A, B});
    sequencer->Play();
    EXPECT_TRUE(snippet->playerBusy()) << "while a dance plays";
    // A lasts 10 s, so within 20 s the sequencer reaches the pause before B.
    ASSERT_TRUE(runUntil([&] { return sequencer->state() == Sequencer::State::QueuingUp; }, 20));
    EXPECT_TRUE(snippet->playerBusy()) << "in the pause before the next dance";
    sequencer->Stop();
    EXPECT_FALSE(snippet->playerBusy()) << "stopped";
    snippet->play(dance(B));
    EXPECT_TRUE(snippet->playerBusy()) << "while a snippet plays";
}

// Worked case: a target of -18 with A measured at -24 gives a gain of -18 - (-24) = +6 dB, and B
// at -12 gives -6 dB.
TEST_F(Snippet, ASnippetIsLevelledLikeItsDanceAndTheEveningsFileKeepsItsOwnLevelling) {
    // A measured 6 LU under the target, B 6 LU over it.
    db[db.FindDance(A)].loudness = DanceLoudness{-24, -10, 0, 10000};
    db[db.FindDance(B)].loudness = DanceLoudness{-12, -2, 0, 20000};
    LoudnessSettings::storeIn(settings, LoudnessSettings{-18.0, false});
    // The snippet levels through this callback, which reads the stored settings at each call; that
    // is why storing new settings below changes the next snippet.
    snippet->setLevelling([this](const DanceRecord& d) { return danceLevelling(settings, d); });
    queueUp({A});
    sequencer->Play();
    sequencer->Stop();
    ASSERT_NEAR(player.levellingFor(path(A)).gainDb, 6.0, 1e-9);

    snippet->play(dance(B));
    EXPECT_NEAR(player.levellingFor(path(B)).gainDb, -6.0, 1e-9);

    snippet->end();
    EXPECT_EQ(player.get_file_name(), path(A));
    EXPECT_NEAR(player.levellingFor(path(A)).gainDb, 6.0, 1e-9)
        << "the evening's dance opens again at its own level";

    // Switched off, the snippet plays as stored.
    LoudnessSettings::storeIn(settings, LoudnessSettings{});
    snippet->play(dance(B));
    EXPECT_TRUE(player.levellingFor(path(B)).neutral());
    snippet->end();
}
