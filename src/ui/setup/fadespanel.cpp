/*
 * Builds a group box of three labelled spin boxes and maps them to and from FadeSettings as
 * play-limit minutes, its fade seconds and the Next and Stop fade seconds. Each box change runs
 * boxChanged, which enables the fade-length box only while a play limit is set and emits changed
 * with all three values. setValues raises filling_ so that loading settings emits nothing.
 */
#include "ui/setup/fadespanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

const QString FadesPanel::heading = QStringLiteral("Fades");
const QString FadesPanel::maxPlayCaption = QStringLiteral("Stop any dance after (minutes)");
const QString FadesPanel::maxPlayFadeCaption = QStringLiteral("Fade length (seconds)");
const QString FadesPanel::stopFadeCaption = QStringLiteral("Next and Stop fade (seconds, 0 cuts)");

FadesPanel::FadesPanel(QWidget* parent) : QGroupBox(heading, parent) {
    setAccessibleName(heading);
    // The layout is not stored; addBox fetches it through layout(), so it must exist before the
    // first addBox.
    new QGridLayout(this);
    maxPlay_ = addBox(maxPlayCaption, FadeSettings::maxMinutes, 0);
    // 0 minutes is no longest time at all.
    maxPlay_->setSpecialValueText(QStringLiteral("never"));
    maxPlayFade_ = addBox(maxPlayFadeCaption, FadeSettings::maxSeconds, 1);
    stopFade_ = addBox(stopFadeCaption, FadeSettings::maxSeconds, 2);
    followMaxPlay();
}

// Each box runs from 0 to maximum; the label is the box's buddy, so the label's shortcut moves
// focus to the box.
QSpinBox* FadesPanel::addBox(const QString& caption, int maximum, int row) {
    auto* box = new QSpinBox(this);
    box->setRange(0, maximum);
    box->setAccessibleName(caption);
    auto* label = new QLabel(caption + QLatin1Char(':'), this);
    label->setBuddy(box);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    connect(box, &QSpinBox::valueChanged, this, &FadesPanel::boxChanged);
    return box;
}

void FadesPanel::setValues(const FadeSettings& fades) {
    filling_ = true;
    maxPlay_->setValue(fades.maxPlayMinutes);
    maxPlayFade_->setValue(fades.maxPlayFadeSeconds);
    stopFade_->setValue(fades.stopFadeSeconds);
    filling_ = false;
    // Also needed here because valueChanged, and with it boxChanged, fires only when a value
    // actually changes.
    followMaxPlay();
}

FadeSettings FadesPanel::values() const {
    // The values follow the order in which setValues reads the fields.
    return {maxPlay_->value(), maxPlayFade_->value(), stopFade_->value()};
}

void FadesPanel::boxChanged() {
    followMaxPlay();
    if (!filling_)
        Q_EMIT changed(values());
}

void FadesPanel::followMaxPlay() {
    // The fade length belongs to the longest play time: without one it does nothing.
    maxPlayFade_->setEnabled(maxPlay_->value() > 0);
}
