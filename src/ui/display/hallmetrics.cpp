/*
 * Turns twip lengths and point sizes into device-independent pixels, builds the display's bold
 * sans-serif font and unpacks packed colours. HallTextMeasure measures text with the same font()
 * and reports the result in twips, so the layout sizes boxes with the font they are drawn in.
 */
#include "ui/display/hallmetrics.h"

#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace HallMetrics {

int pixels(int twips) {
    // Rounds to the nearest pixel: at the header's 15 twips a pixel, 20 twips is 1.33 and gives 1,
    // and 23 twips is 1.53 and gives 2.
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

QRect pixels(const TwipRect& r) {
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

QFont fontOfPixelSize(int pixelSize) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // Tiny point sizes can round to 0, and the pixel size is kept at 1 or more.
    f.setPixelSize(std::max(pixelSize, 1));
    return f;
}

QFont font(int pointSize) {
    // A point is 20 twips.
    return fontOfPixelSize(int(std::lround(pointSize * 20.0 / kTwipsPerPixel)));
}

QColor colour(Colour c) {
    // The low byte is red, the next is green and the third is blue; anything above the third byte
    // is dropped.
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

} // namespace HallMetrics

int HallTextMeasure::textWidth(const QString& text, int pointSize) const {
    const QFontMetrics metrics(HallMetrics::font(pointSize));
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The widest line in pixels is scaled back into the layout's twips.
    return widest * kTwipsPerPixel;
}

int HallTextMeasure::textHeight(const QString& text, int pointSize) const {
    const QFontMetrics metrics(HallMetrics::font(pointSize));
    // The line count is the number of newlines plus one, so empty text still measures one line
    // high.
    return int(text.count(u'\n') + 1) * metrics.height() * kTwipsPerPixel;
}
