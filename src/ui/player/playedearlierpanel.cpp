/*
 * Shows a fixed window of ten line edits onto PlayedEarlierModel. The model holds the entries, the
 * scroll offset and the editing state. sync pulls rows, colours and scroll bar state after each
 * rowsChanged or editingChanged signal and after a background change. User actions go back to the
 * model, and the panel focuses whichever row the model returns.
 */
#include "ui/player/playedearlierpanel.h"

#include "queue/playedearliermodel.h"
#include "queue/queueentry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QString css(quint32 c) {
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg(EntryColours::red(c))
        .arg(EntryColours::green(c))
        .arg(EntryColours::blue(c));
}

} // namespace

PlayedEarlierPanel::PlayedEarlierPanel(PlayedEarlierModel& model, QWidget* parent)
    : QWidget(parent), model_(model), heading_(new QLabel(PlayedEarlierModel::heading, this)),
      edit_(new QCheckBox(PlayedEarlierModel::editCaption, this)),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
    setAccessibleName(PlayedEarlierModel::heading);
    baseFont_ = font();
    auto* top = new QHBoxLayout;
    top->addWidget(heading_);
    top->addStretch();
    top->addWidget(edit_);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    for (int r = 0; r < kRows; ++r) {
        auto* row = new QLineEdit(this);
        row->setObjectName(QStringLiteral("played%1").arg(r));
        row->setFrame(false);
        row->setReadOnly(true);
        // Rows take focus only by click, so Tab skips them; the filter routes their wheel and key
        // events to the model.
        row->setFocusPolicy(Qt::ClickFocus);
        row->installEventFilter(this);
        rows_[std::size_t(r)] = row;
        rows->addWidget(row);
    }
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addLayout(rows, 1);
    body->addWidget(scroll_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addLayout(body);

    connect(edit_, &QCheckBox::toggled, this, [this](bool on) { model_.setEditing(on); });
    // syncing_ stops the valueChanged raised when sync itself sets the bar from being sent back to
    // the model as a user scroll.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!syncing_)
            model_.setOffset(v);
    });
    connect(&model_, &PlayedEarlierModel::rowsChanged, this, &PlayedEarlierPanel::sync);
    connect(&model_, &PlayedEarlierModel::editingChanged, this, &PlayedEarlierPanel::sync);
    sync();
}

void PlayedEarlierPanel::setTextScale(double scale) {
    // The heading and the tick take the panel's font; the rows carry a style sheet, which stops
    // the font from reaching them, so they are given it. Their height follows it.
    const QFont font = scaled(baseFont_, scale);
    setFont(font);
    for (QLineEdit* row : rows_)
        row->setFont(font);
}

void PlayedEarlierPanel::setBackColour(quint32 colour) {
    back_ = colour;
    sync();
}

void PlayedEarlierPanel::sync() {
    syncing_ = true;
    const bool editing = model_.editing();
    edit_->setChecked(editing);
    for (int r = 0; r < kRows; ++r) {
        QLineEdit* edit = rows_[std::size_t(r)];
        const PlayedEarlierModel::Row row = model_.row(r);
        // Text is set only when it differs, so a row being edited keeps its cursor instead of
        // having it reset by its own echoed change.
        if (edit->text() != row.text)
            edit->setText(row.text);
        // A row is named by what it shows; an empty row still says where it stands.
        edit->setAccessibleName(
            row.blank() ? QStringLiteral("Played Earlier, empty row %1").arg(r + 1) : row.text);
        // A row with no entry (entry below 0) stays read-only even while editing.
        edit->setReadOnly(!editing || row.entry < 0);
        // Lines that are not dances (the Programmer lines) are white; on a light background
        // they are drawn black so that they can be read.
        quint32 colour = row.colour;
        if (colour == PlayedEarlierModel::kNotADanceColour && EntryColours::IsLightColour(back_))
            colour = 0;
        edit->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; }")
                                .arg(css(colour), css(back_)));
    }
    scroll_->setVisible(model_.scrollBarShown());
    scroll_->setRange(0, model_.scrollMaximum());
    scroll_->setValue(model_.offset());
    syncing_ = false;
}

int PlayedEarlierPanel::rowOf(QObject* watched) const {
    for (int r = 0; r < kRows; ++r) {
        if (rows_[std::size_t(r)] == watched)
            return r;
    }
    return -1;
}

// Model calls return the row to focus; anything outside 0..9, such as -1, leaves the focus where
// it is.
void PlayedEarlierPanel::focusRow(int row) {
    if (row >= 0 && row < kRows)
        rows_[std::size_t(row)]->setFocus();
}

bool PlayedEarlierPanel::keyPressed(int row, QKeyEvent* event) {
    QLineEdit* edit = rows_[std::size_t(row)];
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusRow(model_.enterPressed(row));
        return true;
    case Qt::Key_Up:
        focusRow(model_.upPressed(row));
        return true;
    case Qt::Key_Down:
        focusRow(model_.downPressed(row));
        return true;
    // Left and Right still move the cursor, because returning false lets the edit handle them; the
    // model is told only at the start or end of the text.
    case Qt::Key_Left:
        if (edit->cursorPosition() == 0)
            model_.leftAtStart(row);
        return false;
    case Qt::Key_Right:
        if (edit->cursorPosition() == edit->text().size())
            model_.rightAtEnd(row);
        return false;
    default:
        return false;
    }
}

bool PlayedEarlierPanel::eventFilter(QObject* watched, QEvent* event) {
    const int row = rowOf(watched);
    if (row >= 0 && event->type() == QEvent::Wheel) {
        // Turned towards the user (a delta of 0 or less) the list moves on to the newest.
        model_.MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y() <= 0 ? 1 : -1);
        return true;
    }
    if (row < 0 || !model_.editing())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return keyPressed(row, static_cast<QKeyEvent*>(event));
    // Edits are read on release, when the key's change is already in the text.
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = rows_[std::size_t(row)]->text();
        // Backspace that leaves the row empty goes to rowEmptied, and the focus follows the row it
        // returns. Enter is left out because its press already went to enterPressed.
        if (key->key() == Qt::Key_Backspace && text.isEmpty())
            focusRow(model_.rowEmptied(row));
        else if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            model_.rowTextEdited(row, text);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
