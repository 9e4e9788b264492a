/*
 * Draws a trash can that accepts dragged rows. The lid opens while an acceptable row is held over
 * it, and a drop emits rowDropped; QueueWidgets connects that to the remover command.
 */
#include "ui/queue/trashcanwidget.h"

#include "ui/queue/queuerowspanel.h"

#include <QDragEnterEvent>
#include <QPainter>
#include <QPainterPath>

TrashCanWidget::TrashCanWidget(QWidget* parent) : QWidget(parent) {
    setAcceptDrops(true);
    setAccessibleName(QStringLiteral("Trash can"));
    // The size is fixed at the 36 by 44 size hint, so the drawing's fractions map to fixed pixels.
    setFixedSize(sizeHint());
}

void TrashCanWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(150, 150, 160));
    // The bin, narrowing to its foot, with three ribs.
    QPainterPath bin;
    // The coordinates are fractions of the widget's size; at 36 by 44 the bin's top edge runs from
    // x 6.48 to 29.52 at y 14.08.
    bin.moveTo(w * 0.18, h * 0.32);
    bin.lineTo(w * 0.82, h * 0.32);
    bin.lineTo(w * 0.72, h * 0.95);
    bin.lineTo(w * 0.28, h * 0.95);
    bin.closeSubpath();
    p.drawPath(bin);
    for (qreal x : {0.38, 0.5, 0.62})
        p.drawLine(QPointF(w * x, h * 0.42), QPointF(w * x, h * 0.86));
    // The lid, lifted and tilted while an entry is over the can.
    p.save();
    if (open_) {
        // The lid turns 25 degrees about the point at 15% of the width and 25% of the height, near
        // its left end, so it opens like a hinge.
        p.translate(w * 0.15, h * 0.25);
        p.rotate(-25);
        p.translate(-w * 0.15, -h * 0.25);
    }
    p.drawRect(QRectF(w * 0.12, h * 0.2, w * 0.76, h * 0.08));
    p.drawRect(QRectF(w * 0.4, h * 0.12, w * 0.2, h * 0.08));
    // Restoring the painter keeps the rotation off anything drawn later.
    p.restore();
}

void TrashCanWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Only rows in the shared format open the lid; anything else is refused.
    if (!draggedRowOf(event->mimeData())) {
        event->ignore();
        return;
    }
    open_ = true;
    update();
    event->acceptProposedAction();
}

void TrashCanWidget::dragLeaveEvent(QDragLeaveEvent*) {
    // Each change to open_ is followed by update(), so the lid is repainted in its new position.
    open_ = false;
    update();
}

void TrashCanWidget::dropEvent(QDropEvent* event) {
    open_ = false;
    update();
    if (const auto dragged = acceptDraggedRow(event))
        Q_EMIT rowDropped(*dragged);
}
