/*
 * Measures the main window's layout at several screen sizes, using the demo's captions and a real
 * Application over a temporary folder with a one-dance database. SizedApplication writes the files
 * and builds the program, and open() must be called to start it and open Mia's first database.
 * settle() repeats layout and event processing before anything is measured. The first test places
 * the window in the room each screen leaves and checks that the criteria column fits without a
 * horizontal scroll bar, that no caption is cut, and that text grows with the screen. The second
 * shows a long notice and checks that it avoids the player area and the exit button.
 */
#include "app/application.h"
#include "core/settingsformat.h"
#include "core/textlines.h"
#include "core/windowplacement.h"
#include "demo/democatalogue.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/common/noticeframewidget.h"
#include "ui/main/mainwindow.h"
#include "ui/selector/selectorpanel.h"
#include "virtualclock.h"

#include "core/noticeframe.h"
#include "core/sessioncontroller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The program with the demo's captions, Mia's first database open.
struct SizedApplication {
    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    // Held by pointer so the Application is built in the constructor body, after the ini and
    // database files exist.
    std::unique_ptr<Application> app;

    SizedApplication() {
        Settings s = DemoCatalogue::settings(2026);
        s.headerLine = QStringLiteral("Dunmo settings");
        s.programmerNames[0] = QStringLiteral("Mia");
        dir.write("dunmo_player.ini", TextLines::join(SettingsFormat::format(s, false)));
        dir.write("dance_data_int.txt",
                  "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,"
                  "#1900-01-01#,0,0,\"\",\"Hasapiko\"\r\n");
        app = std::make_unique<Application>(Application::Options{
            dir.path(), dir.path(), &prompter, &clock, QStringLiteral(DUNMO_MODULE_DIR), true});
    }
    bool open() {
        if (!app->start())
            return false;
        app->session().programmerButton(0);
        app->session().databaseButton(Database1);
        // Returns false when start fails, and otherwise whether the main window ended up shown.
        return app->mainWindow().isVisible();
    }
};

void settle(QWidget& window) {
    // Activates the layout and processes events three times, so size changes posted during one
    // pass are applied by the next before geometry is read.
    for (int i = 0; i < 3; ++i) {
        window.layout()->activate();
        QApplication::processEvents();
    }
}

// Captions of the criteria column that are cut, or controls that stand outside what shows.
QStringList clippedCriteria(QScrollArea* scroll) {
    QStringList clipped;
    QWidget* column = scroll->widget();
    // The viewport width is what the scroll area shows; a control whose right edge reaches it is
    // counted as cut.
    const int shownWidth = scroll->viewport()->width();
    for (QWidget* w : column->findChildren<QWidget*>()) {
        // Hidden controls are skipped. Only buttons, labels and combo boxes have a caption to
        // check.
        if (!w->isVisibleTo(column))
            continue;
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            caption = c->currentText();
        else
            continue;
        const QRect inColumn(w->mapTo(column, QPoint(0, 0)), w->size());
        const QRect inParent = w->geometry();
        // A control is whole when it is at least its minimum size hint wide and, unless it is a
        // combo box, at least its full size hint wide.
        const bool whole = w->width() >= w->minimumSizeHint().width() &&
                           (qobject_cast<QComboBox*>(w) || w->width() >= w->sizeHint().width());
        // A control is also reported when it reaches past the viewport or sticks out of its
        // parent. For example, a label 120 px wide with a 140 px hint is listed as "caption (120
        // of 140 px)".
        if (!whole || inColumn.right() >= shownWidth ||
            !w->parentWidget()->rect().contains(inParent))
            clipped
                << caption +
                       QStringLiteral(" (%1 of %2 px)").arg(w->width()).arg(w->sizeHint().width());
    }
    return clipped;
}

} // namespace

TEST(MainWindowSizes, EveryCriteriaCaptionIsWholeOnEachScreenAndTextGrowsWithTheWindow) {
    SizedApplication s;
    ASSERT_TRUE(s.open());
    MainWindow& main = s.app->mainWindow();
    QScrollArea* criteria = main.criteriaScrollArea();
    auto* selector = main.findChild<SelectorPanel*>();
    ASSERT_NE(selector, nullptr);

    struct Screen {
        QSize size;
        double minScale;
        double maxScale;
    } screens[] = {{{1366, 768}, 1.0, 1.0}, {{1920, 1080}, 1.25, 1.4}, {{2560, 1440}, 1.6, 1.8}};
    auto* played = main.findChild<QLineEdit*>(QStringLiteral("played0"));
    ASSERT_NE(played, nullptr);
    int lastRowHeight = 0;
    double lastPlayedPoints = 0;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(QStringLiteral("%1x%2")
                         .arg(screen.size.width())
                         .arg(screen.size.height())
                         .toStdString());
        // The area a desktop leaves for windows, below a panel.
        const QRect available(0, 0, screen.size.width(), screen.size.height() - 28);
        // With no saved placement, choose() fits a frame of the base size into the available
        // rectangle.
        main.setFrameRect(
            WindowPlacement::choose(std::nullopt, {available}, MainWindow::kBaseSize));
        settle(main);

        EXPECT_TRUE(available.contains(main.frameGeometry()))
            << "the window grew past the screen to " << main.width() << "x" << main.height();
        EXPECT_FALSE(criteria->horizontalScrollBar()->isVisible());
        const QStringList clipped = clippedCriteria(criteria);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(", ").toStdString();

        EXPECT_GE(main.textScale(), screen.minScale);
        EXPECT_LE(main.textScale(), screen.maxScale);
        // Row height and the played field's font size must grow strictly from screen to screen,
        // starting from zero.
        const int rowHeight = selector->nameLabel(0)->height();
        EXPECT_GT(rowHeight, lastRowHeight);
        lastRowHeight = rowHeight;
        EXPECT_GT(played->fontInfo().pointSizeF(), lastPlayedPoints);
        lastPlayedPoints = played->fontInfo().pointSizeF();
    }
}

TEST(MainWindowSizes, TheNoticeStaysClearOfTheTimesAndThePlayersButtons) {
    SizedApplication s;
    ASSERT_TRUE(s.open());
    MainWindow& main = s.app->mainWindow();
    for (QSize size : {QSize(1360, 740), QSize(2400, 1300)}) {
        main.resize(size);
        settle(main);
        QString text;
        // Twelve long lines, joined by "\r", make a notice that needs a lot of room.
        for (int line = 0; line < 12; ++line)
            text += QStringLiteral("A long notice line that tells the Programmer something.\r");
        s.app->notice().smallMsgBoxOn(text, true);
        settle(main);
        NoticeFrameWidget* notice = main.noticeWidget();
        ASSERT_TRUE(notice->isVisible());
        QWidget* central = main.centralWidget();
        const QRect noticeRect = notice->geometry();
        QWidget* player = main.areaWidget(MainWindow::Area::Player);
        // The notice's geometry is read in the central widget's coordinates, so the player and
        // exit button rectangles are mapped there too.
        const QRect playerRect(player->mapTo(central, QPoint(0, 0)), player->size());
        EXPECT_FALSE(noticeRect.intersects(playerRect));
        QWidget* exit = main.exitButton();
        EXPECT_FALSE(
            noticeRect.intersects(QRect(exit->mapTo(central, QPoint(0, 0)), exit->size())));
        // The notice is switched off so the next size starts without it.
        s.app->notice().smallMsgBoxOff();
    }
}
