#pragma once

#include <QFont>
#include <QSize>

class QWidget;

// A panel whose rows and text grow with the main window, so that a larger window is a more
// readable one from a step away. Scale 1 is the size the panel is laid out for; the window hands
// in up to kMaxScale.
class GrowingText {
public:
    static constexpr double kMaxScale = 2.0;

    virtual ~GrowingText() = default;
    virtual void setTextScale(double scale) = 0;

    // How far a window of `size` is beyond `base`: the smaller of the two ratios, 1..kMaxScale.
    static double scaleFor(QSize size, QSize base);
    // A length in pixels at a scale, never below the base length.
    static int scaled(int px, double scale);
    // `base` with its point size multiplied by the scale.
    static QFont scaled(const QFont& base, double scale);
    // Hands the scale to every widget under `root` that grows its text.
    static void applyTo(QWidget* root, double scale);
};
