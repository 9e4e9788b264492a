/*
 * Lays out the transport buttons and two red indicators, and wires each button straight to a
 * sequencer command. Nothing here holds player state. On each changed signal, sync reads
 * PlayerControlsModel and sets the pause caption and highlight, which buttons are enabled, the
 * clock face colour and which indicators are visible.
 */
#include "ui/player/playercontrolsbuttons.h"

#include "queue/playercontrolsmodel.h"
#include "queue/sequencer.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

const QString PlayerControlsButtons::clockFaceTip =
    QStringLiteral(" Click clockface to start dance after a delay ");

namespace {

// The accessible name is given separately because Play, Stop and the clock face show no readable
// word.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(name);
    // The commands give the focus back to the search box themselves.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Indicators start hidden; sync shows them only when the model says so.
QLabel* makeIndicator(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

} // namespace

PlayerControlsButtons::PlayerControlsButtons(Sequencer& sequencer, QWidget* parent)
    : QWidget(parent), sequencer_(sequencer) {
    QStyle* s = style();
    play_ = makeButton(QString(), QStringLiteral("Play"), this);
    play_->setIcon(s->standardIcon(QStyle::SP_MediaPlay));
    play_->setToolTip(QStringLiteral("Play (F1); Shift+click plays after a delay"));
    clockFace_ = makeButton(QString(), QStringLiteral("Play after delay"), this);
    // A clock face the standard fonts hold.
    clockFace_->setText(QStringLiteral("\u25F7"));
    clockFace_->setToolTip(clockFaceTip);
    // The pause caption doubles as its accessible name, and sync later replaces both with the
    // model's current caption.
    pause_ = makeButton(PlayerControlsModel::pauseCaption, PlayerControlsModel::pauseCaption, this);
    stop_ = makeButton(QString(), QStringLiteral("Stop"), this);
    stop_->setIcon(s->standardIcon(QStyle::SP_MediaStop));
    prev_ = makeButton(QStringLiteral("Prev"), QStringLiteral("Prev"), this);
    next_ = makeButton(QStringLiteral("Next"), QStringLiteral("Next"), this);
    stopped_ = makeIndicator(PlayerControlsModel::stoppedCaption, this);
    teaser_ = makeIndicator(PlayerControlsModel::teaserCaption, this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(play_, 0, 0);
    grid->addWidget(clockFace_, 0, 1);
    grid->addWidget(pause_, 0, 2);
    grid->addWidget(stop_, 0, 3);
    // Row 0 holds four buttons; below it Prev and Next each span two columns, and the two
    // indicators do the same in row 2.
    grid->addWidget(prev_, 1, 0, 1, 2);
    grid->addWidget(next_, 1, 2, 1, 2);
    grid->addWidget(stopped_, 2, 0, 1, 2);
    grid->addWidget(teaser_, 2, 2, 1, 2);

    connect(play_, &QPushButton::clicked, this, [this] {
        // Shift is read when the click is handled, so Shift+click on Play does the same as
        // clicking the clock face.
        if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
            sequencer_.PlayAfterDelay();
        else
            sequencer_.Play();
    });
    connect(clockFace_, &QPushButton::clicked, this, [this] { sequencer_.PlayAfterDelay(); });
    connect(pause_, &QPushButton::clicked, this, [this] { sequencer_.Pause(); });
    connect(stop_, &QPushButton::clicked, this, [this] { sequencer_.Stop(); });
    connect(prev_, &QPushButton::clicked, this, [this] { sequencer_.Prev(); });
    connect(next_, &QPushButton::clicked, this, [this] { sequencer_.Next(); });
    connect(&sequencer_.controls(), &PlayerControlsModel::changed, this,
            &PlayerControlsButtons::sync);
    sync();
}

void PlayerControlsButtons::sync() {
    const PlayerControlsModel& m = sequencer_.controls();
    pause_->setText(m.pauseButtonCaption());
    pause_->setAccessibleName(m.pauseButtonCaption());
    // The cyan highlight appears while the model shows the un-pause state; otherwise the style
    // sheet is cleared back to the default look.
    pause_->setStyleSheet(m.unPauseShown() ? QStringLiteral("background-color: cyan;") : QString());
    pause_->setEnabled(m.pauseEnabled());
    play_->setEnabled(m.playEnabled());
    // The colour applies to the clock glyph's text and follows the model's clockFaceGreen flag.
    clockFace_->setStyleSheet(m.clockFaceGreen() ? QStringLiteral("color: green;")
                                                 : QStringLiteral("color: red;"));
    stopped_->setVisible(m.stoppedShown());
    teaser_->setVisible(m.teaserShown());
}
