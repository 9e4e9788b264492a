#pragma once

#include "core/textwidthmeasurer.h"

// Measures captions with the toolkit's font metrics. The named families are those of the
// program's captions; where the system lacks them, its font matching supplies the closest
// family, which is what the captions are drawn with too.
class FontMetricsMeasurer : public TextWidthMeasurer {
public:
    bool canUseFont(const QString& family) const override;
    int widthTwips(const QString& text, const QString& family, int pointSize) const override;
};
