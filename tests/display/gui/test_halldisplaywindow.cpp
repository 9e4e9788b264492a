/*
 * Drives the real hall display window offscreen over a DanceHallDisplay controller fed by fake
 * host and dance data. It checks that the widgets show the controller's content at positions
 * converted from its twip layout. The fixture switches the display on in its constructor, so each
 * test starts with a visible window. Keyboard, mouse and close events sent to the window are
 * checked against the controller's signals, the settings it writes and the fake host's counters.
 * Timeouts happen only when a test advances the virtual clock.
 */
#include "displayfixture.h"
#include "ui/display/hallband.h"
#include "ui/display/halldisplaywindow.h"
#include "ui/display/halltypingbox.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The real window over the controller, offscreen.
struct HallWindowTest : ::testing::Test {
    // The display takes 19200 by 10800 twips at the origin, and the main window sits at 40000, off
    // to one side, so the two do not overlap here. In NoticeOkHidesBothNotices the main window is
    // moved to cover it.
    HallWindowTest() {
        settings.screenSaverMode = "OFF";
        settings.displayLeft = 0;
        settings.displayTop = 0;
        settings.displayWidth = 19200; // 1280 x 720
        settings.displayHeight = 10800;
        settings.queueBackColour = EntryColours::rgb(20, 20, 40);
        settings.typeCaptions[Database1] = {"Circle", "Line", "Couple", "", "", "", "", ""};
        settings.typeColours[Database1] = {0x00FFFF, 0x00FF00, 0xFF8080, 0, 0, 0, 0, 0};
        dances.facts.insert("Hora Medura", {"Israel", 1, 185});
        dances.facts.insert("Sirba", {"Romania", 3, 200});
        host.main = TwipRect{40000, 0, 19200, 10800}; // on another monitor
        host.source.programmer = "Ann";
        host.source.nowPlaying = "Hora Medura";
        host.source.nowPlayingHeading = "Now Playing:";
        host.source.infoHeading = "From:";
        host.source.infoValue = "Israel";
        // The queue starts with a teaching stop, which the window shows as an arrow line across
        // both columns, so the first dance, Sirba, lands in row 1.
        host.source.queue = {{"STOP", 0x00AA00}, {"Sirba", 0xFF8080}};
        // Hora Medura is the dance now playing, so the first Previously row is expected to be
        // Sirba, the newest other entry.
        host.source.played = {
            {"Programmer: Ann", 0xFFFFFF}, {"Sirba", 0xFF8080}, {"Hora Medura", 0x00FFFF}};
        // Switching on comes only after all settings and host data are in place. processEvents
        // lets the window show and lay itself out before any test reads a widget.
        display.ToggleDisplay();
        QApplication::processEvents();
    }
    // Gives the window point at half the window's width and the given number of twips below the
    // band's top, converted to pixels, for pressing inside the band.
    QPoint inBand(int twipsFromBandTop) const {
        return {window.width() / 2,
                HallMetrics::pixels(display.layout().bandTop + twipsFromBandTop)};
    }

    // Members are built in declaration order, so the controller is constructed after everything it
    // takes by reference, and the window after the controller.
    VirtualClock clock;
    RecordingNoticeBoard notice;
    Settings settings;
    FakeDisplayDances dances;
    FakeDisplayHost host;
    DanceHallDisplay display{settings, clock, notice, host, dances, QString()};
    HallDisplayWindow window{display};
};

TEST_F(HallWindowTest, ShowsTheRefreshedContentInPlacesTakenFromTheLayout) {
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(window.band()->current()->text(), "Hora Medura");
    // The space in the heading is expected to become a line break on the band.
    EXPECT_EQ(window.band()->heading()->text(), "Now\nPlaying:");
    EXPECT_EQ(window.band()->byValue()->text(), "Israel");
    EXPECT_EQ(window.upNextWide(0)->text(), "v--- Teaching ---v");
    EXPECT_TRUE(window.upNextWide(0)->isVisible());
    EXPECT_EQ(window.upNextRow(1)->text(), "Sirba");
    EXPECT_EQ(window.upNextRight(1)->text(), "Romania");
    EXPECT_EQ(window.previousRow(0)->text(), "Sirba");
    EXPECT_EQ(window.legendBox(1)->text(), "Line");
    EXPECT_TRUE(window.windowTitle().endsWith("Programmer is: Ann"));

    // Twips become pixels at 15 to one.
    const DisplayLayout& l = display.layout();
    // Layout values are twips; at 15 to one, the 19200-twip display width is the 1280 pixels the
    // band spans here.
    EXPECT_EQ(window.band()->geometry(),
              QRect(0, HallMetrics::pixels(l.bandTop), 1280, HallMetrics::pixels(l.bandHeight)));
    EXPECT_EQ(window.upNextRow(1)->geometry(), HallMetrics::pixels(l.upNext.left[1].rect));
    EXPECT_EQ(window.previousRow(0)->geometry(), HallMetrics::pixels(l.previous.rows[0].rect));
}

