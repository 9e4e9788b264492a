#pragma once

#include <QString>

// Measures text as a window would draw it, plain (no bold, no italic). The widget side answers
// with the toolkit's font metrics; the rules that warn about long captions stay testable.
class TextWidthMeasurer {
public:
    virtual ~TextWidthMeasurer() = default;
    // False when no font of that family can be had at all; widthTwips then measures with the
    // default font.
    virtual bool canUseFont(const QString& family) const = 0;
    // Width in twips (15 to a pixel).
    virtual int widthTwips(const QString& text, const QString& family, int pointSize) const = 0;
};
