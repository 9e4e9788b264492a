/*
 * Draws a heading and a fixed column of row labels for a list model that subclasses reach through
 * look(), dropped() and markRequested(). Mouse presses on the panel become heading clicks, marks
 * or drags. Drag events go through draggedRowOf, which decodes the shared mime format, then move
 * an insertion line over the rows and hand the row under the pointer to dropped(). Background
 * colour and text scale are kept in fields that drawRow reads on each refresh, so changing either
 * one redraws every row.
 */
#include "ui/queue/queuerowspanel.h"

#include "ui/queue/dragicons.h"

#include "queue/queueentry.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Splits a packed colour value into its components through EntryColours.
QColor toQColor(quint32 c) {
    return QColor(EntryColours::red(c), EntryColours::green(c), EntryColours::blue(c));
}

constexpr int kRowHeightPx = 16; // 240 twips
constexpr int kRowFontPt = 10;
constexpr int kMarkerFontPt = 22;

} // namespace

// Only the first row of the decoded list is used, so a payload with several rows drops only its
// first one.
std::optional<DraggedRow> draggedRowOf(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QueueEntryDrag::mimeType))
        return std::nullopt;
    const auto rows = QueueEntryDrag::decode(mime->data(QueueEntryDrag::mimeType));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

// The panels, the teaching zone and the trash can all share this, so each of them accepts the same
// payloads.
std::optional<DraggedRow> acceptDraggedRow(QDropEvent* event) {
    auto dragged = draggedRowOf(event->mimeData());
    if (dragged)
        event->acceptProposedAction();
    else
        event->ignore();
    return dragged;
}

QueueRowsPanel::QueueRowsPanel(const QString& heading, DragSource kind, QWidget* parent)
    : QWidget(parent), kind_(kind), heading_(new QLabel(heading, this)),
      rowsLayout_(new QVBoxLayout), line_(new QFrame(this)) {
    setAccessibleName(heading);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    // Kept as the unscaled font, so setTextScale always scales from this and repeated scaling does
    // not compound.
    baseFont_ = font();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setAutoFillBackground(true);
    // The filter lets Enter on the heading and on each row be turned into hover signals in
    // eventFilter.
    heading_->installEventFilter(this);
    layout->addWidget(heading_);

    rowsLayout_->setSpacing(0);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < kRows; ++r) {
        auto* label = new QLabel(this);
        // Each row gets its own object name, so a row can be found by its index, for example row7.
        label->setObjectName(QStringLiteral("row%1").arg(r));
        label->setFixedHeight(kRowHeightPx);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setMinimumWidth(160);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        rows_[std::size_t(r)] = label;
        rowsLayout_->addWidget(label);
    }
    layout->addLayout(rowsLayout_);
    layout->addStretch();

    line_->setFrameShape(QFrame::NoFrame);
    line_->setAutoFillBackground(true);
    // The insertion line stays hidden until a drag moves over a row it can land on.
    line_->hide();

    // The rows are drawn by the list's own panel once it is built.
    applyBackColour(back_);
    // A starting caption and colours that showHeadings in QueueWidgets later replaces with the
    // QueueHeadings look.
    setHeadingLook(heading, 18, 162 + 256 * 162 + 65536 * 232);
}

void QueueRowsPanel::setBackColour(quint32 colour) {
    applyBackColour(colour);
    refresh(); // the marker's colour follows the background
}

void QueueRowsPanel::applyBackColour(quint32 colour) {
    back_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    QPalette lp = line_->palette();
    // The insertion line contrasts with the background: black on a light background, white on a
    // dark one.
    lp.setColor(QPalette::Window, EntryColours::IsLightColour(colour) ? Qt::black : Qt::white);
    line_->setPalette(lp);
}

void QueueRowsPanel::setHeadingLook(const QString& caption, quint32 text, quint32 back) {
    heading_->setText(caption);
    QPalette p = heading_->palette();
    p.setColor(QPalette::WindowText, toQColor(text));
    p.setColor(QPalette::Window, toQColor(back));
    heading_->setPalette(p);
}

void QueueRowsPanel::setTextScale(double scale) {
    scale_ = scale;
    heading_->setFont(scaled(baseFont_, scale));
    // Only the row heights follow the scale here; the row fonts are scaled in drawRow, which
    // refresh calls.
    for (QLabel* row : rows_)
        row->setFixedHeight(scaled(kRowHeightPx, scale));
    refresh();
}

void QueueRowsPanel::refresh() {
    for (int r = 0; r < kRows; ++r)
        drawRow(r);
}

void QueueRowsPanel::drawRow(int row) {
    const QueueRowLook l = look(row);
    QLabel* label = rowLabel(row);
    label->setText(l.text);
    QFont f = font();
    // The point size is scaled per row. For example, at a scale of 1.5 a normal row is 15 pt and
    // the marker row is 33 pt.
    f.setPointSizeF((l.marker ? kMarkerFontPt : kRowFontPt) * scale_);
    f.setBold(l.marked);
    f.setStrikeOut(l.struck);
    label->setFont(f);
    QPalette p = label->palette();
    // This is why setBackColour must refresh: the marker's colour depends on back_, not on the
    // entry's own colour.
    const QColor markerColour = EntryColours::IsLightColour(back_) ? Qt::black : Qt::white;
    p.setColor(QPalette::WindowText, l.marker ? markerColour : toQColor(l.colour));
    label->setPalette(p);
}

// The labels are direct children of the panel, so their geometry and pos share the panel's
// coordinates.
int QueueRowsPanel::rowAt(QPoint pos) const {
    for (int r = 0; r < kRows; ++r) {
        if (rowLabel(r)->geometry().contains(pos))
            return r;
    }
    return -1;
}

