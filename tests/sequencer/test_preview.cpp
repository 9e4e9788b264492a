// Listening in the headphones while the hall dances: the preview player on a device of its own,
// the Selector's snippet routed to it, and the queue dance it takes.
#include "eveningfixture.h"

#include "queue/previewoutput.h"
#include "queue/queuepreview.h"
#include "queue/selectorsnippet.h"

#include <QSignalSpy>

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
const QString C = QStringLiteral("Cimpoi");
const QString Headphones = QStringLiteral("USB headphones");
} // namespace

// Fixture with A at 100 s, B at 20 s with tempo 1.25 and volume -4, and C at 30 s. The snippet is
// built on the evening's player and the sequencer.
class Preview : public EveningTest {
protected:
    Preview() {
        addDance(A, 100);
        addDance(B, 20, 1.25, -4);
        addDance(C, 30);
        // A snippet's release gives the evening's player its earlier (here: no) file back.
        player.throwOn = QStringLiteral("no file throws");
        startSequencer();
        snippet = std::make_unique<SelectorSnippet>(player, *sequencer);
    }

    // Every player the preview opens is a fake of its own, kept here to be looked at.
    std::unique_ptr<bassplayer> openPreviewPlayer(const QString& device) {
        // Records every device asked for. With deviceOpens false it returns null, as a device that
        // fails to open would. Each player it opens knows the three durations, and headphones
        // points at the latest, which the PreviewOutput owns.
        devicesOpened << device;
        if (!deviceOpens)
            return nullptr;
        auto p = std::make_unique<FakePlayer>();
        p->setDuration(path(A), 100);
        p->setDuration(path(B), 20);
        p->setDuration(path(C), 30);
        headphones = p.get();
        return p;
    }
    std::unique_ptr<PreviewOutput> makePreview() {
        // The PreviewOutput opens every player through openPreviewPlayer, so the test sees which
        // devices were asked for.
        return std::make_unique<PreviewOutput>(
            [this](const QString& device) { return openPreviewPlayer(device); });
    }
    // The evening's player calls, without the tone settings it reapplies to every file.
    QStringList hallCalls() const {
        QStringList out;
        for (const QString& call : player.calls) {
            if (!call.startsWith(QLatin1String("UpdateFX")))
                out << call;
        }
        return out;
    }
    // True only when a headphone player exists, has the named dance's file and reports Playing.
    bool headphonesPlay(const QString& name) const {
        return headphones && headphones->get_file_name() == path(name) &&
               headphones->is_playing() == bassplayer::Playing;
    }

    std::unique_ptr<SelectorSnippet> snippet;
    FakePlayer* headphones = nullptr;
    QStringList devicesOpened;
    bool deviceOpens = true;
};

// With the device open the snippet does not need the hall player. B's stored tempo and volume
// reach the headphones, ending the snippet clears the dance information, and the hall player gets
// no calls apart from UpdateFX and keeps its position.
TEST_F(Preview, WithADeviceTheSnippetPlaysInTheHeadphonesAndTheHallDancePlaysOn) {
    auto preview = makePreview();
    ASSERT_TRUE(preview->setDevice(Headphones));
    snippet->setPreview(preview.get());
    queueUp({A});
    sequencer->Play();
    ASSERT_TRUE(playing(A));
    run(5);
    const double hallPosition = player.dance_position();
    player.calls.clear();

    EXPECT_FALSE(snippet->playerBusy()) << "the headphones are free while the hall dances";
    snippet->play(dance(B));
    EXPECT_TRUE(headphonesPlay(B));
    EXPECT_EQ(headphones->tempoFactor(), 1.25);
    EXPECT_EQ(headphones->calls.filter(QStringLiteral("dance_volume")).last(),
              QStringLiteral("dance_volume -4"));
    EXPECT_EQ(preview->playingDance(), B);
    host.infoShown = QStringLiteral("dance information");

    snippet->end();
    EXPECT_FALSE(preview->playing());
    EXPECT_TRUE(host.infoShown.isEmpty()) << "the dance information goes with the snippet";
    EXPECT_TRUE(hallCalls().isEmpty()) << hallCalls().join(u'|').toStdString();
    EXPECT_TRUE(playing(A));
    EXPECT_DOUBLE_EQ(player.dance_position(), hallPosition);
    EXPECT_EQ(devicesOpened, QStringList{Headphones});
}

