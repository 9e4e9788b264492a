#pragma once

#include "queue/queueentrydrag.h"

#include <QPushButton>

// A push button beside the queue that also answers the right mouse button and, when asked to,
// takes dragged rows ("Teaching stop" and "Teaser" count as a drop on the queue's row 0).
class QueueDropButton : public QPushButton {
    Q_OBJECT
public:
    QueueDropButton(const QString& caption, bool takesDrops, QWidget* parent = nullptr);

Q_SIGNALS:
    void rightClicked();
    void rowDropped(const DraggedRow& dragged);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
