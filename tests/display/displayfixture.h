/*
 * Test doubles and a fixture for the dance hall display. FixedMeasure gives fixed text metrics,
 * FakeDisplayDances answers lookups from a map, FakeDisplayWindow records each call the display
 * makes on its window, and FakeDisplayHost reports the main window's state from plain fields.
 * DisplayFixture wires these into a DanceHallDisplay placed on the second screen with the screen
 * saver off. Closing the fake window calls back into the display as the window system would, and
 * tests read the recorded fields and counters afterwards.
 */
#pragma once

#include "display/dancehalldisplay.h"
#include "display/displayhost.h"
#include "display/displaylayout.h"
#include "display/displaywindowport.h"
#include "recordingnoticeboard.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QMap>
#include <gtest/gtest.h>

// A fixed-pitch stand-in for the toolkit's font metrics: each character is ten twips wide per
// point, each line 23 twips high per point.
class FixedMeasure : public DisplayTextMeasure {
public:
    // The width is the longest line's character count times the point size times 10, so "ab\ncde"
    // at 12 points gives 3 * 12 * 10 = 360 twips.
    int textWidth(const QString& text, int pointSize) const override {
        qsizetype widest = 0;
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, line.size());
        return int(widest) * pointSize * 10;
    }
    int textHeight(const QString& text, int pointSize) const override {
        // The line count is the number of newlines plus one, so "ab\ncde" at 12 points gives 2 *
        // 12 * 23 = 552 twips.
        return int(text.count(u'\n') + 1) * pointSize * 23;
    }
};

class FakeDisplayDances : public DisplayDances {
public:
    // Names are matched exactly as QMap keys, and a name not in facts gives nullopt.
    std::optional<DisplayDanceFacts> find(const QString& name) const override {
        const auto it = facts.find(name);
        if (it == facts.end())
            return std::nullopt;
        return *it;
    }
    QMap<QString, DisplayDanceFacts> facts;
};

// The window as the controller sees it: a rectangle on a desktop of screens.
class FakeDisplayWindow : public DisplayWindowPort {
public:
    bool isShown() const override { return shown; }
    bool isMaximized() const override { return maximized; }
    bool isMinimized() const override { return minimized; }
    TwipRect currentRect() const override { return rect; }
    TwipRect normalRect() const override { return normal; }
    QList<TwipRect> screens() const override { return screenList; }
    // The requested rect always becomes the normal rect. A maximized placement makes the current
    // rect the first screen, or a default TwipRect if screenList is empty. Each call adds to
    // placements.
    void place(const TwipRect& r, bool max) override {
        normal = r;
        rect = max ? screenList.value(0) : r;
        maximized = max;
        ++placements;
    }
    void showWindow() override { shown = true; }
    void hideWindow() override { shown = false; }
    // Closing hides the window first and then runs onClose, which the fixture sets to tell the
    // display.
    void closeWindow() override {
        shown = false;
        if (onClose)
            onClose();
    }
    // Restoring clears both minimized and maximized.
    void showNormal() override { minimized = maximized = false; }
    void bringToFront() override { ++raised; }
    void takeFocus() override { ++focused; }
    void setBackColour(Colour c) override { back = c; }
    void showContent(const DisplayContent&) override { ++contents; }
    void applyLayout(const DisplayLayout& l) override { layout = l; }
    void showBoxes(const DisplayBoxes& b) override { boxes = b; }
    void setClockText(const QString& t) override { clock = t; }
    void setProgress(int w, bool customize) override {
        progress = w;
        customizeVisible = customize;
    }
    void showNotice(const QString& t) override { notice = t; }
    // Every requested path is recorded in loaded. Names ending in broken.jpg fail to load, and all
    // others report 400 by 300.
    std::optional<QSize> loadPicture(const QString& path) override {
        loaded << path;
        if (path.endsWith(QStringLiteral("broken.jpg")))
            return std::nullopt;
        return QSize(400, 300);
    }
    const DisplayTextMeasure& measure() const override { return fixed; }

    FixedMeasure fixed;
    // One 1920x1080 screen (28800 x 16200 twips) with a second one to its right.
    QList<TwipRect> screenList{{0, 0, 28800, 16200}, {28800, 0, 28800, 16200}};
    TwipRect rect{0, 0, 15360, 11370};
    TwipRect normal = rect;
    bool shown = false;
    bool maximized = false;
    bool minimized = false;
    int placements = 0;
    int raised = 0;
    int focused = 0;
    int contents = 0;
    Colour back = 0;
    DisplayLayout layout;
    DisplayBoxes boxes;
    QString clock;
    int progress = 0;
    bool customizeVisible = true;
    QString notice;
    QStringList loaded;
    // The fixture sets this to call display.windowClosed. If it is left empty, closeWindow only
    // hides the window.
    std::function<void()> onClose;
};

class FakeDisplayHost : public DisplayHost {
public:
    DisplaySource displaySource() const override { return source; }
    std::optional<TwipRect> mainWindowRect() const override { return main; }
    bool setupScreenOpen() const override { return setupOpen; }
    bool toolWindowOpen() const override { return toolOpen; }
    void focusSearchBox() override { ++searchFocus; }
    void saveSettings() override { ++saves; }
    bool closing() const override { return isClosing; }
    bool restoringRun() const override { return restoring; }

    DisplaySource source;
    // The main window fills the first screen.
    std::optional<TwipRect> main = TwipRect{0, 0, 28800, 16200};
    bool setupOpen = false;
    bool toolOpen = false;
    bool isClosing = false;
    bool restoring = false;
    int searchFocus = 0;
    int saves = 0;
};

// Members are built in declaration order, so the display, declared last, receives fakes that
// already exist. The constructor body then adjusts the settings and attaches the window.
struct DisplayFixture : ::testing::Test {
    DisplayFixture() {
        settings.screenSaverMode = QStringLiteral("OFF");
        // On the second monitor, as most evenings have it.
        settings.displayLeft = 28800;
        settings.displayTop = 0;
        settings.displayWidth = 28800;
        settings.displayHeight = 15000;
        // This routes the fake window's close back to the display, as the real window system
        // would.
        window.onClose = [this] { display.windowClosed(); };
        display.attachWindow(&window);
    }
    // The window system answers a placement with a resize.
    void switchOn() {
        // The toggle places the window, and windowResized then delivers the resize a real window
        // would report, so tests see the state after both.
        display.ToggleDisplay();
        display.windowResized();
    }

    TempFolder folder;
    VirtualClock clock;
    RecordingNoticeBoard notice;
    Settings settings;
    FakeDisplayDances dances;
    FakeDisplayHost host;
    FakeDisplayWindow window;
    DanceHallDisplay display{settings, clock, notice, host, dances, folder.path()};
};
