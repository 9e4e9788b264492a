#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// Where the main window opens: where it was last time when that still lies on a screen, else
// centred on the first screen at a size that fits it. Rectangles are the window's outer frame in
// desktop coordinates; screens are their available areas (without panels and docks).
class WindowPlacement {
public:
    // How much of a remembered window must lie on one screen for it to open there again.
    static constexpr int kMinimumVisible = 120;
    // The share of a screen a window takes when nothing is remembered.
    static constexpr double kDefaultShare = 0.9;

    // "left,top,width,height"; nothing when the text is not four numbers or the size is empty.
    static std::optional<QRect> parse(const QString& text);
    static QString text(const QRect& rect);

    // `minimum` is the smallest size the window is laid out for; it is still cut down to a screen
    // smaller than that. With no screens the remembered place (or the minimum at 0,0) stands.
    static QRect choose(const std::optional<QRect>& remembered, const QList<QRect>& screens,
                        const QSize& minimum);
};
