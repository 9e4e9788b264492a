/*
 * Checks DanceHallDisplay against DisplayFixture's fake window, host, notice board, clock and
 * folder. It covers switching on and off, where the window is placed and reset, the screen-saver
 * idle timer, and keys and mouse moves that hand the focus back to the main window. It also covers
 * the position file used after a crash, pictures, and the customize and correction boxes on the
 * band. Each test sets fixture state such as window.rect or host flags, calls the controller as
 * the real window or main window would, and then advances the virtual clock so timers fire at
 * known times. Assertions read the fake window's recorded fields and the settings the controller
 * writes back.
 */
#include "displayfixture.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The main window fills the first screen; this rectangle lies wholly behind it.
const TwipRect behindMain{1000, 1000, 20000, 12000};
// Nine tenths of the first screen, at the top left.
const TwipRect resetPlace{0, 0, 25920, 14580};

using DisplayTest = DisplayFixture;

// Switching on is expected to emit the menu signal once, save the settings once, and send the
// window at least one content update with a layout the size of the window.
TEST_F(DisplayTest, SwitchingOnPlacesTheWindowWhereItWasAndChecksTheMenu) {
    QSignalSpy menu(&display, &DanceHallDisplay::menuCheckedChanged);
    switchOn();
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.rect, (TwipRect{28800, 0, 28800, 15000}));
    EXPECT_FALSE(window.maximized);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_TRUE(menu.at(0).at(0).toBool());
    EXPECT_TRUE(settings.displayOn());
    EXPECT_EQ(host.saves, 1);
    EXPECT_GE(window.contents, 1);
    EXPECT_EQ(window.layout.width, 28800);
    EXPECT_EQ(window.layout.height, 15000);
}

TEST_F(DisplayTest, SwitchingOffRemembersWhereTheUserLeftIt) {
    switchOn();
    // A move made by the user is stored only when the display is switched off, together with the
    // second settings save. All timers are stopped and the grace flag is cleared.
    window.rect = {30000, 300, 20000, 12000};
    display.ToggleDisplay();
    EXPECT_FALSE(window.shown);
    EXPECT_FALSE(display.menuChecked());
    EXPECT_FALSE(settings.displayOn());
    EXPECT_EQ(settings.displayLeft, 30000);
    EXPECT_EQ(settings.displayTop, 300);
    EXPECT_EQ(settings.displayWidth, 20000);
    EXPECT_EQ(settings.displayHeight, 12000);
    EXPECT_FALSE(display.graceFlag());
    EXPECT_EQ(clock.activeTimers(), 0);
    EXPECT_EQ(host.saves, 2);
}

TEST_F(DisplayTest, AMaximizedDisplayComesBackMaximized) {
    settings.displayWindowState = 1;
    switchOn();
    EXPECT_TRUE(window.maximized);
}

// A left edge of 90000 lies beyond both screens, so the window is expected at the second screen's
// top left, 28800,0.
TEST_F(DisplayTest, APositionNoScreenShowsAnyMoreMovesToTheSecondScreen) {
    settings.displayLeft = 90000; // a third monitor, unplugged since
    switchOn();
    EXPECT_EQ(window.rect.left, 28800);
    EXPECT_EQ(window.rect.top, 0);
}

TEST_F(DisplayTest, DraggedBehindTheMainWindowItIsResetAfterTheGracePeriodWithANotice) {
    switchOn();
    // 30 s after switching on, with the window on the second screen, no notice has been shown.
    clock.advance(30s);
    ASSERT_TRUE(notice.shown.isEmpty());

    // The title bar is dragged: ten seconds of grace.
    window.rect = behindMain;
    display.windowMoved();
    // The window is still behind the main window after 9 s; at 10 s it is moved to resetPlace,
    // given the focus, and stored in the settings.
    clock.advance(9s);
    EXPECT_EQ(window.rect, behindMain);
    clock.advance(1s);
    EXPECT_EQ(window.rect, resetPlace);
    EXPECT_EQ(window.notice, DanceHallDisplay::resetNotice);
    EXPECT_EQ(notice.shown, QStringList{DanceHallDisplay::resetNotice});
    EXPECT_TRUE(notice.visible);
    EXPECT_GE(window.focused, 1);
    EXPECT_EQ(settings.displayLeft, 0);
    EXPECT_EQ(settings.displayTop, 0);
    EXPECT_EQ(settings.displayWidth, 25920);
    EXPECT_EQ(settings.displayHeight, 14580);
    EXPECT_EQ(settings.displaySpareNumber, 800);

    // The reset notice is expected to be gone 6 s after it appeared, in both the window and the
    // notice board.
    clock.advance(6s);
    EXPECT_EQ(window.notice, "");
    EXPECT_FALSE(notice.visible);

    // Where the reset put it, it stays until the user moves it; no notice every ten seconds.
    clock.advance(60s);
    EXPECT_EQ(notice.shown.size(), 1);
}

