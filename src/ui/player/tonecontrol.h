#pragma once

#include "audio/tonecontrolmodel.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QSlider;
class Prompter;
class bassplayer;

// The "Tone Control" window: four sliders (bass, midrange, treble, reverb; 20 at the left end),
// six preset buttons, the preset name box and the preset commands. Made once at start-up and
// kept for the whole run, hidden, since its sliders are the program's tone settings.
class ToneControl : public QWidget {
    Q_OBJECT
public:
    ToneControl(bassplayer& player, const QString& programFolder, Prompter& prompter,
                QWidget* parent = nullptr);

    ToneControlModel& model() { return model_; }
    // The menu entry: show the window, give it the focus and refill the preset buttons.
    void showAndRefresh();
    // Start-up: the first preset is chosen, the window stays hidden.
    void applyFirstPreset() { model_.applyFirstPreset(); }

private:
    QWidget* buildSliders();
    QWidget* buildPresets();
    void showCaptions();
    void showSlider(int band, int value);

    ToneControlModel model_;
    std::array<QSlider*, ToneSliders::bandCount> sliders_{};
    std::array<QPushButton*, ToneControlModel::presetButtons> presetButtons_{};
    QLineEdit* nameBox_ = nullptr;
};
