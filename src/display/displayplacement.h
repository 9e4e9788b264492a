#pragma once

#include "display/twips.h"

#include <QList>

// Where the display window may stand beside the main window.
namespace DisplayPlacement {
// How far the display must reach out from behind the main window to count as seen.
inline constexpr int kMargin = 500;

// True when the display's top edge stands at least the margin above the main window's, its
// left edge at least the margin left of the main window's, or its right edge at least the
// margin right of the main window's: some of it is out from behind the main window.
bool notHidden(const TwipRect& display, const TwipRect& main);
// On a second monitor, by the same test; a screen saver is never counted as elsewhere.
bool liesOnOtherScreen(const TwipRect& display, const TwipRect& main, bool screenSaverMode);
// The top left corner of the desktop, nine tenths of the screen's width and height.
TwipRect resetRect(const TwipRect& screen);
// A position that none of the screens shows any more (a monitor unplugged since) is moved to
// the top left corner of a screen: the first one the main window is not on, else the first.
// The size is cut to that screen.
TwipRect ontoScreens(const TwipRect& wanted, const QList<TwipRect>& screens, const TwipRect& main);
} // namespace DisplayPlacement