TEST_F(DisplayTest, ARefreshFindsAHiddenDisplayAtOnceUnlessTheSetupScreenIsOpen) {
    switchOn();
    clock.advance(10s); // the grace of switching on is over
    window.rect = behindMain;
    // With the setup screen open a refresh leaves the window alone; once it closes, the next
    // refresh resets at once, with no grace period.
    host.setupOpen = true;
    display.RefreshDanceHallDisplay();
    EXPECT_EQ(window.rect, behindMain);
    host.setupOpen = false;
    display.RefreshDanceHallDisplay();
    EXPECT_EQ(window.rect, resetPlace);
}

TEST_F(DisplayTest, AsAScreenSaverItComesForwardAfterFiftyIdleSeconds) {
    settings.screenSaverMode = "ON";
    // applySettings must run after the mode changes, before switching on, for the screen-saver
    // behaviour to apply.
    display.applySettings();
    switchOn();
    // Sharing the main window's screen is the point of a screen saver: no reset.
    window.rect = behindMain;
    clock.advance(10s);
    EXPECT_EQ(window.rect, behindMain);

    const int before = window.focused;
    // The idle count restarts at each userActivity. 40 s after the second call is still short of
    // 50, so there is no focus; 10 s more reaches 50 and brings the window forward once.
    display.userActivity();
    clock.advance(40s);
    display.userActivity();
    clock.advance(40s);
    EXPECT_EQ(window.focused, before);
    clock.advance(10s);
    EXPECT_EQ(window.focused, before + 1);

    // While the played list is being edited, 120 s of idle time bring nothing forward.
    display.setPlayedListEditing(true);
    clock.advance(120s);
    EXPECT_EQ(window.focused, before + 1);
    display.setPlayedListEditing(false);
    // An open tool also holds the timer back. Only 50 s after both conditions end does the window
    // come forward again.
    host.toolOpen = true;
    clock.advance(50s);
    EXPECT_EQ(window.focused, before + 1);
    host.toolOpen = false;
    clock.advance(50s);
    EXPECT_EQ(window.focused, before + 2);
}

TEST_F(DisplayTest, OnASecondMonitorTheIdleTimerNeverRuns) {
    // Outside screen-saver mode, idle time never brings the window forward.
    switchOn();
    const int before = window.focused;
    display.userActivity();
    clock.advance(120s);
    EXPECT_EQ(window.focused, before);
}

TEST_F(DisplayTest, FunctionKeysActAsInTheMainWindowAndOtherKeysHandTheFocusBack) {
    switchOn();
    QSignalSpy keys(&display, &DanceHallDisplay::functionKeyPressed);
    clock.advance(10s);
    // Function keys are passed on as signals with their modifiers. They keep the grace flag set
    // and leave the focus where it is.
    display.keyPressed(Qt::Key_F4, Qt::NoModifier, {});
    display.keyPressed(Qt::Key_F12, Qt::ShiftModifier, {});
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_F4));
    EXPECT_EQ(keys.at(1).at(0).toInt(), int(Qt::Key_F12));
    EXPECT_EQ(keys.at(1).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_TRUE(display.graceFlag());
    EXPECT_EQ(host.searchFocus, 0);

    // A key that yields text sends the focus to the search box and ends the grace period. A bare
    // Shift press yields no text and does nothing.
    display.keyPressed(Qt::Key_H, Qt::NoModifier, "h");
    EXPECT_EQ(host.searchFocus, 1);
    EXPECT_FALSE(display.graceFlag());
    display.keyPressed(Qt::Key_Shift, Qt::ShiftModifier, {});
    EXPECT_EQ(host.searchFocus, 1);
}

