#pragma once

#include "core/loudnesssettings.h"

#include <QGroupBox>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

// The Setup screen's part for even loudness: every dance played at a target loudness, the
// target itself, and the silence at the ends of dances skipped. Every change acts at once.
class EvenLoudnessPanel : public QGroupBox {
    Q_OBJECT
public:
    static const QString heading;       // "Even Loudness"
    static const QString targetCaption; // "Play every dance at the target loudness"
    static const QString boxCaption;    // "Target loudness (LUFS)"
    static const QString skipCaption;   // "Skip silence at the start and end of dances"

    explicit EvenLoudnessPanel(QWidget* parent = nullptr);

    // Shows the values without reporting them as a change.
    void setValues(const LoudnessSettings& values);
    LoudnessSettings values() const;

    QCheckBox* targetSwitch() const { return target_; }
    QDoubleSpinBox* targetBox() const { return box_; }
    QLabel* targetLabel() const { return label_; }
    QCheckBox* skipSwitch() const { return skip_; }

Q_SIGNALS:
    void changed(const LoudnessSettings& values);

private:
    void boxesChanged();

    QCheckBox* target_ = nullptr;
    QDoubleSpinBox* box_ = nullptr;
    QLabel* label_ = nullptr;
    QCheckBox* skip_ = nullptr;
    bool filling_ = false;
};
