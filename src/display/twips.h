#pragma once

#include <QPoint>
#include <QSize>

// Lengths on the display for the dancers are kept in twips (1/1440 inch), as its layout rules
// are written; a device-independent pixel is 15 twips. The widgets convert once, at the end.
inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(QPoint p) const {
        return p.x() >= left && p.x() < right() && p.y() >= top && p.y() < bottom();
    }
    bool intersects(const TwipRect& o) const {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    bool operator==(const TwipRect&) const = default;
};

inline constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
