#pragma once

#include "ui/queue/queuerowspanel.h"

class ProgramQueue;
class ProgramQueueCommands;

// The Program queue's 29 rows under the "Program" heading. A drop on the heading counts as a
// drop on row 0.
class QueueProgramPanel : public QueueRowsPanel {
    Q_OBJECT
public:
    QueueProgramPanel(ProgramQueue& queue, ProgramQueueCommands& commands,
                      QWidget* parent = nullptr);

protected:
    QueueRowLook look(int row) const override;
    void dropped(int row, const DraggedRow& dragged) override;
    void markRequested(int row, bool shiftSinceLastMark) override;
    int headingDropRow() const override { return 0; }

private:
    ProgramQueue& queue_;
    ProgramQueueCommands& commands_;
};
