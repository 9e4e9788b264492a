/*
 * Builds a group box with a check box for the target, a spin box for its level and a check box for
 * skipping silence, and maps them to and from LoudnessSettings; a target is set only while the
 * first box is ticked. Each change runs boxesChanged, which makes the level box and its label
 * follow the tick and emits changed with the full settings. setValues raises filling_ so that
 * loading settings emits nothing.
 */
#include "ui/setup/evenloudnesspanel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

const QString EvenLoudnessPanel::heading = QStringLiteral("Even Loudness");
const QString EvenLoudnessPanel::targetCaption =
    QStringLiteral("Play every dance at the target loudness");
const QString EvenLoudnessPanel::boxCaption = QStringLiteral("Target loudness (LUFS)");
const QString EvenLoudnessPanel::skipCaption =
    QStringLiteral("Skip silence at the start and end of dances");

EvenLoudnessPanel::EvenLoudnessPanel(QWidget* parent) : QGroupBox(heading, parent) {
    setAccessibleName(heading);
    target_ = new QCheckBox(targetCaption, this);
    target_->setAccessibleName(targetCaption);
    box_ = new QDoubleSpinBox(this);
    // The range is set before the value because a value outside the current range would be
    // clamped.
    box_->setRange(LoudnessSettings::minTargetLufs, LoudnessSettings::maxTargetLufs);
    box_->setDecimals(1);
    box_->setSingleStep(1.0);
    box_->setValue(LoudnessSettings::defaultTargetLufs);
    // The level moves when the number is complete, not at each digit typed.
    box_->setKeyboardTracking(false);
    box_->setAccessibleName(boxCaption);
    label_ = new QLabel(boxCaption + QLatin1Char(':'), this);
    label_->setBuddy(box_);
    skip_ = new QCheckBox(skipCaption, this);
    skip_->setAccessibleName(skipCaption);

    auto* grid = new QGridLayout(this);
    grid->addWidget(target_, 0, 0, 1, 2);
    grid->addWidget(label_, 1, 0);
    grid->addWidget(box_, 1, 1);
    grid->addWidget(skip_, 2, 0, 1, 2);

    connect(target_, &QCheckBox::toggled, this, &EvenLoudnessPanel::boxesChanged);
    connect(box_, &QDoubleSpinBox::valueChanged, this, &EvenLoudnessPanel::boxesChanged);
    connect(skip_, &QCheckBox::toggled, this, &EvenLoudnessPanel::boxesChanged);
    // Loads default settings silently, through the filling_ guard in setValues.
    setValues(LoudnessSettings{});
}

void EvenLoudnessPanel::setValues(const LoudnessSettings& values) {
    // toggled and valueChanged still run boxesChanged while filling, but filling_ keeps it from
    // emitting.
    filling_ = true;
    target_->setChecked(values.targetLufs.has_value());
    if (values.targetLufs)
        box_->setValue(*values.targetLufs);
    skip_->setChecked(values.skipSilence);
    // The target means something only while dances are brought to it.
    box_->setEnabled(target_->isChecked());
    label_->setEnabled(target_->isChecked());
    filling_ = false;
}

LoudnessSettings EvenLoudnessPanel::values() const {
    LoudnessSettings v;
    // An unticked box gives no target, whatever number the spin box holds.
    if (target_->isChecked())
        v.targetLufs = box_->value();
    v.skipSilence = skip_->isChecked();
    return v;
}

void EvenLoudnessPanel::boxesChanged() {
    // Enabling runs even while filling; only the emit is held back.
    box_->setEnabled(target_->isChecked());
    label_->setEnabled(target_->isChecked());
    if (!filling_)
        Q_EMIT changed(values());
}
