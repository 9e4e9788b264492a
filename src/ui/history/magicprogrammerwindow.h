/*
 * Declares the Magic Programmer window over a MagicProgrammer it does not own. The accessors
 * expose its widgets, sync pulls the model into them, and syncing_ keeps that pull from being
 * echoed back into the model. The window only signals that a frequency count is wanted and that it
 * has closed; it leaves the response to whoever is connected.
 */
#pragma once

#include <QWidget>
#include <array>

class MagicProgrammer;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The "Magic Programmer" window: five steps from the frequency count to Start, always on top
// so it stays in reach while the Programmer works in the main window.
class MagicProgrammerWindow : public QWidget {
    Q_OBJECT
public:
    explicit MagicProgrammerWindow(MagicProgrammer& model, QWidget* parent = nullptr);

    QComboBox* hourList() const { return hour_; }
    QComboBox* minuteList() const { return minute_; }
    QComboBox* amPmList() const { return amPm_; }
    QSlider* obscuritySlider() const { return obscurity_; }
    QLabel* obscurityValue() const { return obscurityValue_; }
    // The type number counts from 1, so type 1 is types_[0].
    QSlider* typeSlider(int type) const { return types_[std::size_t(type - 1)]; }
    QPushButton* startButton() const { return start_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* frequencyCountButton() const { return count_; }
    QFrame* indicator() const { return indicator_; }

    void sync();

Q_SIGNALS:
    void frequencyCountRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MagicProgrammer& model_;
    QPushButton* count_;
    QComboBox* hour_;
    QComboBox* minute_;
    QComboBox* amPm_;
    QSlider* obscurity_;
    QLabel* commonEnd_;
    QLabel* obscurityValue_;
    // Eight slots; the constructor fills one slot for each type from 1 to kTypes.
    std::array<QSlider*, 8> types_{};
    std::array<QLabel*, 8> typeLabels_{};
    QPushButton* start_;
    QPushButton* stop_;
    QFrame* indicator_;
    bool syncing_ = false;
};
