#pragma once

#include <QWidget>

class HoverStrip;
class QLabel;

// The strip under the Selector with the energy, complexity, choreographer, country and length
// of the dance under the mouse, and its comment on a line of its own.
class SelectorHoverStrip : public QWidget {
    Q_OBJECT
public:
    explicit SelectorHoverStrip(HoverStrip& strip, QWidget* parent = nullptr);

    QLabel* choreographerLabel() const { return choreographer_; }

public Q_SLOTS:
    void refresh();

private:
    HoverStrip& strip_;
    QLabel* comment_;
    QLabel* energy_;
    QLabel* complexity_;
    QLabel* choreographer_;
    QLabel* placeCaption_;
    QLabel* place_;
    QLabel* duration_;
};
