/*
 * Tests the queue area's widgets together on a shown window: drags between the Program queue and
 * the Holder; drops on the trash can, the teaching zone and the buttons; marking with right clicks
 * and keys; and clearing from a heading. The fixture declares the dance stub, prompter, notice
 * board and clock before the ProgramQueue, Holder and ProgramQueueCommands that take them, because
 * members are built in declaration order. QueueWidgets is parented to the window. SetUp builds the
 * area, sizes and shows the window, and waits until it is exposed, so child geometry is real when
 * points are computed. Drags are replayed by hand as enter, move and drop events.
 */
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentrydances.h"
#include "queue/queueheadings.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "ui/queue/dragicons.h"
#include "ui/queue/holderpanel.h"
#include "ui/queue/queuedropbutton.h"
#include "ui/queue/queueprogrampanel.h"
#include "ui/queue/queueteachingzone.h"
#include "ui/queue/queuewidgets.h"
#include "ui/queue/trashcanwidget.h"
#include "virtualclock.h"

#include <QAccessible>
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stub: names starting with 'D' are dances, all in one colour and never struck, and last-taught
// dates are ignored.
class Dances : public QueueEntryDances {
public:
    bool isDance(const QString& n) const override { return n.startsWith('D'); }
    quint32 danceColour(const QString&, quint32) const override { return 0x0000C0; }
    quint32 specialEntryColour() const override { return 0x008000; }
    bool isStruck(const QString&) const override { return false; }
    void setLastTaught(const QString&, const QDate&) override {}
};

struct QueueWidgetsTest : ::testing::Test {
    Dances dances;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    ProgramQueue queue{dances, prompter, notice, clock};
    Holder holder{dances};
    ProgramQueueCommands commands{queue, holder, dances, prompter, notice, clock};
    QueueHeadings headings;
    QWidget window;
    QueueWidgets widgets{queue, holder, commands, headings, &window};

