// The display through evenings played by the sequencer, wired as the program wires them: the
// sequencer's and the queue's requests reach the display, the display reads the Now Playing
// line, the queue rows and the "Played Earlier" rows, and its function keys reach the sequencer.
#include "displayfixture.h"
#include "eveningfixture.h"

#include "display/databasedisplaydances.h"
#include "display/displaysources.h"

namespace {

const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
const QString C = QStringLiteral("Cocek");

// The sequencer's requests for the display.
class DisplayingHost : public FakeHost {
public:
    void RefreshDanceHallDisplay() override { display->RefreshDanceHallDisplay(); }
    bool displayShown() const override { return display->menuChecked(); }
    void checkDisplayNotHidden() override { display->CheckDisplayNotHidden(); }
    void showDisplayProgress(int marker) override { display->setProgress(marker); }
    void showDisplayClock(const QString& text) override { display->setClockText(text); }
    void setDisplayIdleTimerHeld(bool held) override { display->setPlayedListEditing(held); }
    DanceHallDisplay* display = nullptr;
};

// The display's reading of the main window.
class MainWindowState : public FakeDisplayHost {
public:
    DisplaySource displaySource() const override {
        return displaySourceFrom(*now, *queue, *played, QStringLiteral("Ann"));
    }
    const NowPlayingModel* now = nullptr;
    const ProgramQueue* queue = nullptr;
    const PlayedEarlierModel* played = nullptr;
};

class DisplayEvening : public EveningTest {
protected:
    DisplayEvening() {
        addDance(A, 10);
        addDance(B, 10);
        addDance(C, 12);
        sequencer = std::make_unique<Sequencer>(
            PlaybackContext{
                player, queue, dances, db, settings, clock, prompter, notice, sequence, history,
                folder.path(), [](const QString&) { return true; },
                [](const QTime& t) { return t.toString(QStringLiteral("h:mm:ss AP")); }},
            played);
        sequence.display = &display;
        sequencer->start();
        state.now = &sequencer->nowPlaying();
        state.queue = &queue;
        state.played = &played;
        QObject::connect(&queue, &ProgramQueue::displayRefreshRequested, &display,
                         &DanceHallDisplay::RefreshDanceHallDisplay);
        QObject::connect(&display, &DanceHallDisplay::functionKeyPressed, &display,
                         [this](int key, Qt::KeyboardModifiers) {
                             if (key == Qt::Key_F4)
                                 sequencer->Next();
                         });
        window.onClose = [this] { display.windowClosed(); };
        display.attachWindow(&window);
        settings.displayLeft = 28800;
        display.ToggleDisplay();
    }
    const DisplayContent& shown() const { return display.content(); }
    QStringList upNext() const {
        QStringList out;
        for (const UpNextRow& r : shown().upNext)
            out << r.text;
        while (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    QStringList previously() const {
        QStringList out;
        for (const DisplayText& r : shown().previous) {
            if (!r.text.isEmpty())
                out << r.text;
        }
        return out;
    }
    bool ended() { return player.is_playing() != bassplayer::Playing; }

    DisplayingHost sequence;
    MainWindowState state;
    DatabaseDisplayDances facts{db};
    RecordingNoticeBoard mainNotice;
    FakeDisplayWindow window;
    DanceHallDisplay display{settings, clock, mainNotice, state, facts, folder.path()};
};

TEST_F(DisplayEvening, TeachingStopAndTeaserThroughAnEvening) {
    queueUp({A, "STOP", B, "TEASER", C});
    sequencer->Play();
    EXPECT_EQ(shown().currentLine, A);
    EXPECT_EQ(shown().heading, "Now Playing:");
    EXPECT_EQ(shown().byValue, "Country of " + A);
    EXPECT_EQ(upNext(), (QStringList{"v--- Teaching ---v", B, "v--- Prepare for ---v", C}));
    EXPECT_EQ(shown().upNext[0].colour, DisplayContentBuilder::kCyan);

    // A ends; the stop comes up, and the dance after it is loaded and waits.
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    ASSERT_TRUE(runUntil([&] { return sequencer->state() == Sequencer::State::Stopped; }, 10));
    EXPECT_EQ(shown().currentLine, B);
    EXPECT_EQ(previously(), QStringList{A});
    EXPECT_EQ(upNext(), (QStringList{"v--- Prepare for ---v", C}));

    // Play: B, then the teaser of C.
    sequencer->Play();
    EXPECT_EQ(shown().currentLine, B);
    ASSERT_TRUE(runUntil([&] { return ended(); }, 20));
    ASSERT_TRUE(runUntil([&] { return shown().currentLine == C; }, 20));
    EXPECT_EQ(previously(), (QStringList{B, A}));
    EXPECT_TRUE(upNext().isEmpty());
}

TEST_F(DisplayEvening, ShowMessageStaysUntilTheDanceAfterItStarts) {
    queueUp({A, "SHOW:Break", B, C});
    sequencer->Play();
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    ASSERT_TRUE(runUntil([&] { return shown().currentLine.trimmed() == "Break"; }, 3));
    EXPECT_EQ(shown().heading, "");
    EXPECT_EQ(shown().byValue, "");

    // The message's short pause passes: B is loaded behind the message and leads Up Next.
    ASSERT_TRUE(runUntil([&] { return sequencer->state() == Sequencer::State::Stopped; }, 5));
    EXPECT_EQ(shown().currentLine.trimmed(), "Break");
    EXPECT_EQ(upNext(), (QStringList{B, C}));
    EXPECT_EQ(previously(), QStringList{A});

    // F4 on the display: as in the main window, B starts.
    display.keyPressed(Qt::Key_F4, Qt::NoModifier, {});
    EXPECT_EQ(shown().currentLine, B);
    EXPECT_EQ(shown().heading, "Now Playing:");
    EXPECT_EQ(upNext(), QStringList{C});
}

TEST_F(DisplayEvening, PauseBeforeADanceShowsItOnTheBandAndFirstInUpNext) {
    queueUp({A, B});
    sequencer->Play();
    // The progress strip follows the marker, across the display's width.
    run(5);
    const int width = display.layout().width;
    EXPECT_GT(window.progress, 0);
    EXPECT_EQ(window.progress, sequencer->controls().ProgressMarker() * width / 3900);
    EXPECT_FALSE(window.clock.isEmpty());

    ASSERT_TRUE(runUntil([&] { return ended(); }));
    ASSERT_TRUE(runUntil([&] { return sequencer->nowPlaying().queuingUp(); }, 2));
    EXPECT_EQ(shown().heading, "Queuing up:");
    EXPECT_EQ(shown().currentLine, B);
    EXPECT_EQ(upNext(), QStringList{B});
    EXPECT_EQ(previously(), QStringList{A});
}

} // namespace
