/*
 * Shows the Holder's rows through the shared queue row panel and passes drops and marks on to
 * ProgramQueueCommands. A vertical scroll bar drives the Holder's offset, and each rowsChanged
 * from the Holder resets the bar's range and value and repaints the rows. The bar floats over the
 * right end of the rows and is shown or hidden from the pointer's position.
 */
#include "ui/queue/holderpanel.h"

#include "queue/holder.h"
#include "queue/programqueuecommands.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

HolderPanel::HolderPanel(Holder& holder, ProgramQueueCommands& commands, QWidget* parent)
    : QueueRowsPanel(QStringLiteral("Holder"), DragSource::Holder, parent), holder_(holder),
      commands_(commands), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    scrollBar_->setAccessibleName(QStringLiteral("Holder scroll bar"));
    scrollBar_->hide();
    setMouseTracking(true);
    // User scrolling flows from the bar to Holder::setOffset; the reverse direction goes through
    // syncScrollBar.
    connect(scrollBar_, &QScrollBar::valueChanged, &holder_, &Holder::setOffset);
    connect(&holder_, &Holder::rowsChanged, this, [this] {
        syncScrollBar();
        refresh();
    });
    syncScrollBar();
    refresh();
}

QueueRowLook HolderPanel::look(int row) const {
    const Holder::Row r = holder_.row(row);
    QueueRowLook l;
    // A marker row counts as not empty even with no text, so it is still drawn.
    l.empty = r.isEmpty() && !r.marker;
    l.text = r.text;
    l.colour = r.colour;
    l.marked = r.marked;
    l.struck = r.struck;
    l.marker = r.marker;
    return l;
}

void HolderPanel::dropped(int row, const DraggedRow& dragged) {
    commands_.DropOnHolder(row, dragged);
}

void HolderPanel::markRequested(int row, bool shiftSinceLastMark) {
    commands_.markHolderRow(row, shiftSinceLastMark);
}

void HolderPanel::syncScrollBar() {
    // Blocking the bar's signals stops setValue from calling setOffset again while the bar is only
    // being brought in line with the Holder.
    const QSignalBlocker block(scrollBar_);
    scrollBar_->setRange(0, holder_.scrollMaximum());
    scrollBar_->setValue(holder_.offset());
}

void HolderPanel::placeScrollBar() {
    const QRect first = rowLabel(0)->geometry();
    const QRect last = rowLabel(kRows - 1)->geometry();
    const int width = scrollBar_->sizeHint().width();
    // Right-aligned inside the first row: with that row's right edge at 199 and a bar 16 wide it
    // starts at x 184, and it spans from the first row's top to the last row's bottom.
    scrollBar_->setGeometry(first.right() + 1 - width, first.top(), width,
                            last.bottom() - first.top() + 1);
}

void HolderPanel::resizeEvent(QResizeEvent* event) {
    QueueRowsPanel::resizeEvent(event);
    placeScrollBar();
}

// The scroll bar covers the ends of long names, so it shows only while the pointer is within
// its width of the rows' right edge.
void HolderPanel::followPointer(QPoint panelPos) {
    const QRect rows = rowLabel(0)->geometry().united(rowLabel(kRows - 1)->geometry());
    const bool near =
        rows.contains(panelPos) && panelPos.x() > rows.right() - scrollBar_->sizeHint().width();
    if (near && !scrollBar_->isVisible()) {
        placeScrollBar();
        scrollBar_->show();
        scrollBar_->raise();
    } else if (!near && scrollBar_->isVisible() && !scrollBar_->isSliderDown()) {
        scrollBar_->hide();
    }
}

void HolderPanel::mouseMoveEvent(QMouseEvent* event) {
    followPointer(event->position().toPoint());
    QueueRowsPanel::mouseMoveEvent(event);
}

void HolderPanel::leaveEvent(QEvent* event) {
    if (!scrollBar_->isSliderDown())
        scrollBar_->hide();
    QueueRowsPanel::leaveEvent(event);
}

void HolderPanel::wheelEvent(QWheelEvent* event) {
    // Turned towards the user (a delta of 0 or less) the list moves on towards its end.
    holder_.MouseWheel(event->angleDelta().y() <= 0 ? 1 : -1);
    event->accept();
}