TEST_F(HallWindowTest, RowsAreNamedByTheirTextsInPanelsNamedByTheirHeadings) {
    EXPECT_EQ(window.upNextRow(1)->accessibleName(), "Sirba");
    EXPECT_EQ(window.upNextRow(1)->parentWidget()->accessibleName(), "Up Next:");
    EXPECT_EQ(window.previousRow(0)->parentWidget()->accessibleName(), "Previously:");
    EXPECT_EQ(window.band()->customize()->accessibleName(), "Customize");
    EXPECT_EQ(window.band()->current()->accessibleName(), "Hora Medura");
}

TEST_F(HallWindowTest, FunctionKeysGoToTheMainWindowsActionsAndLettersToItsSearchBox) {
    QSignalSpy keys(&display, &DanceHallDisplay::functionKeyPressed);
    QTest::keyClick(&window, Qt::Key_F4);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_F4));
    // A letter is not sent on as a function key; the host's search box takes the focus instead,
    // counted by searchFocus.
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(host.searchFocus, 1);
}

TEST_F(HallWindowTest, DraggingTheBandMovesItAndRemembersWhereItStands) {
    const int before = display.layout().bandTop;
    // The press lands 1200 twips, 80 pixels, below the band's top.
    const QPoint start = inBand(1200);
    QTest::mousePress(window.band(), Qt::LeftButton, {}, window.band()->mapFrom(&window, start));
    // The move reports the left button as held, so the band takes it as a drag. 60 pixels up is
    // 900 twips at 15 to one, hence before - 900 below.
    QMouseEvent move(QEvent::MouseMove, window.band()->mapFrom(&window, start + QPoint(0, -60)),
                     window.band()->mapToGlobal(window.band()->mapFrom(&window, start)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.band(), &move);
    QTest::mouseRelease(window.band(), Qt::LeftButton);
    EXPECT_EQ(display.layout().bandTop, before - 900);
    EXPECT_EQ(window.band()->y(), HallMetrics::pixels(before - 900));
    // The stored position is the band's top plus 1320 twips, taken as a fraction of the 10800-twip
    // display height.
    EXPECT_NEAR(settings.displayBandPosition, (before - 900 + 1320) / 10800.0, 1e-9);
}

TEST_F(HallWindowTest, CustomizeBoxTakesItsNumberFromTheKeyboardWithoutACaret) {
    HallTypingBox* box = window.band()->customize();
    // A click opens the box for typing and empties it, with no caret shown.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box->typing());
    EXPECT_EQ(box->text(), "");
    QTest::keyClick(box, Qt::Key_2);
    EXPECT_EQ(settings.displayDanceCount, 2);
    EXPECT_EQ(window.customizeNotice()->text(), "OK! using: 2");
    // A function key typed into the box still reaches the main window.
    QSignalSpy keys(&display, &DanceHallDisplay::functionKeyPressed);
    QTest::keyClick(box, Qt::Key_F8);
    EXPECT_EQ(keys.count(), 1);
    // Eight seconds after the number was taken, the box is expected to close and show its caption
    // again.
    clock.advance(8s);
    EXPECT_EQ(box->text(), "Customize");
    EXPECT_FALSE(box->typing());
}

TEST_F(HallWindowTest, NoticeOkHidesBothNotices) {
    // Switching off and on again re-reads where the main window stands. Now it covers the display,
    // so once the 10 s grace passes, the reset notice shows in both the window and the notice
    // board.
    display.ToggleDisplay();
    host.main = TwipRect{0, 0, 28800, 16200}; // the main window now covers the display
    display.ToggleDisplay();
    clock.advance(10s);
    ASSERT_FALSE(window.notice()->isHidden());
    ASSERT_TRUE(notice.visible);
    QTest::mouseClick(window.noticeOk(), Qt::LeftButton);
    EXPECT_TRUE(window.notice()->isHidden());
    EXPECT_FALSE(notice.visible);
    // Pressing OK also hands the focus back to the main window's search box.
    EXPECT_GE(host.searchFocus, 1);
}

TEST_F(HallWindowTest, ClosingTheWindowSwitchesTheDisplayOff) {
    // Closing through the window, not through the menu, is expected to uncheck the menu item.
    window.close();
    EXPECT_FALSE(display.menuChecked());
}

} // namespace