int QueueRowsPanel::dropRowAt(QPoint pos) const {
    // A drop on the heading is redirected to headingDropRow(). That is -1 by default, so the
    // heading takes no drop unless a subclass overrides it.
    if (heading_->geometry().contains(pos))
        return headingDropRow();
    return rowAt(pos);
}

int QueueRowsPanel::firstEmptyRow() const {
    for (int r = 0; r < kRows; ++r) {
        // Returns -1 when all rows are filled; showInsertionLine then falls back to the row under
        // the pointer.
        if (look(r).empty)
            return r;
    }
    return -1;
}

QMimeData* QueueRowsPanel::mimeDataForRow(int row) const {
    if (row < 0 || row >= kRows)
        return nullptr;
    const QueueRowLook l = look(row);
    // Empty rows and the marker row give no payload, so startDrag returns without making a drag.
    if (l.empty || l.marker)
        return nullptr;
    // The caller receives a new object; startDrag passes it to QDrag::setMimeData, which takes
    // ownership of it.
    auto* mime = new QMimeData;
    mime->setData(QueueEntryDrag::mimeType,
                  QueueEntryDrag::encode({DraggedRow{kind_, row, l.text, l.colour}}));
    mime->setText(l.text);
    return mime;
}

bool QueueRowsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == heading_) {
            Q_EMIT headingHovered();
        } else {
            for (int r = 0; r < kRows; ++r) {
                if (watched == rowLabel(r))
                    Q_EMIT rowHovered(look(r).text);
            }
        }
    }
    // The base filter is returned, so the events still reach the labels.
    return QWidget::eventFilter(watched, event);
}

void QueueRowsPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (heading_->geometry().contains(pos)) {
        if (event->button() == Qt::LeftButton)
            Q_EMIT headingClicked();
        return;
    }
    const int row = rowAt(pos);
    if (row < 0)
        return;
    if (event->button() == Qt::LeftButton) {
        // A left press only remembers the row and position; mouseMoveEvent starts the drag once
        // the pointer has moved far enough.
        pressedRow_ = row;
        pressPos_ = pos;
    } else if (event->button() == Qt::RightButton) {
        // Every right click uses up the Shift memory, whatever it does.
        const bool shift = (takeShift_ && takeShift_()) || (event->modifiers() & Qt::ShiftModifier);
        markRequested(row, shift);
    }
}

void QueueRowsPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || pressedRow_ < 0)
        return;
    if ((event->position().toPoint() - pressPos_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    const int row = pressedRow_;
    // Clearing the pressed row first means one press starts at most one drag.
    pressedRow_ = -1;
    startDrag(row);
}

void QueueRowsPanel::startDrag(int row) {
    QMimeData* mime = mimeDataForRow(row);
    if (!mime)
        return;
    const QueueRowLook l = look(row);
    // The floating copy of the row: its text in its colour.
    const QFont f = rowLabel(row)->font();
    const QFontMetrics metrics(f);
    // The pixmap is the text's width plus 8 pixels and its height plus 4, so the text keeps a
    // small margin.
    QPixmap pixmap(metrics.horizontalAdvance(l.text) + 8, metrics.height() + 4);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setFont(f);
        painter.setPen(toQColor(l.colour));
        painter.drawText(pixmap.rect(), Qt::AlignLeft | Qt::AlignVCenter, l.text);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    // The hot spot is the pixmap's centre, so the floating row is centred on the pointer.
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    DragIcons::applyTo(*drag);
    if (dragRunner_) {
        dragRunner_(drag);
        // A drag carried out by the runner is not run by exec here, so it is scheduled for
        // deletion once the runner returns.
        drag->deleteLater();
    } else
        drag->exec(Qt::MoveAction);
}

void QueueRowsPanel::dragEnterEvent(QDragEnterEvent* event) {
    acceptDraggedRow(event);
}

void QueueRowsPanel::dragMoveEvent(QDragMoveEvent* event) {
    // The payload is decoded again on every move, because the row and the line position depend on
    // both the payload and the pointer.
    const auto dragged = draggedRowOf(event->mimeData());
    const int row = dropRowAt(event->position().toPoint());
    // Off the rows, or with a foreign payload, the line is hidden and the move is refused.
    if (!dragged || row < 0) {
        line_->hide();
        event->ignore();
        return;
    }
    showInsertionLine(row, *dragged);
    event->acceptProposedAction();
}

void QueueRowsPanel::dragLeaveEvent(QDragLeaveEvent* event) {
    line_->hide();
    QWidget::dragLeaveEvent(event);
}

void QueueRowsPanel::dropEvent(QDropEvent* event) {
    // The line is hidden before anything else, so it disappears whether the drop is taken or
    // refused.
    line_->hide();
    const auto dragged = draggedRowOf(event->mimeData());
    const int row = dropRowAt(event->position().toPoint());
    if (!dragged || row < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropped(row, *dragged);
}

void QueueRowsPanel::showInsertionLine(int row, const DraggedRow& dragged) {
    int target = row;
    bool bottom = false;
    // Over an empty row the line jumps to the first empty row. For example, with rows 0 to 4
    // filled, hovering over row 20 draws the line at the top of row 5.
    if (look(row).empty) {
        const int empty = firstEmptyRow();
        target = empty < 0 ? row : empty;
    } else if (dragged.source == kind_ && dragged.row >= 0 && dragged.row < row) {
        bottom = true; // a row moving down lands below the one under the pointer
    }
    const QRect g = rowLabel(target)->geometry();
    const int thickness = target == 0 ? 4 : 2;
    const int y = (bottom ? g.bottom() + 1 : g.top()) - thickness / 2;
    line_->setGeometry(g.left(), std::max(0, y), g.width(), thickness);
    line_->show();
    // Raised so the line draws above the row labels it overlaps.
    line_->raise();
}
