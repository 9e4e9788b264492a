#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class Sequencer;

// The player's command buttons: play, the clock face (play after a delay), Pause / Un- Pause,
// stop, "Prev" and "Next", with the "Stopped" and "Teaser in Progress" indicators. A shift-click
// on play is a delayed start.
class PlayerControlsButtons : public QWidget {
    Q_OBJECT
public:
    static const QString clockFaceTip;

    explicit PlayerControlsButtons(Sequencer& sequencer, QWidget* parent = nullptr);

    QPushButton* playButton() const { return play_; }
    QPushButton* clockFaceButton() const { return clockFace_; }
    QPushButton* pauseButton() const { return pause_; }
    QPushButton* stopButton() const { return stop_; }
    QLabel* stoppedLabel() const { return stopped_; }

private:
    void sync();

    Sequencer& sequencer_;
    QPushButton* play_;
    QPushButton* clockFace_;
    QPushButton* pause_;
    QPushButton* stop_;
    QPushButton* prev_;
    QPushButton* next_;
    QLabel* stopped_;
    QLabel* teaser_;
};
