#pragma once

#include <QGroupBox>
#include <array>

class QLabel;
class QPushButton;
class QSlider;
class SetupScreenModel;

// The colour group: the RGB sliders and the sample box that previews (and selects) the list
// background.
class SetupColourPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SetupColourPanel(SetupScreenModel& model, QWidget* parent = nullptr);
    // Sliders and sample from the model.
    void refresh();
    QPushButton* sampleBox() const { return sample_; }
    QSlider* slider(int component) const { return sliders_[component]; }

private:
    SetupScreenModel& model_;
    std::array<QSlider*, 3> sliders_{};
    std::array<QLabel*, 3> values_{};
    QPushButton* sample_ = nullptr;
    bool refreshing_ = false;
};
