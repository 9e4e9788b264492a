/*
 * Computes text scale factors from a window's size and hands them to each GrowingText widget under
 * a root.
 */
#include "ui/common/growingtext.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

double GrowingText::scaleFor(QSize size, QSize base) {
    if (base.isEmpty())
        return 1.0;
    // Example: 1600x900 over a base of 800x600 gives ratios 2.0 and 1.5, so 1.5; an empty base
    // gives 1.
    const double ratio =
        std::min(double(size.width()) / base.width(), double(size.height()) / base.height());
    return std::clamp(ratio, 1.0, kMaxScale);
}

int GrowingText::scaled(int px, double scale) {
    // max keeps a scale below 1 from shrinking the length.
    return std::max(px, int(std::lround(px * scale)));
}

QFont GrowingText::scaled(const QFont& base, double scale) {
    QFont f = base;
    if (base.pointSizeF() > 0)
        f.setPointSizeF(base.pointSizeF() * scale);
    else if (base.pixelSize() > 0)
        f.setPixelSize(scaled(base.pixelSize(), scale));
    return f;
}

void GrowingText::applyTo(QWidget* root, double scale) {
    if (!root)
        return;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (auto* growing = dynamic_cast<GrowingText*>(w))
            growing->setTextScale(scale);
}
