/*
 * Keeps the band's top edge together with the space above and below it. adopt recomputes both
 * spaces from any new top, resize shares the new height by their ratio, and a drag moves the band
 * by the mouse's offset from the press.
 */
#include "display/bandplacement.h"

#include <cmath>
#include <cstdlib>

void BandPlacement::create(int width, int height, double fraction) {
    width_ = width;
    height_ = height;
    adopt(DisplayLayoutRules::initialBandTop(fraction, bandHeight(), height));
}

void BandPlacement::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // Without any space recorded there is no proportion to keep: the band stays.
    if (above_ + below_ != 0)
        top_ = int(std::lround(double(height - bandHeight() - kDefaultCorrection) * above_ /
                               (above_ + below_)));
    adopt(top_);
}

void BandPlacement::centre() {
    adopt((height_ - bandHeight()) / 2);
}

void BandPlacement::adopt(int bandTop) {
    top_ = bandTop;
    above_ = top_;
    below_ = height_ - kDefaultCorrection - (top_ + bandHeight());
}

void BandPlacement::press(int y) {
    dragging_ = true;
    pressY_ = y;
    pressTop_ = top_;
    travelled_ = 0;
}

bool BandPlacement::drag(int y) {
    if (!dragging_)
        return false;
    // The furthest distance from the press is kept, not the last one, so a drag that returns to
    // its start still reports how far it went.
    travelled_ = std::max(travelled_, std::abs(y - pressY_));
    const int top =
        DisplayLayoutRules::AdjustBarIfTooExtreme(pressTop_ + y - pressY_, bandHeight(), height_);
    if (top == top_)
        return false;
    adopt(top);
    return true;
}

int BandPlacement::release() {
    dragging_ = false;
    return travelled_;
}

double BandPlacement::fraction() const {
    return height_ > 0 ? (top_ + bandHeight() / 2.0) / height_ : 0.5;
}
