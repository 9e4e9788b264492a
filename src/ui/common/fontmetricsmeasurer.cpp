#include "ui/common/fontmetricsmeasurer.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>

namespace {
// Points become pixels at 96 pixels to the inch, so that a limit in twips means the same on
// every screen, whatever its scale factor.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kTwipsPerPixel = 15.0;

QFont plainFont(const QString& family, int pointSize) {
    QFont font(family);
    font.setPixelSize(int(std::lround(pointSize * kPixelsPerPoint)));
    font.setBold(false);
    font.setItalic(false);
    return font;
}
} // namespace

bool FontMetricsMeasurer::canUseFont(const QString& family) const {
    return !QFontInfo(plainFont(family, 8)).family().isEmpty();
}

int FontMetricsMeasurer::widthTwips(const QString& text, const QString& family,
                                    int pointSize) const {
    const QFontMetricsF metrics(plainFont(family, pointSize));
    return int(std::ceil(metrics.horizontalAdvance(text) * kTwipsPerPixel));
}