TEST_F(DisplayTest, MouseMovementsBeyondFiftyTwipsHandTheFocusBack) {
    switchOn();
    display.focusGained();
    clock.advance(10s);
    // The first position is only a starting point. The next move differs by exactly 50 in each
    // direction, which is not beyond 50, so the focus stays.
    display.mouseMoved({1000, 1000}); // only recorded
    display.mouseMoved({1050, 950});
    EXPECT_EQ(host.searchFocus, 0);
    // 51 twips across is beyond 50; the focus goes back and that point becomes the new starting
    // point, so 1090 is only 39 away.
    display.mouseMoved({1051, 1000});
    EXPECT_EQ(host.searchFocus, 1);
    display.mouseMoved({1090, 1000}); // measured from where the focus went back
    EXPECT_EQ(host.searchFocus, 1);

    // Not during the grace period, and not while the band is dragged.
    display.keep_monitor_on();
    display.mouseMoved({5000, 5000});
    EXPECT_EQ(host.searchFocus, 1);
    clock.advance(10s);
    // A press on the band starts a drag. The move 10 s later is past the grace period, yet it is
    // ignored while the drag lasts.
    display.bandPressed(9000);
    clock.advance(10s);
    display.mouseMoved({9000, 9000});
    EXPECT_EQ(host.searchFocus, 1);
}

TEST_F(DisplayTest, PositionFileFollowsTheShownWindowOnly) {
    switchOn();
    // mon2.txt holds the shown window's left and top in twips, separated by a comma and ended by
    // CRLF.
    EXPECT_EQ(folder.read("mon2.txt"), "28800,0\r\n");

    window.rect.left = 30000;
    display.writePositionFile(); // after the queue's state files were saved
    EXPECT_EQ(folder.read("mon2.txt"), "30000,0\r\n");

    QFile::remove(folder.file("mon2.txt"));
    // While the host is restoring, or once the display is off, refreshes are not expected to write
    // the file again.
    host.restoring = true;
    display.RefreshDanceHallDisplay();
    EXPECT_FALSE(folder.exists("mon2.txt"));
    host.restoring = false;
    display.ToggleDisplay();
    display.RefreshDanceHallDisplay();
    EXPECT_FALSE(folder.exists("mon2.txt"));
}

TEST_F(DisplayTest, ACrashedRunTakesItsPositionFromTheFile) {
    // The file's position wins over the settings on restore and is written back into them.
    folder.write("mon2.txt", "15360,450\r\n");
    settings.displayFlags = 2;
    display.restoreAfterCrash();
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(display.menuChecked());
    EXPECT_EQ(window.rect.left, 15360);
    EXPECT_EQ(window.rect.top, 450);
    EXPECT_EQ(settings.displayLeft, 15360);
}

TEST_F(DisplayTest, AnUnreadablePositionFileIsIgnored) {
    // A wrong separator, words instead of numbers, and an empty file each leave the stored left at
    // the fixture's 28800.
    for (const QByteArray& bad :
         {QByteArray("15360;450\r\n"), QByteArray("left,top\r\n"), QByteArray("")}) {
        folder.write("mon2.txt", bad);
        display.restoreAfterCrash();
        EXPECT_EQ(settings.displayLeft, 28800) << bad.toStdString();
    }
    QFile::remove(folder.file("mon2.txt"));
    display.restoreAfterCrash();
    EXPECT_EQ(settings.displayLeft, 28800);
    EXPECT_FALSE(window.shown); // the settings had it off
}

