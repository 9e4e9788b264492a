/*
 * Turns the settings text into the Selector's wheel step, and sends each wheel notch to the first
 * registered area that holds the last recorded cursor. That area then moves its own list to the
 * position that wheelTarget gives.
 */
#include "selector/mousewheel.h"

#include "core/recordline.h"

#include <algorithm>
#include <cmath>

WheelSetting wheelSettingFrom(const QString& wheelScrollAmount) {
    const std::optional<double> value = parseDecimal(wheelScrollAmount.trimmed());
    if (value && *value < 0)
        return {10, false};
    // When the text is missing or unparsable, the value counts as 0 and is clamped up to 2. A
    // fraction is truncated, so "12.7" gives 12, and 5000 gives 999.
    const double rows = value ? std::trunc(*value) : 0;
    return {int(std::clamp(rows, 2.0, 999.0)), true};
}

QString wheelHookOffMessage() {
    return QStringLiteral("Easter egg for developers to skip over mousewheel hook is in effect\n"
                          "Changes take effect only after program re-start");
}

void MouseWheelRouter::MouseWheelDetected(int direction) {
    for (const WheelArea& area : areas_) {
        if (area.active && !area.active())
            continue;
        if (!area.contains(cursorX_, cursorY_))
            continue;
        if (const auto target = wheelTarget(area.position(), area.minimum(), area.maximum(),
                                            direction, area.step, area.nearEndMargin))
            area.setPosition(*target);
        // The search stops at the first area that holds the cursor, even when wheelTarget gives no
        // new position for it.
        return;
    }
}
