#pragma once

#include "core/settings.h"
#include "display/displaylayout.h"

#include <QColor>
#include <QFont>
#include <QRect>

// The display's lengths arrive in twips and its type sizes in points; both become pixels of
// the toolkit's device-independent kind here, at 15 twips (three quarters of a point) to a
// pixel, so that text and the space computed for it keep their proportion on any screen. On a
// high-density screen the toolkit multiplies by the device pixel ratio, so everything keeps its
// physical size.
namespace HallMetrics {
int pixels(int twips);
QRect pixels(const TwipRect& r);
// Arial (or the closest sans-serif the system has), bold for reading from afar.
QFont font(int pointSize);
QFont fontOfPixelSize(int pixelSize);
QColor colour(Colour c);
} // namespace HallMetrics

class HallTextMeasure : public DisplayTextMeasure {
public:
    int textWidth(const QString& text, int pointSize) const override;
    int textHeight(const QString& text, int pointSize) const override;
};
