#pragma once

#include "core/wheelstep.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The wheel step of the Selector from the settings text: 2..999 rows. A negative value is the
// developers' switch that leaves the wheel alone; the step is then 10 and a start-up message
// says so.
struct WheelSetting {
    int rows = 2;
    bool hooked = true;
};
WheelSetting wheelSettingFrom(const QString& wheelScrollAmount);
QString wheelHookOffMessage();

// A scrollable list that the wheel can move while the mouse was last seen over its rows.
// Geometry in twips relative to the main window: the area holds x when left < x < left + width
// and y when top < y < bottom.
struct WheelArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int bottom = 0;
    int step = 5;
    std::optional<int> nearEndMargin;
    std::function<bool()> active; // e.g. only while the playlist editor is open; empty: always
    std::function<int()> position;
    std::function<int()> minimum;
    std::function<int()> maximum;
    std::function<void(int)> setPosition;

    bool contains(int x, int y) const {
        return left < x && x < left + width && top < y && y < bottom;
    }
};

// Routes wheel notches to the list under the last recorded cursor position. The lists register
// their areas in the order in which they are tested; the first that holds the cursor wins.
class MouseWheelRouter {
public:
    void addArea(WheelArea area) { areas_.push_back(std::move(area)); }
    // Rows record the cursor as they see it move; screen pixels are 15 twips each.
    void recordCursorTwips(int x, int y) { cursorX_ = x, cursorY_ = y; }
    void recordCursorPixels(int x, int y) { recordCursorTwips(15 * x, 15 * y); }
    void MouseWheelDetected(int direction);

    // A wheel delta as the hook reads it: 0 or below turns towards the user (+1).
    static int directionOfDelta(int delta) { return delta <= 0 ? +1 : -1; }

private:
    std::vector<WheelArea> areas_;
    int cursorX_ = -1;
    int cursorY_ = -1;
};
