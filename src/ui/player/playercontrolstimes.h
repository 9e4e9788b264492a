#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class Sequencer;

// The elapsed and total times, the current time, the program finish and the pause-time box.
// Each changing label is named by its text and described by what it shows.
class PlayerControlsTimes : public QWidget {
    Q_OBJECT
public:
    explicit PlayerControlsTimes(Sequencer& sequencer, QWidget* parent = nullptr);

    QLabel* elapsedLabel() const { return elapsed_; }
    QLabel* totalLabel() const { return total_; }
    QLabel* currentTimeLabel() const { return current_; }
    QLabel* programFinishLabel() const { return finish_; }
    QLineEdit* pauseBox() const { return pause_; }

private:
    void syncTimes();
    void syncPause();

    Sequencer& sequencer_;
    QLabel* elapsed_;
    QLabel* total_;
    QLabel* current_;
    QLabel* currentAmPm_;
    QLabel* finish_;
    QLabel* finishAmPm_;
    QLineEdit* pause_;
};