// A user's close switches the display off and stores the rectangle of the normal window and the
// maximized state 1, not the maximized rectangle.
TEST_F(DisplayTest, ClosedByTheUserItIsSwitchedOffButAtShutdownItStaysOn) {
    switchOn();
    window.maximized = true;
    window.normal = {30000, 60, 20000, 12000};
    window.closeWindow();
    EXPECT_FALSE(display.menuChecked());
    EXPECT_EQ(settings.displayWindowState, 1);
    EXPECT_EQ(settings.displayLeft, 30000);
    EXPECT_EQ(settings.displayTop, 60);

    switchOn();
    window.minimized = true;
    // At shutdown the window is restored from minimized and hidden, but the display stays switched
    // on in the settings, with state 0, for the next run.
    host.isClosing = true;
    display.closeForShutdown();
    EXPECT_FALSE(window.minimized);
    EXPECT_FALSE(window.shown);
    EXPECT_TRUE(display.menuChecked());
    EXPECT_TRUE(settings.displayOn());
    EXPECT_EQ(settings.displayWindowState, 0);
}

TEST_F(DisplayTest, OpeningADatabaseBringsADisplayOnTheSameScreenForward) {
    settings.displayFlags = 2;
    display.applySettings();
    display.showIfSwitchedOn();
    EXPECT_TRUE(window.shown);
    // On the second monitor the window is shown without being raised.
    EXPECT_EQ(window.raised, 0); // on the second monitor
    settings.queueBackColour = 0x203040;
    // With the left edge at 0 the stored position is on the main window's screen, so showing
    // raises the window, starts the grace period and applies the new back colour.
    settings.displayLeft = 0;
    window.shown = false;
    display.showIfSwitchedOn();
    EXPECT_EQ(window.raised, 1);
    EXPECT_TRUE(display.graceFlag());
    EXPECT_EQ(window.back, 0x203040u);
}

TEST_F(DisplayTest, ResetFromTheMenuSwitchesOnAndStartsAfresh) {
    settings.displayDanceCount = 3;
    settings.displayBandPosition = 0.2;
    // Reset switches on at resetPlace with the dance count at 0 and the band centred: position
    // 0.5, top half of the height left over by the band. It shows no notice.
    display.ResetDisplay();
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(display.menuChecked());
    EXPECT_EQ(window.rect, resetPlace);
    EXPECT_EQ(settings.displayDanceCount, 0);
    EXPECT_DOUBLE_EQ(settings.displayBandPosition, 0.5);
    EXPECT_EQ(window.layout.bandTop, (14580 - BandDesign::kHeight) / 2);
    EXPECT_EQ(window.notice, "");
    EXPECT_TRUE(notice.shown.isEmpty());
}

TEST_F(DisplayTest, PicturesComeFromThePicturesFolderLastCandidateFirst) {
    switchOn();
    // With no pictures folder, nothing is loaded and the window keeps its own picture.
    EXPECT_TRUE(window.loaded.isEmpty()); // no folder: the window's own picture stays

    QDir(folder.path()).mkpath("pictures");
    folder.write("pictures/default.jpg", "x");
    display.RefreshDanceHallDisplay();
    EXPECT_EQ(window.loaded, QStringList{folder.file("pictures/default.jpg")});

    folder.write("pictures/Israel.jpg", "x");
    folder.write("pictures/israel.gif", "x");
    host.source.nowPlaying = "Hora";
    host.source.infoValue = "Israel";
    // Two refreshes with the same country load israel.gif once. Of the two matching files, the
    // later candidate is the one loaded, and an unchanged choice is not loaded again.
    display.RefreshDanceHallDisplay();
    display.RefreshDanceHallDisplay();
    EXPECT_EQ(window.loaded.size(), 2);
    EXPECT_EQ(window.loaded.last(), folder.file("pictures/israel.gif"));

    // A file that does not load leaves the picture as it was, and is not tried again.
    folder.write("pictures/broken.jpg", "x");
    host.source.infoValue = "broken";
    // broken.jpg is tried once over two refreshes. The picture stays visible with its previous
    // image.
    display.RefreshDanceHallDisplay();
    display.RefreshDanceHallDisplay();
    EXPECT_EQ(window.loaded.size(), 3);
    EXPECT_TRUE(window.layout.picture.visible);

    // Names from the database never lead out of the folder.
    folder.write("secret.jpg", "x");
    // A country name that climbs out of the folder gets the default picture, not the file beside
    // the folder.
    host.source.infoValue = "../secret";
    display.RefreshDanceHallDisplay();
    EXPECT_EQ(window.loaded.last(), folder.file("pictures/default.jpg"));
}

