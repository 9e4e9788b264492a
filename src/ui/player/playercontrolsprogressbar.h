#pragma once

#include <QProgressBar>

class Sequencer;

// The progress bar with its marker, 3900 steps wide. A click seeks to its place; the marker is
// green while the evening runs and red when it does not.
class PlayerControlsProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit PlayerControlsProgressBar(Sequencer& sequencer, QWidget* parent = nullptr);

    // The bar's x for a point of the widget, 0 to 3900.
    int barX(int pixelX) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Sequencer& sequencer_;
};
