#pragma once

#include "queue/queueentrydrag.h"

#include <QWidget>

// The trash can beside the queue: a row dropped on it leaves its list.
class TrashCanWidget : public QWidget {
    Q_OBJECT
public:
    explicit TrashCanWidget(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {36, 44}; }

Q_SIGNALS:
    void rowDropped(const DraggedRow& dragged);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool open_ = false; // the lid lifts while something is held over it
};
