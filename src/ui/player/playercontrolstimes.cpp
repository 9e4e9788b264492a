/*
 * Lays out the time labels and the pause box, and keeps them current from two models.
 * TimeDisplayModel changes refresh every time label through syncTimes. PlayerControlsModel changes
 * refresh the pause box through syncPause. Typing in the box reaches only the sequencer's
 * PauseTimeBox: once per keystroke and again when editing finishes. Both syncs run at the end of
 * the constructor so the widgets start filled.
 */
#include "ui/player/playercontrolstimes.h"

#include "queue/playercontrolsmodel.h"
#include "queue/sequencer.h"
#include "queue/timedisplaymodel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The description says what the label shows, since its accessible name is its changing text. The
// 40-pixel minimum keeps the column from narrowing when the text is short.
QLabel* makeTime(const QString& description, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAccessibleDescription(description);
    label->setMinimumWidth(40);
    return label;
}

// Text and accessible name are set together, so a screen reader reads the current value.
void showText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

PlayerControlsTimes::PlayerControlsTimes(Sequencer& sequencer, QWidget* parent)
    : QWidget(parent), sequencer_(sequencer), elapsed_(makeTime(QStringLiteral("Elapsed"), this)),
      total_(makeTime(QStringLiteral("Total"), this)),
      current_(makeTime(QStringLiteral("Current Time"), this)), currentAmPm_(new QLabel(this)),
      finish_(makeTime(QStringLiteral("Program Finish"), this)), finishAmPm_(new QLabel(this)),
      pause_(new QLineEdit(this)) {
    auto* pauseLabel = new QLabel(QStringLiteral("Pause time between dances:"), this);
    pauseLabel->setBuddy(pause_);
    pause_->setAccessibleName(pauseLabel->text());
    pause_->setMaximumWidth(60);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(elapsed_, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("/"), this), 0, 1);
    grid->addWidget(total_, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Current Time:"), this), 1, 0);
    grid->addWidget(current_, 1, 1);
    grid->addWidget(currentAmPm_, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Program Finish:"), this), 2, 0);
    grid->addWidget(finish_, 2, 1);
    grid->addWidget(finishAmPm_, 2, 2);
    grid->addWidget(pauseLabel, 3, 0);
    grid->addWidget(pause_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("seconds"), this), 3, 2);

    PauseTimeBox& box = sequencer_.pauseBox();
    // textEdited fires only on user edits, not on setText, so syncPause writing the box is never
    // sent back to the PauseTimeBox.
    connect(pause_, &QLineEdit::textEdited, this, [&box](const QString& t) { box.textEdited(t); });
    connect(pause_, &QLineEdit::editingFinished, this, [&box] { box.editingFinished(); });
    connect(&sequencer_.times(), &TimeDisplayModel::changed, this, &PlayerControlsTimes::syncTimes);
    connect(&sequencer_.controls(), &PlayerControlsModel::changed, this,
            &PlayerControlsTimes::syncPause);
    syncTimes();
    syncPause();
}

void PlayerControlsTimes::syncTimes() {
    const TimeDisplayModel& t = sequencer_.times();
    showText(elapsed_, t.elapsedText());
    showText(total_, t.totalText());
    showText(current_, t.currentTime());
    // The AM/PM labels get their text only, with no accessible name.
    currentAmPm_->setText(t.currentAmPm());
    showText(finish_, t.programFinish());
    finishAmPm_->setText(t.programFinishAmPm());
}

void PlayerControlsTimes::syncPause() {
    const QString& text = sequencer_.controls().pauseText();
    // The box is written only when the text differs. setText moves the cursor to the end, which
    // would disturb a user who is typing when the model echoes the same text.
    if (pause_->text() != text)
        pause_->setText(text);
}
