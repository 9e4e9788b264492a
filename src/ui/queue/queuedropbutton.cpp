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
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint())) {
        Q_EMIT rightClicked();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void QueueDropButton::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedRowOf(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void QueueDropButton::dragMoveEvent(QDragMoveEvent* event) {
    if (draggedRowOf(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void QueueDropButton::dropEvent(QDropEvent* event) {
    const auto dragged = draggedRowOf(event->mimeData());
    if (!dragged) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT rowDropped(*dragged);
}
