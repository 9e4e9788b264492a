/*
 * Reads and writes a window rectangle as text and picks where the main window opens; fitInto ends
 * both branches of choose, so with screens given the result lies wholly on one screen.
 */
#include "core/windowplacement.h"

#include <QStringList>
#include <algorithm>

namespace {

QRect fitInto(QRect window, const QRect& screen) {
    window.setWidth(std::min(window.width(), screen.width()));
    window.setHeight(std::min(window.height(), screen.height()));
    // Shrinking first keeps the clamp's upper bound at or above screen.left(); on a 1920 by 1080
    // screen at 0,0, a 400 wide window at left 1800 moves to 1520.
    window.moveLeft(std::clamp(window.left(), screen.left(), screen.right() - window.width() + 1));
    window.moveTop(std::clamp(window.top(), screen.top(), screen.bottom() - window.height() + 1));
    return window;
}

} // namespace

std::optional<QRect> WindowPlacement::parse(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Blanks around the numbers are allowed, as in "10, 20, 800, 600", and a negative left or top
    // passes, but a width or height of zero or less gives no value.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

QString WindowPlacement::text(const QRect& rect) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

QRect WindowPlacement::choose(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                              const QSize& minimum) {
    if (screens.isEmpty())
        return remembered.value_or(QRect(QPoint(0, 0), minimum));
    if (remembered) {
        for (const QRect& screen : screens) {
            // Screens are tried in order, and the first that shows at least 120 by 120 of the
            // remembered frame takes it.
            const QRect seen = screen.intersected(*remembered);
            if (seen.width() >= kMinimumVisible && seen.height() >= kMinimumVisible)
                return fitInto(*remembered, screen);
        }
    }
    const QRect& screen = screens.first();
    // A 1920 by 1080 screen gives 1728 by 972, which is raised to the minimum, cut to the screen
    // and then centred.
    QSize size(int(screen.width() * kDefaultShare), int(screen.height() * kDefaultShare));
    size = size.expandedTo(minimum).boundedTo(screen.size());
    QRect window(QPoint(0, 0), size);
    window.moveCenter(screen.center());
    return fitInto(window, screen);
}