    void SetUp() override {
        auto* area = widgets.buildArea(&window);
        area->resize(600, 700);
        window.resize(600, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Converts a child's centre into the panel's coordinates, because the panels receive the mouse
    // and drag events.
    static QPoint centreOf(QWidget* panel, QWidget* child) {
        return child->mapTo(panel, child->rect().center());
    }
    // Finds a row by its object name "row<n>" among the panel's accessible children. The fallback
    // text makes a missing row fail the comparison visibly.
    static QString accessibleRowName(QWidget* panel, int row) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (child->object()->objectName() == QStringLiteral("row%1").arg(row))
                return child->text(QAccessible::Name);
        }
        return QStringLiteral("<no row>");
    }
    // Hands a drag to a widget the way the window system does: enter, move, drop.
    static bool dragAndDrop(QWidget* target, QPoint pos, QMimeData* mime) {
        // The caller keeps ownership of mime, and the same pointer is passed to each event.
        QDragEnterEvent enter(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A rejected enter ends the sequence, as the window system would, and counts as a failed
        // drop.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
    // Returns a new QMimeData that the caller must delete; the tests hold it in a unique_ptr.
    static QMimeData* selectorDrag(const QString& name) {
        auto* mime = new QMimeData;
        mime->setData(QueueEntryDrag::mimeType,
                      QueueEntryDrag::encode({{DragSource::Selector, 4, name, 0x0000C0}}));
        return mime;
    }
};

TEST_F(QueueWidgetsTest, ARowDraggedFromTheQueueLandsInTheHolder) {
    queue.restore({"D1", "D2", "D3"});
    holder.restore({"D9"});
    QueueProgramPanel* program = widgets.programPanel();
    HolderPanel* holderPanel = widgets.holderPanel();

    // A drag pressed on queue row 1 and moved: the panel makes the QDrag; the platform's drag
    // loop is played by hand, carrying the drag's own data to the Holder's row 0.
    const QPoint start = centreOf(program, program->rowLabel(1));
    const QPoint end = centreOf(holderPanel, holderPanel->rowLabel(0));
    int drags = 0;
    DragIcons::setCurrent(5); // the icon chosen on the Setup screen is the drag's pointer
    // The runner takes the place of the platform's drag loop. It checks the drag's pixmap and
    // cursor and then performs the drop itself, and the call count shows that exactly one drag was
    // started.
    program->setDragRunner([&](QDrag* drag) {
        ++drags;
        EXPECT_FALSE(drag->pixmap().isNull());
        EXPECT_EQ(drag->dragCursor(Qt::MoveAction).toImage(), DragIcons::pixmap(5).toImage());
        EXPECT_TRUE(dragAndDrop(holderPanel, end, drag->mimeData()));
    });
    QTest::mousePress(program, Qt::LeftButton, Qt::NoModifier, start);
    // A 30-pixel move with the left button held is what starts the drag; the release that follows
    // must not start a second one.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 5), program->mapToGlobal(start),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program, &move);
    QTest::mouseRelease(program, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 5));
    EXPECT_EQ(drags, 1);

    // D2 leaves the queue and is placed ahead of D9 in the Holder.
    EXPECT_EQ(queue.texts(), QStringList({"D1", "D3"}));
    EXPECT_EQ(holder.texts(), QStringList({"D2", "D9"}));
    EXPECT_EQ(accessibleRowName(holderPanel, 0), "D2");
    EXPECT_EQ(accessibleRowName(program, 1), "D3");
    EXPECT_EQ(program->accessibleName(), "Program");
    EXPECT_EQ(holderPanel->accessibleName(), "Holder");
}

TEST_F(QueueWidgetsTest, DropsShowWhereTheyLandAndCloseUp) {
    queue.restore({"D1", "D2", "D3", "D4", "D5"});
    QueueProgramPanel* program = widgets.programPanel();
    // Row 20 lies past the five entries, so the pointer is over an empty row.
    const QPoint overRow20 = centreOf(program, program->rowLabel(20));
    std::unique_ptr<QMimeData> mime(selectorDrag("D7"));

    // Enter and move are sent separately so the insertion line can be checked before the drop.
    QDragEnterEvent enter(overRow20, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program, &enter);
    QDragMoveEvent move(overRow20, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program, &move);
    // Over an empty row the line marks the first empty row, where the dance will go.
    ASSERT_TRUE(program->insertionLine()->isVisible());
    EXPECT_NEAR(program->insertionLine()->geometry().center().y(),
                program->rowLabel(5)->geometry().top(), 2);

    QDropEvent drop(overRow20, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(program, &drop);
    // The line hides once the drop is done, and D7 fills row 5, not row 20.
    EXPECT_FALSE(program->insertionLine()->isVisible());
    EXPECT_EQ(program->rowLabel(5)->text(), "D7");

    // A drop on the heading counts as row 0.
    mime.reset(selectorDrag("D8"));
    EXPECT_TRUE(dragAndDrop(program, centreOf(program, program->headingLabel()), mime.get()));
    EXPECT_EQ(program->rowLabel(0)->text(), "D8");
}

TEST_F(QueueWidgetsTest, TheTrashTheZoneAndTheButtonsTakeDrops) {
    queue.restore({"D1", "D2"});
    // The data for row 0 comes from the panel itself, so the trash receives the same payload a
    // real drag from the queue would carry.
    std::unique_ptr<QMimeData> mime(widgets.programPanel()->mimeDataForRow(0));
    EXPECT_TRUE(dragAndDrop(widgets.trashCan(), QPoint(10, 10), mime.get()));
    EXPECT_EQ(queue.texts(), QStringList({"D2"}));

    mime.reset(selectorDrag("D5"));
    // A dance dropped on the teaching zone is appended after a STOP, and the zone is no longer lit
    // afterwards.
    EXPECT_TRUE(dragAndDrop(widgets.teachingZone(), QPoint(5, 5), mime.get()));
    EXPECT_EQ(queue.texts(), QStringList({"D2", "STOP", "D5"}));
    EXPECT_FALSE(widgets.teachingZone()->isLit());

    mime.reset(selectorDrag("D6"));
    // A drop on the teaser button puts D6 at row 0 of the queue.
    EXPECT_TRUE(dragAndDrop(widgets.teaserButton(), QPoint(5, 5), mime.get()));
    EXPECT_EQ(queue.row(0).text, "D6");

    // The Holder's marker and the special entries are not taught.
    auto* special = new QMimeData;
    // A STOP entry carried from queue row 2 is refused by the teaching zone.
    special->setData(QueueEntryDrag::mimeType,
                     QueueEntryDrag::encode({{DragSource::Queue, 2, "STOP", 0}}));
    mime.reset(special);
    EXPECT_FALSE(dragAndDrop(widgets.teachingZone(), QPoint(5, 5), mime.get()));
    // Nothing is carried from an empty row.
    EXPECT_EQ(widgets.programPanel()->mimeDataForRow(20), nullptr);
}

TEST_F(QueueWidgetsTest, ButtonsAppendSpecialEntries) {
    EXPECT_EQ(widgets.teachingStopButton()->toolTip(),
              " Left click announces 'Teaching', Right click says 'Announcements' ");
    EXPECT_EQ(widgets.announcementsButton()->toolTip(), " Adds 'Announcements' to Program Queue ");
    EXPECT_EQ(widgets.teaserButton()->toolTip(),
              " Plays snippet of song, then pauses before playing whole dance ");
    // Clicks in order: left, then right, on the teaching stop button, then teaser, then
    // announcements. The expected list is the queue these clicks leave.
    QTest::mouseClick(widgets.teachingStopButton(), Qt::LeftButton);
    QTest::mouseClick(widgets.teachingStopButton(), Qt::RightButton);
    QTest::mouseClick(widgets.teaserButton(), Qt::LeftButton);
    QTest::mouseClick(widgets.announcementsButton(), Qt::LeftButton);
    EXPECT_EQ(queue.texts(),
              QStringList({"SHOW:ANNOUNCEMENTS", "STOP", "TEASER", "SHOW:ANNOUNCEMENTS"}));
}

TEST_F(QueueWidgetsTest, RightClicksMarkShiftExtendsDeleteRemoves) {
    queue.restore({"D0", "D1", "D2", "D3", "D4", "D5", "D6"});
    // Shift, Escape and Delete are sent to the window, so the keyboard watch must be installed on
    // it first.
    widgets.watchKeyboard(&window);
    QueueProgramPanel* program = widgets.programPanel();
    const auto rightClick = [&](int row) {
        QTest::mouseClick(program, Qt::RightButton, Qt::NoModifier,
                          centreOf(program, program->rowLabel(row)));
    };
    rightClick(5);
    EXPECT_TRUE(program->rowLabel(5)->font().bold());
    QTest::keyClick(&window, Qt::Key_Shift);
    // Shift pressed after row 5 was marked makes the right click on row 2 mark rows 2 through 5,
    // four rows.
    rightClick(2);
    EXPECT_EQ(queue.markedCount(), 4);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(queue.markedCount(), 0);
    rightClick(1);
    rightClick(3); // no Shift since the last mark: only this row
    // Rows 1 and 3 are both marked, so Delete removes D1 and D3.
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(queue.texts(), QStringList({"D0", "D2", "D4", "D5", "D6"}));
}

TEST_F(QueueWidgetsTest, HeadingsOfferToClearUnderThePointer) {
    holder.restore({"D1", "D2"});
    HolderPanel* panel = widgets.holderPanel();
    // A plain Enter event on the heading is enough to change its text to the clear offer.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(panel->headingLabel(), &enter);
    EXPECT_EQ(panel->headingLabel()->text(), " Clr Holder");
    // The answer is queued before the click, so the question gets yes when asked. The holder then
    // empties and the heading returns to "Holder".
    prompter.answer(true);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      centreOf(panel, panel->headingLabel()));
    EXPECT_EQ(prompter.shown.last(), "Are you sure you want to clear the holder?");
    EXPECT_EQ(holder.count(), 0);
    EXPECT_EQ(panel->headingLabel()->text(), "Holder");
}

} // namespace
