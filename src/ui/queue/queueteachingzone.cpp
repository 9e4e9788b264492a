/*
 * Provides a label that accepts dragged dances. It lights green while an acceptable row is held
 * over it, turns black again on leave or drop, and emits rowDropped with the dropped row. The
 * special entries, the marker and blank text are refused on entry.
 */
#include "ui/queue/queueteachingzone.h"

#include "queue/queueentry.h"
#include "ui/queue/queuerowspanel.h"

#include <QDragEnterEvent>

const QString QueueTeachingZone::caption = QStringLiteral("Drag dance here to queue for teaching");

QueueTeachingZone::QueueTeachingZone(QWidget* parent) : QLabel(caption, parent) {
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(4);
    // The palette is set up once here, so the label starts black with white text.
    setLit(false);
}

void QueueTeachingZone::setLit(bool lit) {
    lit_ = lit;
    QPalette p = palette();
    p.setColor(QPalette::Window, lit ? QColor(0, 110, 0) : Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

void QueueTeachingZone::dragEnterEvent(QDragEnterEvent* event) {
    const auto dragged = draggedRowOf(event->mimeData());
    // Only dances are taught: not the special entries, not the Holder's marker.
    if (!dragged || dragged->text.trimmed().isEmpty() ||
        QueueTexts::isSpecialEntry(dragged->text) || QueueTexts::isMoreMarker(dragged->text)) {
        event->ignore();
        return;
    }
    // The label lights only after every check has passed, so a refused drag never changes its
    // colour.
    setLit(true);
    event->acceptProposedAction();
}

void QueueTeachingZone::dragLeaveEvent(QDragLeaveEvent* event) {
    setLit(false);
    QLabel::dragLeaveEvent(event);
}

void QueueTeachingZone::dropEvent(QDropEvent* event) {
    // The label goes dark first, so it ends unlit whether or not the drop is accepted.
    setLit(false);
    // A drop arrives only after dragEnterEvent has accepted the drag, so the dance checks there
    // also decide what is emitted here.
    if (const auto dragged = acceptDraggedRow(event))
        Q_EMIT rowDropped(*dragged);
}
