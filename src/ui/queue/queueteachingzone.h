#pragma once

#include "queue/queueentrydrag.h"

#include <QLabel>

// "Drag dance here to queue for teaching": a dance dropped here is queued after a STOP. The
// label lights up while a dance is held over it and turns black again afterwards.
class QueueTeachingZone : public QLabel {
    Q_OBJECT
public:
    static const QString caption;

    explicit QueueTeachingZone(QWidget* parent = nullptr);
    bool isLit() const { return lit_; }

Q_SIGNALS:
    void rowDropped(const DraggedRow& dragged);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setLit(bool lit);
    bool lit_ = false;
};
