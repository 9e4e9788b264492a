#pragma once

#include <QWidget>

class PlayerControlsButtons;
class PlayerControlsProgressBar;
class PlayerControlsSliders;
class PlayerControlsTimes;
class Sequencer;

// Everything of the player beside the queue in one panel: the buttons, the sliders, the
// progress bar and the time displays. The main window places it in its player area.
class PlayerControlsPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlayerControlsPanel(Sequencer& sequencer, QWidget* parent = nullptr);

    PlayerControlsButtons* buttons() const { return buttons_; }
    PlayerControlsSliders* sliders() const { return sliders_; }
    PlayerControlsProgressBar* progressBar() const { return bar_; }
    PlayerControlsTimes* times() const { return times_; }

private:
    PlayerControlsButtons* buttons_;
    PlayerControlsSliders* sliders_;
    PlayerControlsProgressBar* bar_;
    PlayerControlsTimes* times_;
};
