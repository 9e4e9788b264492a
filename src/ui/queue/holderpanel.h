#pragma once

#include "ui/queue/queuerowspanel.h"

class Holder;
class ProgramQueueCommands;
class QScrollBar;

// The Holder's 29 rows under the "Holder" heading, with a scroll bar that appears only while
// the pointer is near the rows' right edge, and the wheel steps of the Holder.
class HolderPanel : public QueueRowsPanel {
    Q_OBJECT
public:
    HolderPanel(Holder& holder, ProgramQueueCommands& commands, QWidget* parent = nullptr);

    QScrollBar* scrollBar() const { return scrollBar_; }

protected:
    QueueRowLook look(int row) const override;
    void dropped(int row, const DraggedRow& dragged) override;
    void markRequested(int row, bool shiftSinceLastMark) override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void syncScrollBar();
    void placeScrollBar();
    void followPointer(QPoint panelPos);

    Holder& holder_;
    ProgramQueueCommands& commands_;
    QScrollBar* scrollBar_;
};
