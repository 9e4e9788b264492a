/*
 * Keeps the Selector's search line edit and SelectorModel's search text equal in both directions.
 * Enter, escape, backspace and printable keys go to the model, which decides whether each key is
 * swallowed, turned into a plain backspace or typed normally. Key presses and mouse moves also
 * report activity to the model.
 */
#include "ui/selector/selectorsearchbox.h"

#include "selector/selectormodel.h"

#include <QKeyEvent>

SelectorSearchBox::SelectorSearchBox(SelectorModel& selector, QWidget* parent)
    : QLineEdit(parent), selector_(selector) {
    setObjectName(QStringLiteral("searchBox"));
    setAccessibleName(QStringLiteral("Search"));
    setMouseTracking(true);
    // The text is set before textChanged is connected, so the starting value is not written back
    // to the model.
    setText(selector_.searchText());
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { selector_.setSearchText(text); });
    connect(&selector_, &SelectorModel::searchTextChanged, this, &SelectorSearchBox::showModelText);
    connect(&selector_, &SelectorModel::searchFocusRequested, this, &SelectorSearchBox::takeFocus);
}

void SelectorSearchBox::showModelText(const QString& text) {
    // Identical text is skipped so the caret and selection stay put.
    if (text == QLineEdit::text())
        return;
    // The blocker keeps textChanged from sending the same text back to the model.
    const QSignalBlocker block(this);
    setText(text);
}

void SelectorSearchBox::takeFocus(bool selectAll) {
    // The selection or caret is arranged even when focus is refused below.
    if (selectAll) {
        QLineEdit::selectAll();
    } else {
        deselect();
        setCursorPosition(int(QLineEdit::text().size()));
    }
    // When a focusAllowed_ check is set and says no, the box keeps its text state but does not
    // take focus.
    if (focusAllowed_ && !focusAllowed_())
        return;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

bool SelectorSearchBox::event(QEvent* event) {
    // The main window's Ctrl shortcuts (clear, super clear, accents ...) win over the line
    // edit's own copy and select-all.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            // Ignoring the override lets the shortcut system handle the key instead of the line
            // edit.
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void SelectorSearchBox::keyPressEvent(QKeyEvent* event) {
    selector_.searchBoxActivity();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool escape = key == Qt::Key_Escape;
    const bool backspace = key == Qt::Key_Backspace;
    const QString text = event->text();
    // A character typed with Ctrl or Alt is a shortcut rather than typing, so it takes the default
    // path.
    const bool printable = !text.isEmpty() && text.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!enter && !escape && !backspace && !printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (selector_.searchKeyPressed(printable ? text : QString(), backspace, enter, escape,
                                       hasSelectedText())) {
    case SelectorModel::KeyOutcome::Swallow:
        event->accept();
        return;
    case SelectorModel::KeyOutcome::TypeBackspace: {
        // The key is replaced by a plain backspace without modifiers, so the line edit erases
        // instead of typing it.
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&erase);
        return;
    }
    case SelectorModel::KeyOutcome::PassOn:
        QLineEdit::keyPressEvent(event);
        return;
    }
}

void SelectorSearchBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Getting the focus selects the whole text, so the next key replaces it; a click into the
    // box places the caret where it was clicked instead.
    if (event->reason() != Qt::MouseFocusReason)
        QLineEdit::selectAll();
}

void SelectorSearchBox::mouseMoveEvent(QMouseEvent* event) {
    // Moving the mouse over the box counts as activity, just as key presses do.
    selector_.searchBoxActivity();
    QLineEdit::mouseMoveEvent(event);
}
