/*
 * Extends QPushButton with a right-click signal and, when enabled, acceptance of dragged queue
 * rows, whose decoded row is passed on through rowDropped.
 */
#include "ui/queue/queuedropbutton.h"

#include "ui/queue/queuerowspanel.h"

#include <QDragEnterEvent>
#include <QMouseEvent>

QueueDropButton::QueueDropButton(const QString& caption, bool takesDrops, QWidget* parent)
    : QPushButton(caption, parent) {
    setAcceptDrops(takesDrops);
    setFocusPolicy(Qt::NoFocus); // the keyboard stays with the search box
}

void QueueDropButton::mouseReleaseEvent(QMouseEvent* event) {
    // A right release inside the button emits rightClicked and skips the base handling; other
    // releases behave as usual.
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint())) {
        Q_EMIT rightClicked();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void QueueDropButton::dragEnterEvent(QDragEnterEvent* event) {
    acceptDraggedRow(event);
}

void QueueDropButton::dragMoveEvent(QDragMoveEvent* event) {
    acceptDraggedRow(event);
}

void QueueDropButton::dropEvent(QDropEvent* event) {
    if (const auto dragged = acceptDraggedRow(event))
        Q_EMIT rowDropped(*dragged);
}
