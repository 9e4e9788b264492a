#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class Sequencer;

// The tempo slider with its speed display, "Reset" and "Save this Tempo", and the volume slider.
class PlayerControlsSliders : public QWidget {
    Q_OBJECT
public:
    explicit PlayerControlsSliders(Sequencer& sequencer, QWidget* parent = nullptr);

    QSlider* tempoSlider() const { return tempo_; }
    QLabel* speedDisplay() const { return speed_; }
    QSlider* volumeSlider() const { return volume_; }

private:
    void sync();

    Sequencer& sequencer_;
    QSlider* tempo_;
    QLabel* speed_;
    QPushButton* reset_;
    QPushButton* save_;
    QSlider* volume_;
    bool syncing_ = false;
};
