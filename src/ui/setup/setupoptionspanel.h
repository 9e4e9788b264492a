#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class SetupScreenModel;

// The Setup screen's global options: teaser times, CD drive, the recently-taught weeks,
// pop-ups, tooltips, wheel amount and the Dance Hall Display's options.
class SetupOptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SetupOptionsPanel(SetupScreenModel& model, QWidget* parent = nullptr);
    void fill();

private:
    QWidget* buildTeaser();
    QWidget* buildGeneral();
    QWidget* buildDisplay();

    SetupScreenModel& model_;
    QLineEdit* teaserPlay_ = nullptr;
    QLineEdit* teaserHoldoff_ = nullptr;
    QComboBox* cdDrive_ = nullptr;
    QLineEdit* weeks_ = nullptr;
    QCheckBox* tradPopups_ = nullptr;
    QCheckBox* pathTooltips_ = nullptr;
    QLineEdit* wheel_ = nullptr;
    QRadioButton* showCountries_ = nullptr;
    QRadioButton* showComplexity_ = nullptr;
    QRadioButton* screenSaver_ = nullptr;
    QRadioButton* secondMonitor_ = nullptr;
    QCheckBox* hideLegend_ = nullptr;
    QCheckBox* higherContrast_ = nullptr;
    QCheckBox* showDuration_ = nullptr;
    bool filling_ = false;
};
