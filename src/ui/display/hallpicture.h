#pragma once

#include <QLabel>

// The picture beside the band, drawn stretched to the place the layout gives it. A press starts
// the display's grace period; with Shift it opens the screen-height correction.
class HallPicture : public QLabel {
    Q_OBJECT
public:
    explicit HallPicture(QWidget* parent = nullptr);

    // The picture the window starts with, until the pictures folder offers one.
    static QPixmap builtIn();

Q_SIGNALS:
    void pressed(bool shift);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