// An empty device name and a device that fails to open behave alike: the snippet counts the player
// as busy while the hall dances, uses it once stopped, and leaves A loaded and stopped afterwards.
// No headphone player is ever created.
TEST_F(Preview, WithoutADeviceTheSnippetRulesStayAsTheyWere) {
    // No device chosen, and a chosen device that does not open: both leave today's rules.
    auto none = makePreview();
    none->setDevice(QString());
    auto failed = makePreview();
    deviceOpens = false;
    QSignalSpy unavailable(failed.get(), &PreviewOutput::deviceUnavailable);
    EXPECT_FALSE(failed->setDevice(Headphones));
    EXPECT_EQ(unavailable.count(), 1);
    for (PreviewOutput* preview : {none.get(), failed.get()}) {
        SCOPED_TRACE(preview->deviceName().toStdString());
        snippet->setPreview(preview);
        player.calls.clear();
        queueUp({A});
        sequencer->Play();
        EXPECT_TRUE(snippet->playerBusy()) << "while the hall dances";
        sequencer->Stop();
        EXPECT_FALSE(snippet->playerBusy());
        player.calls.clear();
        snippet->play(dance(B));
        EXPECT_EQ(hallCalls(),
                  QStringList({playerOpens(B), QStringLiteral("dance_volume -4"),
                               QStringLiteral("dance_tempo 1.25"), QStringLiteral("play")}));
        snippet->end();
        EXPECT_EQ(player.get_file_name(), path(A));
        EXPECT_EQ(player.is_playing(), bassplayer::Stopped);
    }
    EXPECT_EQ(headphones, nullptr);
}

// check() raises deviceUnavailable only once the device is lost. It then stops the preview but
// keeps the device name, and the next explicit play opens the device again, as devicesOpened
// shows.
TEST_F(Preview, TheDeviceGoingStopsThePreviewAndTheNextPreviewOpensItAgain) {
    auto preview = makePreview();
    preview->setDevice(Headphones);
    snippet->setPreview(preview.get());
    QSignalSpy unavailable(preview.get(), &PreviewOutput::deviceUnavailable);
    preview->play(dance(C));
    ASSERT_TRUE(headphonesPlay(C));

    preview->check();
    EXPECT_EQ(unavailable.count(), 0) << "a device still there is kept";
    headphones->loseDevice();
    preview->check();
    EXPECT_EQ(unavailable.count(), 1);
    EXPECT_FALSE(preview->available());
    EXPECT_FALSE(preview->playing());
    EXPECT_EQ(preview->deviceName(), Headphones) << "the choice stays for when it comes back";

    // Gone, the snippet falls back to the evening's player rules.
    EXPECT_FALSE(snippet->playerBusy());
    player.calls.clear();
    snippet->play(dance(B));
    EXPECT_TRUE(playing(B));
    snippet->end();

    EXPECT_TRUE(preview->play(dance(A))) << "an explicit preview tries the device again";
    EXPECT_TRUE(headphonesPlay(A));
    EXPECT_EQ(devicesOpened, QStringList({Headphones, Headphones}));

    // Gone while nothing played: found out at the next preview, not blamed on the file.
    preview->stop();
    headphones->loseDevice();
    headphones->setReopenDeviceResult(false);
    EXPECT_FALSE(preview->play(dance(B)));
    EXPECT_EQ(unavailable.count(), 2);
    EXPECT_FALSE(preview->available());
    // And back again by then: the preview plays.
    preview->play(dance(A));
    headphones->loseDevice();
    preview->stop();
    EXPECT_TRUE(preview->play(dance(B)));
    EXPECT_TRUE(headphonesPlay(B));
}

