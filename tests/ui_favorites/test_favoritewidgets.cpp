// The penguin takes dropped dances and answers in its bubble; the Remove Favorites frame edits
// the list.
#include "../selector/dances.h"
#include "../selector/fakeselectoractions.h"
#include "core/dancedatabase.h"
#include "core/settings.h"
#include "favorites/favorites.h"
#include "qtprinters.h"
#include "queue/queueentrydrag.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/selectormodel.h"
#include "tempfolder.h"
#include "ui/favorites/favoritedropfilter.h"
#include "ui/favorites/penguinwidget.h"
#include "ui/favorites/removefavoritesframe.h"
#include "virtualclock.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stub host with a fixed Programmer name; only the first menu caption is set, and the rest of the
// array is value-initialised to empty strings.
class Host : public FavoritesHost {
public:
    QString currentProgrammer() const override { return QStringLiteral("Ann"); }
    std::array<QString, kMenuEntries> menuCaptions() const override {
        return {QStringLiteral("Ann")};
    }
    void focusSearchBox() override {}
};

class FavoriteWidgets : public ::testing::Test {
protected:
    FavoriteWidgets() {
        // Records are loaded straight into the database; the selector is then told the database
        // opened and refreshed, so its names match these two dances.
        database.records() = {dance(QStringLiteral("Hora")), dance(QStringLiteral("Mayim"))};
        selector.databaseOpened();
        selector.RefreshSelector();
    }
    // A drop of one row, as the lists of the main window send it.
    void drop(QWidget* target, DragSource source, const QString& text) {
        // Builds a one-row payload in the program's own drag format, with the source list telling
        // the filter where the row came from.
        QMimeData mime;
        mime.setData(QueueEntryDrag::mimeType,
                     QueueEntryDrag::encode({DraggedRow{source, 0, text, 0}}));
        // The centre of the widget's own rect, so both events land inside the target.
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused enter ends the drag here, just as no drop follows a refused real drag.
        if (!enter.isAccepted())
            return;
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock{QDateTime(QDate(2025, 3, 20), QTime(20, 0))};
    // Members are built in declaration order, so each one below gets references to members that
    // already exist; reordering them would hand out references to unbuilt objects.
    DanceDatabase database{folder.path(), prompter, notice, clock};
    Settings settings;
    FakeSelectorActions actions;
    SelectorModel selector{database, settings, clock, actions, notice};
    Host host;
    Favorites favorites{folder.path(), database, selector, host, clock, prompter, notice};
    // Routes drops on the widgets it watches to the favourites.
    FavoriteDropFilter drops{favorites};
};

TEST_F(FavoriteWidgets, ThePenguinTakesDropsAnswersAndShowsTheFavourites) {
    PenguinWidget penguin(favorites);
    drops.watch(&penguin);
    // A left click on the penguin goes to penguinClicked, which the end of this test expects to
    // show the favourites view.
    QObject::connect(&penguin, &PenguinWidget::leftClicked, &favorites, &Favorites::penguinClicked);
    penguin.show();
    EXPECT_FALSE(penguin.bubble()->isVisible());

    // Rows dragged from the queue are refused at the enter, so no drop reaches the penguin and its
    // bubble stays down.
    drop(&penguin, DragSource::Queue, QStringLiteral("Hora")); // refused
    EXPECT_FALSE(penguin.bubble()->isVisible());
    drop(&penguin, DragSource::Selector, QStringLiteral("Mayim"));
    EXPECT_TRUE(penguin.bubble()->isVisible());
    EXPECT_EQ(penguin.bubble()->text(), Favorites::tastyBubble);
    EXPECT_EQ(penguin.bubble()->accessibleName(), Favorites::tastyBubble);
    EXPECT_FALSE(favorites.penguinBorder());
    // The bubble is taken down by a timer on the virtual clock; five virtual seconds are past its
    // due time.
    clock.advance(std::chrono::seconds(5));
    EXPECT_FALSE(penguin.bubble()->isVisible());

    QTest::mouseClick(&penguin, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_TRUE(favorites.viewActive());
    // With the favourites view on, the selector lists only the dance dropped earlier.
    EXPECT_EQ(selector.selectorNames(), QStringList{QStringLiteral("Mayim")});
}

TEST_F(FavoriteWidgets, TheRemoveFrameRemovesSavesAndTakesDrops) {
    PenguinWidget penguin(favorites);
    RemoveFavoritesFrame frame(favorites);
    drops.watch(frame.list()->viewport());
    // Hora is added directly, so the list shows one row before the drop adds a second.
    favorites.AddFavorite({DragSource::Selector, 0, QStringLiteral("Hora"), 0});
    QObject::connect(&penguin, &PenguinWidget::rightClicked, &favorites,
                     &Favorites::openRemoveFrame);
    penguin.show();
    // A right click opens the remove frame through the connection above.
    QTest::mouseClick(&penguin, Qt::RightButton, {}, QPoint(20, 40));
    ASSERT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.list()->accessibleName(), QStringLiteral("Ann's Favorites"));

    // A row from the holder dropped on the list's viewport adds Mayim.
    drop(frame.list()->viewport(), DragSource::Holder, QStringLiteral("Mayim"));
    ASSERT_EQ(frame.list()->count(), 2);
    // Remove stays disabled until a row is current.
    EXPECT_FALSE(frame.removeButton()->isEnabled());
    frame.list()->setCurrentRow(0);
    QTest::mouseClick(frame.removeButton(), Qt::LeftButton);
    EXPECT_EQ(frame.list()->count(), 1);
    // Saving writes the remaining name with a CRLF ending and closes the frame.
    QTest::mouseClick(frame.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("favorites/Ann.txt")), QByteArray("Mayim\r\n"));

    // Reopening and removing, then leaving by Exit, drops the change: the file keeps what was
    // saved.
    favorites.openRemoveFrame();
    frame.list()->setCurrentRow(0);
    QTest::mouseClick(frame.removeButton(), Qt::LeftButton);
    QTest::mouseClick(frame.exitButton(), Qt::LeftButton);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("favorites/Ann.txt")), QByteArray("Mayim\r\n"));
}

} // namespace
