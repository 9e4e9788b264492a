// The player's widgets render their models, are reachable by name, and pass input on.
#include "eveningfixture.h"

#include "queue/holder.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentrydrag.h"
#include "recordingnoticeboard.h"
#include "ui/player/nowplayingpanel.h"
#include "ui/player/playedearlierhistory.h"
#include "ui/player/playedearlierpanel.h"
#include "ui/player/playercontrolsbuttons.h"
#include "ui/player/playercontrolspanel.h"
#include "ui/player/playercontrolsprogressbar.h"
#include "ui/player/playercontrolsrowtips.h"
#include "ui/player/playercontrolssliders.h"
#include "ui/player/playercontrolstimes.h"
#include "ui/queue/queueprogrampanel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolTip>

namespace {
const QString A = QStringLiteral("Alunelul");
const QString B = QStringLiteral("Bavno Oro");
} // namespace

// Fixture for the player widgets: each test starts with an evening holding A at 200 seconds and B
// at 180, and with the sequencer already started, so a widget can be built on *sequencer at once.
class PlayerWidgets : public EveningTest {
protected:
    PlayerWidgets() {
        addDance(A, 200);
        addDance(B, 180);
        startSequencer();
    }
    // Reads the name a screen reader would announce. The interface is used without a null check,
    // so w must be a live widget.
    static QString accessibleName(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    static QString accessibleDescription(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
};

TEST_F(PlayerWidgets, TimeLabelsAreNamedByTheirTextAndDescribedByTheirMeaning) {
    PlayerControlsPanel panel(*sequencer);
    NowPlayingPanel now(*sequencer);
    queueUp({A});
    sequencer->Play();
    // Starting at 100 seconds and running one more second gives 101 seconds, so the elapsed label
    // must read 1:41 in its text and in its accessible name.
    player.setPosition(100);
    run(1);
    QLabel* elapsed = panel.times()->elapsedLabel();
    EXPECT_EQ(elapsed->text(), "1:41");
    EXPECT_EQ(accessibleName(elapsed), "1:41");
    EXPECT_EQ(accessibleDescription(elapsed), "Elapsed");
    EXPECT_EQ(accessibleDescription(panel.times()->totalLabel()), "Total");
    EXPECT_EQ(accessibleDescription(panel.times()->currentTimeLabel()), "Current Time");
    EXPECT_EQ(accessibleDescription(panel.times()->programFinishLabel()), "Program Finish");
    EXPECT_EQ(accessibleName(now.textLabel()), A);
    EXPECT_EQ(accessibleDescription(now.textLabel()), "Now Playing");
    EXPECT_EQ(now.headingLabel()->text(), "Now Playing:");
    // The progress bar takes its value from the sequencer's progress marker and keeps no position
    // of its own.
    EXPECT_EQ(panel.progressBar()->value(), sequencer->controls().ProgressMarker());
}

TEST_F(PlayerWidgets, ButtonsFollowTheEveningAndShiftClickDelaysTheStart) {
    PlayerControlsButtons buttons(*sequencer);
    queueUp({A, B});
    QTest::mouseClick(buttons.playButton(), Qt::LeftButton);
    EXPECT_TRUE(playing(A));
    // After Stop, the pause button offers to resume, both in its text and in its accessible name,
    // and the stopped label is shown.
    QTest::mouseClick(buttons.stopButton(), Qt::LeftButton);
    EXPECT_EQ(buttons.pauseButton()->text(), "Un- Pause");
    EXPECT_EQ(accessibleName(buttons.pauseButton()), "Un- Pause");
    EXPECT_FALSE(buttons.stoppedLabel()->isHidden());
    // With Shift held, Play enters DelayedStart instead of playing, and the play button is
    // disabled while in that state.
    QTest::mouseClick(buttons.playButton(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(sequencer->state(), Sequencer::State::DelayedStart);
    EXPECT_FALSE(buttons.playButton()->isEnabled());
    EXPECT_EQ(buttons.clockFaceButton()->toolTip(),
              " Click clockface to start dance after a delay ");
}

TEST_F(PlayerWidgets, SlidersAndPauseBoxPassInputOn) {
    PlayerControlsPanel panel(*sequencer);
    queueUp({A});
    sequencer->Play();
    // A tempo slider value of 10 reads "2" on the display and gives a tempo factor of 1.02.
    // SpeedUp on the model then moves the slider from 10 to 15, so updates run in both directions.
    panel.sliders()->tempoSlider()->setValue(10);
    EXPECT_EQ(panel.sliders()->speedDisplay()->text(), "2");
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.02);
    // The volume slider writes its value into dance A's own record as volumeAdjust.
    panel.sliders()->volumeSlider()->setValue(-800);
    EXPECT_EQ(dance(A).volumeAdjust, -800);
    sequencer->tempoVolume().SpeedUp();
    EXPECT_EQ(panel.sliders()->tempoSlider()->value(), 15);

    QLineEdit* box = panel.times()->pauseBox();
    box->clear();
    // The box's final text is checked, not the keys typed: "3." typed into the emptied box leaves
    // "1".
    QTest::keyClicks(box, "3.");
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(accessibleName(box), "Pause time between dances:");
}

TEST_F(PlayerWidgets, ClickOnTheBarSeeks) {
    PlayerControlsProgressBar bar(*sequencer);
    // At 391 pixels wide, a click at x = 195 lands just short of halfway. On A's 200 seconds that
    // means a seek to near 100 seconds, within half a second.
    bar.resize(391, 14);
    queueUp({A});
    sequencer->Play();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(195, 7));
    EXPECT_NEAR(player.dance_position(), 100, 0.5);
}

TEST_F(PlayerWidgets, DropOnNowPlayingPlaysTheDraggedDance) {
    NowPlayingPanel now(*sequencer);
    // The test owns the mime data and deletes it only after both events are sent, because each
    // event holds a pointer to it.
    auto* mime = new QMimeData;
    mime->setData(QueueEntryDrag::mimeType,
                  QueueEntryDrag::encode({DraggedRow{DragSource::Selector, 3, B, 0}}));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(now.textLabel(), &enter);
    // The drop is sent only if the label accepted the enter event; otherwise the test stops here.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(now.textLabel(), &drop);
    EXPECT_TRUE(playing(B));
    EXPECT_EQ(now.textLabel()->text(), B);
    delete mime;

    // A press on the label after the drop reports the dance it now shows, B, to the host.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(now.textLabel(), &press);
    EXPECT_EQ(host.infoShown, B);
}

TEST_F(PlayerWidgets, PlayedEarlierRowsAreNamedAndEditable) {
    PlayedEarlierPanel panel(played);
    history.recordPlayed("Programmer: Mira");
    history.recordPlayed(A);
    EXPECT_EQ(accessibleName(&panel), "Played Earlier");
    EXPECT_EQ(accessibleName(panel.rowEdit(1)), A);
    EXPECT_TRUE(panel.rowEdit(1)->isReadOnly());
    // Rows are indexed from 0, but an empty row's accessible name counts from 1, so rowEdit(2) is
    // "empty row 3".
    EXPECT_EQ(accessibleName(panel.rowEdit(2)), "Played Earlier, empty row 3");

    // Checking the edit box makes the rows writable, and each key typed reaches the history entry
    // at once, before Return is pressed.
    panel.editBox()->setChecked(true);
    EXPECT_TRUE(played.editing());
    QLineEdit* row = panel.rowEdit(1);
    row->setFocus();
    row->setCursorPosition(row->text().size());
    QTest::keyClick(row, Qt::Key_X);
    EXPECT_EQ(history.played[1], A + "x");
    QTest::keyClick(row, Qt::Key_Return);
    // After Return the history holds three entries, and the last one is empty.
    EXPECT_EQ(history.played, QStringList({"Programmer: Mira", A + "x", ""}));
    panel.editBox()->setChecked(false);
    EXPECT_TRUE(panel.rowEdit(1)->isReadOnly());
}

TEST_F(PlayerWidgets, QueueRowsTellWhenTheirDanceEnds) {
    Holder holder(dances);
    RecordingNoticeBoard board;
    ProgramQueueCommands commands(queue, holder, dances, prompter, board, clock);
    QueueProgramPanel panel(queue, commands);
    // The tips read the sequencer's finish time. The row's text is then read back through QToolTip
    // after a synthetic ToolTip help event.
    PlayerControlsRowTips tips(panel, sequencer->finishTime());
    // The panel is shown so the row label has real geometry for mapToGlobal.
    panel.show();
    queueUp({B});
    QLabel* row = panel.rowLabel(0);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), row->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(row, &help);
    EXPECT_EQ(QToolTip::text(), " Dance ends at: 7:33:05 PM ");
}

// Builds the real history chain in place of the fixture: the recorder writes under a temporary
// folder, the adapter wraps it, and connectModel ties the adapter to the model.
TEST(PlayedEarlierHistoryTest, TheListFollowsTheHistory) {
    TempFolder folder;
    VirtualClock clock;
    ScriptedPrompter prompter;
    RecordingNoticeBoard board;
    HistoryRecorder recorder(folder.path(), clock, prompter, board,
                             {[] { return QStringLiteral("Mira"); }, [] { return Database1; }});
    PlayedEarlierHistory adapter(recorder);
    Settings settings;
    DanceDatabase db(folder.path(), prompter, board, clock);
    QueueEntryDatabaseDances dances(db, settings, {});
    PlayedEarlierModel model(adapter, dances);
    adapter.connectModel(model);

    for (int i = 0; i < 11; ++i)
        adapter.recordPlayed(QStringLiteral("Dance %1").arg(i));
    // Eleven entries leave an offset of 1, so row 9 is entry 1 + 9 = 10, "Dance 10".
    EXPECT_EQ(model.offset(), 1);
    EXPECT_EQ(model.row(9).text, "Dance 10");
    model.setEditing(true);
    // With editing on, editing row 9 replaces the recorder's last played entry.
    model.rowTextEdited(9, "Dance Ten");
    EXPECT_EQ(recorder.playedList().entries().last(), "Dance Ten");
    adapter.appendJournalLine("Dance Ten");
    EXPECT_TRUE(recorder.journal().exists());
}
