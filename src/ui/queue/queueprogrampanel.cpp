/*
 * Shows the Program queue in the shared rows panel. Each row's look is read from ProgramQueue, and
 * drops and right-click marks go to ProgramQueueCommands, which change the queue. The queue's
 * rowsChanged signal then redraws every row.
 */
#include "ui/queue/queueprogrampanel.h"

#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"

QueueProgramPanel::QueueProgramPanel(ProgramQueue& queue, ProgramQueueCommands& commands,
                                     QWidget* parent)
    : QueueRowsPanel(QStringLiteral("Program"), DragSource::Queue, parent), queue_(queue),
      commands_(commands) {
    // Any change to the queue redraws all rows, because refresh() reads every row from the model
    // again.
    connect(&queue_, &ProgramQueue::rowsChanged, this, &QueueRowsPanel::refresh);
    // The first drawing happens here and not in the base constructor, because look() can only be
    // called once this derived object exists.
    refresh();
}

QueueRowLook QueueProgramPanel::look(int row) const {
    const QueueEntry& e = queue_.row(row);
    QueueRowLook l;
    // A blank entry keeps the default look, with no text, so the panel counts it as empty for
    // drags and insertion lines.
    l.empty = e.isBlank();
    if (!l.empty) {
        l.text = e.text;
        l.colour = e.colour;
        l.marked = e.marked;
        l.struck = e.struck;
    }
    return l;
}

void QueueProgramPanel::dropped(int row, const DraggedRow& dragged) {
    commands_.DropOnQueue(row, dragged);
}

void QueueProgramPanel::markRequested(int row, bool shiftSinceLastMark) {
    commands_.markQueueRow(row, shiftSinceLastMark);
}
