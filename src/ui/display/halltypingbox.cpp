/*
 * A label that, while typing is on, builds its own text from printable keys and Backspace and
 * signals the whole new text after each change. Function keys and every key while not typing are
 * ignored so they travel to the parent; mouse presses are signalled and then passed on too.
 */
#include "ui/display/halltypingbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

HallTypingBox::HallTypingBox(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignCenter);
    // Clicking gives the box focus, and setTyping(true) gives it focus from code; the keyboard
    // alone never tabs into it.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
}

void HallTypingBox::setTyping(bool typing) {
    typing_ = typing;
    if (typing)
        setFocus(Qt::OtherFocusReason);
}

void HallTypingBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Ignoring the event lets Qt offer it to the parent widgets.
    if (!typing_ || (key >= Qt::Key_F1 && key <= Qt::Key_F35)) {
        event->ignore();
        return;
    }
    // keyPressed fires before the key is sorted, so it also fires for keys that end up ignored
    // below.
    Q_EMIT keyPressed();
    QString t = text();
    if (key == Qt::Key_Backspace)
        t.chop(1);
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        t += event->text();
    else {
        event->ignore();
        return;
    }
    setText(t);
    Q_EMIT typed(t);
}

void HallTypingBox::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed();
    event->ignore(); // the band under the box hears of the press too
}

void HallTypingBox::mouseReleaseEvent(QMouseEvent* event) {
    event->ignore(); // the label would keep it from the band
}