// The levelling callback chooses per dance: B gets -7.5 dB starting at frame 44100, and C gets a
// neutral PlayLevelling. Opening C clears B's levelling on the headphone player.
TEST_F(Preview, TheHeadphonesHearTheDanceLevelledAsTheHallWould) {
    auto preview = makePreview();
    preview->setDevice(Headphones);
    PlayLevelling levelled;
    levelled.gainDb = -7.5;
    levelled.firstFrame = 44100;
    preview->setLevelling(
        [&](const DanceRecord& d) { return d.displayName == B ? levelled : PlayLevelling{}; });
    preview->play(dance(B));
    EXPECT_EQ(headphones->levellingFor(path(B)), levelled);
    preview->play(dance(C));
    EXPECT_TRUE(headphones->levellingFor(path(C)).neutral());
    EXPECT_TRUE(headphones->levellingFor(path(B)).neutral()) << "only the dance now open";
}

// Stop closes the channel, and play plus stop give at least two stateChanged signals. A file whose
// duration is -1 fails to play and leaves no dance named. An empty device makes the preview
// unavailable, and the hall player is never asked for a dance_name.
TEST_F(Preview, StopAndADanceThatDoesNotOpen) {
    player.calls.clear();
    auto preview = makePreview();
    preview->setDevice(Headphones);
    QSignalSpy changed(preview.get(), &PreviewOutput::stateChanged);
    preview->play(dance(A));
    ASSERT_TRUE(headphonesPlay(A));
    preview->stop();
    EXPECT_FALSE(preview->playing());
    EXPECT_FALSE(headphones->channelOpen()) << "the file is let go";
    EXPECT_GE(changed.count(), 2);

    DanceRecord missingFile = dance(A);
    missingFile.fileName = QStringLiteral("gone.mp3");
    headphones->setDuration(QStringLiteral("/music/gone.mp3"), -1);
    EXPECT_FALSE(preview->play(missingFile));
    EXPECT_FALSE(preview->playing());
    EXPECT_TRUE(preview->playingDance().isEmpty());

    // Choosing "no device" lets the player go.
    preview->play(dance(A));
    preview->setDevice(QString());
    EXPECT_FALSE(preview->available());
    EXPECT_FALSE(preview->play(dance(A)));
    EXPECT_EQ(player.calls.filter(QStringLiteral("dance_name")).size(), 0);
}

// danceToPreview picks the first marked row that is a dance, otherwise the first dance. Show
// entries and names not in the database are passed over, and it returns -1 when no dance is left.
TEST_F(Preview, TheQueueOffersItsFirstMarkedDanceElseTheNextOne) {
    const QString show = QStringLiteral("SHOW:Interval");
    const QString unknown = QStringLiteral("Not in the database");
    struct Case {
        const char* what;
        QStringList rows;
        QList<int> marked;
        QString expected; // empty: nothing to preview
    };
    const Case cases[] = {
        {"the next dance", {A, B, C}, {}, A},
        {"a marked dance", {A, B, C}, {2}, C},
        {"the first of several marked", {A, B, C}, {1, 2}, B},
        {"specials passed over", {show, unknown, B}, {}, B},
        {"a marked special counts as none", {A, show, C}, {1}, A},
        {"no dance at all", {show, unknown}, {}, QString()},
        {"an empty queue", {}, {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        queue.clear();
        queueUp(c.rows);
        for (int r : c.marked)
            queue.MarkEntry(r, false);
        // The result is an index into db, checked by display name.
        const int index = QueuePreview::danceToPreview(queue, db);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(index, -1);
        } else {
            ASSERT_GE(index, 0);
            EXPECT_EQ(db[index].displayName, c.expected);
        }
    }
}
