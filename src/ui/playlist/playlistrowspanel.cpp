/*
 * Shows a fixed window of 41 rows of an EditedPlaylist as labels and turns mouse, wheel and
 * drag-and-drop input into calls on that playlist. The panel keeps no copy of the entries: refresh
 * reads each visible row from the playlist again whenever it signals changed. A left press and a
 * long enough move start a drag of the row. Drops are decoded by draggedRowOf and routed by their
 * source in dropAt, while a white line over the rows marks the row under the pointer.
 */
#include "ui/playlist/playlistrowspanel.h"

#include "playlist/editedplaylist.h"
#include "ui/queue/dragicons.h"
#include "ui/queue/queuerowspanel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeightPx = 16; // 240 twips
constexpr int kRowFontPt = 10;

QColor toQColor(quint32 c) {
    return QColor(EntryColours::red(c), EntryColours::green(c), EntryColours::blue(c));
}

} // namespace

PlaylistRowsPanel::PlaylistRowsPanel(EditedPlaylist& playlist, QWidget* parent)
    : QWidget(parent), playlist_(playlist), line_(new QFrame(this)) {
    setAccessibleName(QStringLiteral("Playlist"));
    setAcceptDrops(true);
    // Without auto-fill the black Window colour set below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    // Every row label exists from the start, so refresh only rewrites text, font and colour; the
    // event filter lets the panel see the pointer entering each label.
    for (int r = 0; r < kRows; ++r) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("playlistRow%1").arg(r));
        label->setFixedHeight(kRowHeightPx);
        label->setMinimumWidth(180);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        rows_[std::size_t(r)] = label;
        layout->addWidget(label);
    }
    // The stretch keeps the rows packed at the top, so space below the last row belongs to no row
    // and rowAt returns -1 there.
    layout->addStretch();
    // The insertion line is a child drawn over the labels rather than part of the layout; it stays
    // hidden until a drag moves over a row.
    line_->setFrameShape(QFrame::NoFrame);
    line_->setAutoFillBackground(true);
    QPalette lp = line_->palette();
    lp.setColor(QPalette::Window, Qt::white);
    line_->setPalette(lp);
    line_->hide();

    connect(&playlist_, &EditedPlaylist::changed, this, &PlaylistRowsPanel::refresh);
    refresh();
}

void PlaylistRowsPanel::refresh() {
    for (int r = 0; r < kRows; ++r) {
        const EditedPlaylist::Row shown = playlist_.row(r);
        QLabel* label = rowLabel(r);
        label->setText(shown.text);
        label->setAccessibleName(shown.text);
        QFont f = font();
        f.setPointSize(kRowFontPt);
        f.setBold(shown.marked);
        label->setFont(f);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, toQColor(shown.colour));
        label->setPalette(p);
    }
}

int PlaylistRowsPanel::rowAt(QPoint pos) const {
    for (int r = 0; r < kRows; ++r) {
        if (rowLabel(r)->geometry().contains(pos))
            return r;
    }
    return -1;
}

QMimeData* PlaylistRowsPanel::mimeDataForRow(int row) const {
    const EditedPlaylist::Row shown = playlist_.row(row);
    // Empty rows give no mime data, so startDrag ends without creating a drag.
    if (shown.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QueueEntryDrag::mimeType,
                  QueueEntryDrag::encode(
                      {DraggedRow{DragSource::Playlist, shown.entry, shown.text, shown.colour}}));
    mime->setText(shown.text);
    return mime;
}

bool PlaylistRowsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        for (int r = 0; r < kRows; ++r) {
            if (watched == rowLabel(r))
                Q_EMIT rowHovered(r);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlaylistRowsPanel::leaveEvent(QEvent* event) {
    Q_EMIT rowHovered(-1);
    QWidget::leaveEvent(event);
}

void PlaylistRowsPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos);
    if (row < 0)
        return;
    if (event->button() == Qt::LeftButton) {
        // A left press only remembers where it happened; the drag starts later in mouseMoveEvent
        // once the pointer has moved far enough.
        pressedRow_ = row;
        pressPos_ = pos;
    } else if (event->button() == Qt::RightButton) {
        if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
            playlist_.moveMarkedTo(row);
        else
            playlist_.toggleMark(row);
    }
}

void PlaylistRowsPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || pressedRow_ < 0)
        return;
    // The Manhattan distance from the press is compared with the platform drag threshold, so a
    // small wobble during a click does not start a drag.
    if ((event->position().toPoint() - pressPos_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    const int row = pressedRow_;
    // Clearing the pressed row before the drag means one press starts at most one drag, even
    // though further move events keep arriving.
    pressedRow_ = -1;
    startDrag(row);
}

void PlaylistRowsPanel::startDrag(int row) {
    QMimeData* mime = mimeDataForRow(row);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    DragIcons::applyTo(*drag);
    drag->exec(Qt::MoveAction);
}

void PlaylistRowsPanel::wheelEvent(QWheelEvent* event) {
    const int dy = event->angleDelta().y();
    if (dy != 0)
        playlist_.MouseWheel(dy < 0 ? 1 : -1);
    event->accept();
}

void PlaylistRowsPanel::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedRowOf(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PlaylistRowsPanel::dragMoveEvent(QDragMoveEvent* event) {
    const int row = rowAt(event->position().toPoint());
    if (!draggedRowOf(event->mimeData()) || row < 0) {
        line_->hide();
        event->ignore();
        return;
    }
    const QRect g = rowLabel(row)->geometry();
    // The two-pixel line starts one pixel above the row's label, so it sits on the top edge of the
    // row under the pointer.
    line_->setGeometry(g.left(), g.top() - 1, g.width(), 2);
    line_->show();
    // The line was created before the labels, so without raise they would be stacked above it and
    // hide it.
    line_->raise();
    event->acceptProposedAction();
}

void PlaylistRowsPanel::dragLeaveEvent(QDragLeaveEvent* event) {
    line_->hide();
    QWidget::dragLeaveEvent(event);
}

void PlaylistRowsPanel::dropEvent(QDropEvent* event) {
    line_->hide();
    const auto dragged = draggedRowOf(event->mimeData());
    const int row = rowAt(event->position().toPoint());
    if (!dragged || row < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropAt(row, *dragged);
}

void PlaylistRowsPanel::dropAt(int row, const DraggedRow& dragged) {
    switch (dragged.source) {
    case DragSource::Selector:
    case DragSource::Table:
        playlist_.dropNewEntry(row, dragged.text, dragged.colour);
        break;
    case DragSource::Playlist: {
        // The drag names the entry; it moves only while that entry still reads the same.
        const int from = dragged.row - playlist_.offset();
        if (dragged.row >= 0 && dragged.row < playlist_.count() &&
            playlist_.entries().at(dragged.row).text == dragged.text)
            playlist_.moveRow(from, row);
        break;
    }
    case DragSource::Queue:
    case DragSource::Holder:
        break; // the queue's rows are not copied into a playlist
    }
}
