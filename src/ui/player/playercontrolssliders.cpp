/*
 * Builds the tempo and volume sliders with the speed display and the two tempo buttons, and keeps
 * them in step with the sequencer both ways. User moves go to TempoVolumeControls. The model's
 * changed signal runs sync, which writes the model's values back into the sliders. While it does
 * so, syncing_ is set, so those writes are not passed on again as user moves.
 */
#include "ui/player/playercontrolssliders.h"

#include "queue/playercontrolsmodel.h"
#include "queue/sequencer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

PlayerControlsSliders::PlayerControlsSliders(Sequencer& sequencer, QWidget* parent)
    : QWidget(parent), sequencer_(sequencer), tempo_(new QSlider(Qt::Horizontal, this)),
      speed_(new QLabel(this)), reset_(new QPushButton(QStringLiteral("Reset"), this)),
      save_(new QPushButton(QStringLiteral("Save this Tempo"), this)),
      volume_(new QSlider(Qt::Horizontal, this)) {
    tempo_->setRange(PlayerControlsModel::kTempoMin, PlayerControlsModel::kTempoMax);
    tempo_->setSingleStep(1);
    tempo_->setPageStep(5);
    tempo_->setAccessibleName(QStringLiteral("Tempo"));
    speed_->setAccessibleDescription(QStringLiteral("Speed"));
    auto* percent = new QLabel(QStringLiteral("%"), this);
    volume_->setRange(PlayerControlsModel::kVolumeMin, PlayerControlsModel::kVolumeMax);
    // Arrow keys and page clicks move the volume by 100 and 300, and the tempo by 1 and 5.
    volume_->setSingleStep(100);
    volume_->setPageStep(300);
    auto* volumeLabel = new QLabel(QStringLiteral("Volume"), this);
    volumeLabel->setBuddy(volume_);
    volume_->setAccessibleName(QStringLiteral("Volume"));
    // None of the four takes focus, so clicking them leaves the keyboard focus with whichever
    // widget had it.
    for (QWidget* w : {static_cast<QWidget*>(tempo_), static_cast<QWidget*>(volume_),
                       static_cast<QWidget*>(reset_), static_cast<QWidget*>(save_)})
        w->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    // Row 0 holds the tempo slider across three columns, then the speed and "%". Row 1 holds the
    // two buttons. Row 2 holds the volume label, with the slider across the remaining four
    // columns.
    grid->addWidget(tempo_, 0, 0, 1, 3);
    grid->addWidget(speed_, 0, 3);
    grid->addWidget(percent, 0, 4);
    grid->addWidget(reset_, 1, 0);
    grid->addWidget(save_, 1, 1, 1, 2);
    grid->addWidget(volumeLabel, 2, 0);
    grid->addWidget(volume_, 2, 1, 1, 4);

    TempoVolumeControls& keys = sequencer_.tempoVolume();
    connect(tempo_, &QSlider::valueChanged, this, [this, &keys](int v) {
        if (!syncing_)
            keys.tempoSliderChanged(v);
    });
    connect(volume_, &QSlider::valueChanged, this, [this, &keys](int v) {
        if (!syncing_)
            keys.volumeSliderChanged(v);
    });
    connect(reset_, &QPushButton::clicked, this, [&keys] { keys.ResetTempo(); });
    connect(save_, &QPushButton::clicked, this, [&keys] { keys.SaveThisTempo(); });
    connect(&sequencer_.controls(), &PlayerControlsModel::changed, this,
            &PlayerControlsSliders::sync);
    // This first sync fills the widgets before any model change arrives.
    sync();
}

void PlayerControlsSliders::sync() {
    const PlayerControlsModel& m = sequencer_.controls();
    syncing_ = true;
    // setValue emits valueChanged when the value differs. Example: F6 slows the tempo, the model
    // changes and sync moves the slider. Without the flag, tempoSliderChanged would be called
    // again with that same value.
    tempo_->setValue(m.tempoSlider());
    volume_->setValue(m.volumeSlider());
    syncing_ = false;
    // The speed label is set after the flag is cleared, since a label has no signal to guard.
    speed_->setText(m.speedDisplay());
}
