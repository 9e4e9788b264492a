#pragma once

#include "display/displaylayout.h"

// Where the band stands in the window, and how it moves: it keeps the proportion of the space
// above and below it when the window is resized, and follows the mouse while it is dragged.
class BandPlacement {
public:
    // A new window: the band's centre at `fraction` of the height.
    void create(int width, int height, double fraction);
    // The space above and below keeps its proportion.
    void resize(int width, int height);
    // Centred, as a reset leaves it.
    void centre();
    // After a layout has clamped the band: what it left above and below is kept.
    void adopt(int bandTop);

    void press(int y);
    // True when the band moved.
    bool drag(int y);
    // How far the mouse travelled from the press, at most, during the drag just ended.
    int release();
    bool dragging() const { return dragging_; }

    int bandTop() const { return top_; }
    int bandHeight() const { return BandDesign::kHeight; }
    int width() const { return width_; }
    int height() const { return height_; }
    int above() const { return above_; }
    int below() const { return below_; }
    // Where the band's centre stands, as a fraction of the height.
    double fraction() const;

private:
    int width_ = 0;
    int height_ = 0;
    int top_ = 0;
    int above_ = 0;
    int below_ = 0;
    bool dragging_ = false;
    int pressY_ = 0;
    int pressTop_ = 0;
    int travelled_ = 0;
};