TEST_F(DisplayTest, CustomizeBoxTakesANumberOfDancesFromZeroToFive) {
    switchOn();
    // 100 twips below the band's top is inside the customize box.
    const int onBox = window.layout.bandTop + 100;
    display.bandPressed(onBox);
    display.bandReleased(true);
    EXPECT_TRUE(window.boxes.customizeTyping);
    EXPECT_EQ(window.boxes.customizeText, "");
    EXPECT_EQ(window.boxes.customizeNotice, CustomizeBox::instructions);
    EXPECT_EQ(window.boxes.customizeNoticeColour, CustomizeBox::kWhite);
    EXPECT_TRUE(window.layout.customizeNotice.visible);

    // 7 lies outside 0 to 5 and x is not a number; each gets its own yellow warning and leaves the
    // count at 0.
    display.customizeTyped("7");
    EXPECT_EQ(settings.displayDanceCount, 0);
    EXPECT_EQ(window.boxes.customizeNotice, "Only numbers *btw* \n0 and 5 please!");
    EXPECT_EQ(window.boxes.customizeNoticeColour, CustomizeBox::kYellow);
    display.customizeTyped("x");
    EXPECT_EQ(window.boxes.customizeNotice, "Only numbers please, btw 0 and 5!");

    // An accepted 3 gives both panels three rows and hides both panel headings.
    display.customizeTyped("3");
    EXPECT_EQ(settings.displayDanceCount, 3);
    EXPECT_EQ(window.boxes.customizeNotice, "OK! using: 3");
    EXPECT_EQ(window.layout.previous.count, 3);
    EXPECT_EQ(window.layout.upNext.count, 3);
    EXPECT_FALSE(window.layout.previous.heading.visible);
    EXPECT_FALSE(window.layout.upNext.heading.visible);

    clock.advance(8s);
    EXPECT_EQ(window.boxes.customizeNotice, "");
    EXPECT_EQ(window.boxes.customizeText, "Customize");
    EXPECT_FALSE(window.boxes.customizeTyping);
    EXPECT_FALSE(window.layout.customizeNotice.visible);

    // Once the box has closed, typed digits no longer change the count.
    display.customizeTyped("0");
    EXPECT_EQ(settings.displayDanceCount, 3); // the box is closed
}

TEST_F(DisplayTest, DraggingTheBandThroughTheCustomizeBoxIsNoClick) {
    switchOn();
    const int y = window.layout.bandTop + 100;
    display.bandPressed(y);
    // The band moves 150 twips away and back to within 20 of the press, yet the release is not a
    // click on the box.
    display.bandDragged(y + 150);
    display.bandDragged(y + 20);
    display.bandReleased(true);
    EXPECT_FALSE(window.boxes.customizeTyping);
}

TEST_F(DisplayTest, DraggedBandStopsAnEighthFromTheTopAndIsRemembered) {
    switchOn();
    const int top = window.layout.bandTop;
    display.bandPressed(top + 500);
    // A drag far above the screen is expected to stop at one eighth of the 15000-twip height,
    // 1875. The stored position is the band's middle as a fraction of the height.
    display.bandDragged(top + 500 - 20000);
    EXPECT_EQ(window.layout.bandTop, 15000 / 8);
    EXPECT_DOUBLE_EQ(settings.displayBandPosition, (15000 / 8 + BandDesign::kHeight / 2.0) / 15000);
    display.bandReleased(false);
    // A resize keeps the proportion of the space above and below.
    window.rect = {28800, 0, 28800, 30000};
    display.windowResized();
    // 26560 and 11560 are the new and old heights less the same 3440 twips. 1875 * 26560 / 11560
    // is 4307.96, expected as 4308.
    EXPECT_EQ(window.layout.bandTop, 4308); // 26560 * 1875 / 11560
    EXPECT_EQ(settings.displayHeight, 30000);
}

