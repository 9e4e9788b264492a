/*
 * Decides where the display window may stand relative to the main window and the desktop's
 * screens. ontoScreens keeps a wanted rect when some screen shows enough of it, and otherwise
 * moves it to the top left of a screen, cut to that screen's size.
 */
#include "display/displayplacement.h"

#include <algorithm>

namespace DisplayPlacement {

namespace {

// A window must show at least this much of itself on a screen to be found there.
constexpr int kVisibleEnough = 1500;

// The overlap must reach 1500 twips each way, or the window's own width or height when that is
// smaller. Disjoint rects give a negative overlap and fail.
bool showsEnough(const TwipRect& window, const TwipRect& screen) {
    const int w = std::min(window.right(), screen.right()) - std::max(window.left, screen.left);
    const int h = std::min(window.bottom(), screen.bottom()) - std::max(window.top, screen.top);
    return w >= std::min(kVisibleEnough, window.width) &&
           h >= std::min(kVisibleEnough, window.height);
}

} // namespace

bool notHidden(const TwipRect& display, const TwipRect& main) {
    // The bottom edge is not tested.
    return display.top <= main.top - kMargin || display.left <= main.left - kMargin ||
           display.right() >= main.right() + kMargin;
}

bool liesOnOtherScreen(const TwipRect& display, const TwipRect& main, bool screenSaverMode) {
    return !screenSaverMode && notHidden(display, main);
}

TwipRect resetRect(const TwipRect& screen) {
    return {0, 0, screen.width * 9 / 10, screen.height * 9 / 10};
}

TwipRect ontoScreens(const TwipRect& wanted, const QList<TwipRect>& screens, const TwipRect& main) {
    if (screens.isEmpty())
        return wanted;
    for (const TwipRect& screen : screens) {
        if (showsEnough(wanted, screen))
            return wanted;
    }
    const QPoint mainCentre(main.left + main.width / 2, main.top + main.height / 2);
    TwipRect target = screens.first();
    for (const TwipRect& screen : screens) {
        if (!screen.contains(mainCentre)) {
            target = screen;
            break;
        }
    }
    return {target.left, target.top, std::min(wanted.width, target.width),
            std::min(wanted.height, target.height)};
}

} // namespace DisplayPlacement
