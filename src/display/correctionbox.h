#pragma once

#include <QString>

// The screen-height correction: a Shift press on the picture opens a box for the height the
// window's frame takes, with an explanation above the band; the first click in the box empties
// it, the next one closes it. The figure is used whenever the box holds a number, and only
// while the window is open.
class CorrectionBox {
public:
    static const QString prompt;

    bool shown() const { return shown_; }
    bool typing() const { return typing_; }
    QString text() const { return text_; }
    // Empty while the box is closed.
    QString explanation() const { return shown_ ? explanation_ : QString(); }

    void open();
    // True when the click closed the box, so the window must be laid out again.
    bool click();
    void type(const QString& text);

    bool holdsNumber() const;
    int correction() const;

private:
    bool shown_ = false;
    bool typing_ = false;
    QString text_ = prompt;
    QString explanation_;
};