TEST_F(DisplayTest, CorrectionBoxSetsTheScreenHeightCorrectionOnTheSecondClick) {
    switchOn();
    const int rowHeight = window.layout.upNext.left[0].rect.height;
    // A press that passes false opens nothing; only a press that passes true shows the box.
    display.picturePressed(false);
    EXPECT_FALSE(window.boxes.correctionShown);
    display.picturePressed(true);
    EXPECT_TRUE(window.boxes.correctionShown);
    EXPECT_EQ(window.boxes.correctionText, CorrectionBox::prompt);
    EXPECT_EQ(window.boxes.correctionExplanation,
              " Fudge for screenheight currently: 800\nClick when done with input");
    EXPECT_TRUE(window.layout.correctionExplanation.visible);

    // The first click on the box clears the prompt for typing. The second applies the typed
    // figure, closes the box and lays out again; a larger figure is expected to make the Up Next
    // rows shorter.
    display.correctionClicked();
    EXPECT_EQ(window.boxes.correctionText, "");
    display.correctionTyped("1500");
    display.correctionClicked();
    EXPECT_FALSE(window.boxes.correctionShown);
    EXPECT_EQ(display.correction(), 1500);
    EXPECT_LT(window.layout.upNext.left[0].rect.height, rowHeight);

    // Opened again, it tells the figure in use.
    display.picturePressed(true);
    EXPECT_EQ(window.boxes.correctionExplanation,
              " Fudge for screenheight currently: 1500\nClick when done with input");
}

TEST_F(DisplayTest, ProgressStripHidesTheCustomizeBoxOnlyWhenItRunsUnderIt) {
    switchOn();
    // 1950 maps to 14400 twips, half the 28800-twip width, and the box stays visible. 3900 fills
    // the width, and the box under the strip is hidden.
    display.setProgress(1950);
    EXPECT_EQ(window.progress, 14400);
    EXPECT_TRUE(window.customizeVisible);
    display.setProgress(3900);
    EXPECT_EQ(window.progress, 28800);
    EXPECT_FALSE(window.customizeVisible);
}

} // namespace

// Whatever else follows the display (the dancers' page) hears each refresh, progress step and
// clock tick, also while the window is off; and wanting them is what keeps them coming.
TEST_F(DisplayFixture, RefreshesProgressAndClockAreHeardWithTheWindowOff) {
    // The fixture's window is off, so nothing wants refreshes until something follows the display
    // elsewhere.
    ASSERT_FALSE(window.shown);
    EXPECT_FALSE(display.refreshWanted());
    display.setFollowedElsewhere(true);
    EXPECT_TRUE(display.refreshWanted());

    QSignalSpy refreshed(&display, &DanceHallDisplay::contentRefreshed);
    QSignalSpy progress(&display, &DanceHallDisplay::progressShown);
    QSignalSpy clockTicks(&display, &DanceHallDisplay::clockShown);
    host.source.nowPlaying = QStringLiteral("Hora Medura");
    host.source.nowPlayingHeading = QStringLiteral("Now Playing:");
    display.RefreshDanceHallDisplay();
    display.setProgress(1950);
    display.setClockText(QStringLiteral("8:15p"));
    ASSERT_EQ(refreshed.count(), 1);
    EXPECT_EQ(refreshed[0][0].value<DisplayContent>().currentLine, QStringLiteral("Hora Medura"));
    // The signal carries the same content the controller keeps, so a follower needs no other call
    // to read it.
    EXPECT_EQ(refreshed[0][0].value<DisplayContent>(), display.content());
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress[0][0].toInt(), 1950);
    ASSERT_EQ(clockTicks.count(), 1);
    EXPECT_EQ(clockTicks[0][0].toString(), QStringLiteral("8:15p"));

    display.setFollowedElsewhere(false);
    EXPECT_FALSE(display.refreshWanted());
    // Switching on also makes refreshes wanted, with no follower elsewhere.
    switchOn();
    EXPECT_TRUE(display.refreshWanted());
}
