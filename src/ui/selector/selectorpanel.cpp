/*
 * Draws the Selector list as rows of a box label and a name label, with a "Found" line above and a
 * vertical scroll bar beside them. SelectorModel supplies the row contents and scroll state, and
 * its rowsChanged and listChanged signals redraw them. SelectorPanelModel receives every press,
 * click, hover, wheel notch and drop. Mouse events of the labels and the scroll bar reach the
 * panel through its event filter, which finds the row by searching the two label arrays. Dragging
 * a name packs the row into QueueEntryDrag data; for a drop of that type, only the first carried
 * row is passed on.
 */
#include "ui/selector/selectorpanel.h"

#include "ui/queue/dragicons.h"

#include "queue/queueentrydrag.h"
#include "selector/mousewheel.h"
#include "selector/selectormodel.h"
#include "selector/selectorpanelmodel.h"
#include "ui/selector/danceinfopopup.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeightPx = 16; // 240 twips
constexpr int kBoxWidthPx = 12;
// The floating name of a dragged row stands 800 twips left of and 480 above the pointer.
constexpr QPoint kDragLabelOffsetPx(800 / 15, 480 / 15);

// Unpacks a colour held as 0xBBGGRR: the low byte is red, the next green, the third blue. So
// 0x0000FF is pure red and the default 0xF0F0F0 is a light grey.
QColor colourOf(quint32 c) {
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

SelectorPanelModel::Button buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return SelectorPanelModel::Button::Right;
    case Qt::MiddleButton:
        return SelectorPanelModel::Button::Middle;
    // The left button and any other button, such as extra side buttons, count as Left.
    default:
        return SelectorPanelModel::Button::Left;
    }
}

SelectorPanelModel::DropSource dropSourceOf(DragSource source) {
    switch (source) {
    case DragSource::Queue:
        return SelectorPanelModel::DropSource::Queue;
    case DragSource::Holder:
        return SelectorPanelModel::DropSource::Holder;
    case DragSource::Playlist:
        return SelectorPanelModel::DropSource::Playlist;
    // Any other source, DragSource::Selector included, is reported as Other.
    default:
        return SelectorPanelModel::DropSource::Other;
    }
}

} // namespace

SelectorPanel::SelectorPanel(SelectorModel& selector, SelectorPanelModel& panel, QWidget* parent)
    : QWidget(parent), selector_(selector), panel_(panel), found_(new QLabel(this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)), popup_(new DanceInfoPopup(this)) {
    setObjectName(QStringLiteral("selectorPanel"));
    setAccessibleName(QStringLiteral("Selector"));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    baseFont_ = font();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);
    found_->setObjectName(QStringLiteral("found"));
    found_->setAccessibleDescription(QStringLiteral("Found"));
    outer->addWidget(found_);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    // The tooltip text is fetched once and shared by every box.
    const QString boxTip = selectorBoxTooltip();
    for (int r = 0; r < kSelectorRowCount; ++r) {
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("box%1").arg(r));
        box->setFixedSize(kBoxWidthPx, kRowHeightPx - 4);
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        box->setToolTip(boxTip);
        // Both labels of each row are watched by eventFilter(), where their presses, moves and
        // releases are handled.
        box->installEventFilter(this);
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("row%1").arg(r));
        name->setFixedHeight(kRowHeightPx);
        name->setMinimumWidth(180);
        // Mouse tracking lets moves with no button held reach nameEvent(), which reports them as
        // hovers.
        name->setMouseTracking(true);
        name->installEventFilter(this);
        line->addWidget(box);
        line->addWidget(name, 1);
        rows->addLayout(line);
        boxes_[std::size_t(r)] = box;
        names_[std::size_t(r)] = name;
    }
    body->addLayout(rows, 1);
    scrollBar_->setAccessibleName(QStringLiteral("Selector scroll bar"));
    scrollBar_->setSingleStep(1);
    // A page step of one screen of rows makes a click in the trough scroll by a full page.
    scrollBar_->setPageStep(kSelectorRowCount);
    // Wheel turns over the bar are taken over in eventFilter(), so they go through the panel model
    // like wheel turns over the rows.
    scrollBar_->installEventFilter(this);
    body->addWidget(scrollBar_);
    outer->addLayout(body);
    outer->addStretch();

    // The model is written only when the value differs. refreshRows() and refreshList() also block
    // the bar's signals while they set it, so model updates never loop back.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != selector_.scrollPosition())
            selector_.setScrollPosition(value);
    });
    connect(&selector_, &SelectorModel::rowsChanged, this, &SelectorPanel::refreshRows);
    connect(&selector_, &SelectorModel::listChanged, this, &SelectorPanel::refreshList);
    // Paints the window and every box with the default background before the first rows are drawn.
    setBackColour(back_);
    refreshList();
}

SelectorPanel::~SelectorPanel() = default;

void SelectorPanel::setBackColour(quint32 colour) {
    back_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(colour));
    setPalette(p);
    for (int r = 0; r < kSelectorRowCount; ++r)
        paintBox(r, false);
}

void SelectorPanel::setTextScale(double scale) {
    // Scaling always starts from baseFont_, so repeated calls do not compound.
    setFont(scaled(baseFont_, scale));
    for (int r = 0; r < kSelectorRowCount; ++r) {
        boxes_[std::size_t(r)]->setFixedSize(scaled(kBoxWidthPx, scale),
                                             scaled(kRowHeightPx - 4, scale));
        names_[std::size_t(r)]->setFixedHeight(scaled(kRowHeightPx, scale));
    }
    // refreshRows() rebuilds each name's font from the panel font, which carries the new size into
    // the rows.
    refreshRows();
}

void SelectorPanel::refreshList() {
    found_->setText(QStringLiteral("Found: %1").arg(selector_.foundCount()));
    const bool shown = selector_.scrollBarShown();
    // Blocking stops a range change that clamps the value from writing a position back to the
    // model.
    const QSignalBlocker block(scrollBar_);
    // The range is set only while the bar is shown; a hidden bar keeps its last range.
    if (shown)
        scrollBar_->setRange(SelectorScroll::minimum(), selector_.scrollMaximum());
    scrollBar_->setVisible(shown);
    refreshRows();
}

void SelectorPanel::refreshRows() {
    {
        const QSignalBlocker block(scrollBar_);
        if (selector_.scrollBarShown())
            scrollBar_->setValue(selector_.scrollPosition());
    }
    const auto rows = selector_.rows();
    for (int r = 0; r < kSelectorRowCount; ++r) {
        const SelectorRow& row = rows[std::size_t(r)];
        QLabel* name = names_[std::size_t(r)];
        QLabel* box = boxes_[std::size_t(r)];
        name->setText(row.caption);
        name->setToolTip(row.tooltip);
        QFont f = font();
        f.setBold(row.bold);
        f.setStrikeOut(row.struck);
        name->setFont(f);
        // A row without a colour leaves the name's palette as it was.
        if (row.colour) {
            QPalette p = name->palette();
            p.setColor(QPalette::WindowText, colourOf(*row.colour));
            name->setPalette(p);
        }
        // Blank rows hide their box, and boxEvent() ignores presses on them.
        box->setVisible(!row.blank);
        box->setAccessibleName(row.blank ? QString() : QStringLiteral("Queue: ") + row.caption);
    }
}

void SelectorPanel::paintBox(int row, bool pressed) {
    QLabel* box = boxes_[std::size_t(row)];
    QPalette p = box->palette();
    // Yellow marks a box held down; releasing repaints it with the list background.
    p.setColor(QPalette::Window, pressed ? QColor(Qt::yellow) : colourOf(back_));
    box->setPalette(p);
}

// Linear search of one array. -1 means the object is not a label of that kind, which lets
// eventFilter() fall through.
int SelectorPanel::rowOf(QObject* label, bool box) const {
    const auto& labels = box ? boxes_ : names_;
    for (int r = 0; r < kSelectorRowCount; ++r) {
        if (labels[std::size_t(r)] == label)
            return r;
    }
    return -1;
}

bool SelectorPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBar_ && event->type() == QEvent::Wheel) {
        // Wheel turns over the scroll bar are consumed here, so the bar never scrolls itself by
        // wheel.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    // Boxes are tried before names; an object that is neither goes to QWidget's own filter.
    if (const int row = rowOf(watched, true); row >= 0)
        return boxEvent(row, event);
    if (const int row = rowOf(watched, false); row >= 0)
        return nameEvent(row, event);
    return QWidget::eventFilter(watched, event);
}

QPoint SelectorPanel::popupPosition(int row) const {
    // A placement set through setInfoPopupPlacement() wins. Otherwise the pop-up sits 8 px right
    // of the row's name, level with its top.
    if (popupPlacement_)
        return popupPlacement_(row);
    const QLabel* name = names_[std::size_t(row)];
    return name->mapToGlobal(QPoint(name->width() + 8, 0));
}

bool SelectorPanel::boxEvent(int row, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press on a blank row is consumed with no paint and no call to the model.
        if (selector_.row(row).blank)
            return true;
        paintBox(row, true);
        const auto button = buttonOf(mouse->button());
        // The model decides whether the press shows information; when none comes back, the pop-up
        // is left as it is.
        if (const auto info = panel_.boxPressed(row, button))
            popup_->showInfo(*info, popupPosition(row));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        paintBox(row, false);
        const auto button = buttonOf(mouse->button());
        // Releasing the left button leaves the pop-up open; any other button closes it.
        if (button != SelectorPanelModel::Button::Left)
            popup_->hide();
        panel_.boxReleased(button);
        return true;
    }
    // Other events, such as tooltips, are left to the label.
    return false;
}

bool SelectorPanel::nameEvent(int row, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press arms a click or a drag, but every press is consumed.
        if (mouse->button() == Qt::LeftButton) {
            pressedRow_ = row;
            pressPos_ = mouse->globalPosition().toPoint();
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Hover reports stop while this panel's own drag runs.
        if (!dragging_)
            panel_.nameHovered(row);
        // A drag starts once the left button has moved at least the platform's drag distance from
        // the press, counted as x offset plus y offset. With a distance of 10, moving 6 right and
        // 5 down starts it.
        if ((mouse->buttons() & Qt::LeftButton) && pressedRow_ >= 0 &&
            (mouse->globalPosition().toPoint() - pressPos_).manhattanLength() >=
                QApplication::startDragDistance()) {
            const int dragged = pressedRow_;
            // Clearing the press first means the release that ends the drag is not taken for a
            // click.
            pressedRow_ = -1;
            startDrag(dragged);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A click needs the press and the release on the same row.
        if (mouse->button() == Qt::LeftButton && pressedRow_ == row)
            panel_.nameClicked(row);
        pressedRow_ = -1;
        return true;
    }
    default:
        return false;
    }
}

void SelectorPanel::startDrag(int row) {
    const SelectorRow shown = selector_.row(row);
    // Blank rows give nothing to drag.
    if (shown.blank)
        return;
    auto* mime = new QMimeData;
    // A row without a colour is sent as 0 and drawn black in the floating label.
    const quint32 colour = shown.colour.value_or(0);
    mime->setData(
        QueueEntryDrag::mimeType,
        QueueEntryDrag::encode({DraggedRow{DragSource::Selector, row, shown.caption, colour}}));
    // Plain text lets targets that do not know the queue format still take the name.
    mime->setText(shown.caption);

    // The floating label: the dance's name in its row's colour.
    const QFontMetrics metrics(font());
    // The pixmap adds 4 px of padding on each side of the text and is one row high plus 2 px.
    QPixmap label(metrics.horizontalAdvance(shown.caption) + 8, kRowHeightPx + 2);
    label.fill(colourOf(back_));
    {
        QPainter painter(&label);
        painter.setPen(colourOf(colour));
        painter.drawText(label.rect().adjusted(4, 0, 0, 0), Qt::AlignVCenter, shown.caption);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(label);
    // The hot spot is the pixmap point under the pointer, (53, 32) px. So the label's top-left
    // stands 53 px left of and 32 px above the pointer.
    drag->setHotSpot(kDragLabelOffsetPx);
    DragIcons::applyTo(*drag);
    // dragging_ stays set until the runner or exec() returns, and that is what silences hover
    // reports in nameEvent().
    dragging_ = true;
    if (dragRunner_)
        dragRunner_(drag);
    else
        drag->exec(Qt::MoveAction | Qt::CopyAction);
    dragging_ = false;
}

void SelectorPanel::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0 && event->angleDelta().x() != 0)
        return; // sideways wheels have no handler
    // Only the vertical delta's direction goes to the panel model; the scroll position then
    // changes, if at all, through SelectorModel's signals.
    panel_.MouseWheelDetected(MouseWheelRouter::directionOfDelta(delta));
    event->accept();
}

void SelectorPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Only rows packed by QueueEntryDrag are accepted; other drags are refused here and in
    // dragMoveEvent().
    if (event->mimeData()->hasFormat(QueueEntryDrag::mimeType))
        event->acceptProposedAction();
}

void SelectorPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(QueueEntryDrag::mimeType))
        event->acceptProposedAction();
}

void SelectorPanel::dropEvent(QDropEvent* event) {
    const auto rows = QueueEntryDrag::decode(event->mimeData()->data(QueueEntryDrag::mimeType));
    // Undecodable data or an empty list is ignored, and the drop is not accepted.
    if (!rows || rows->isEmpty())
        return;
    // Only the first dragged row counts, even when several are carried.
    const DraggedRow& dragged = rows->first();
    panel_.dropOnRows(dropSourceOf(dragged.source), dragged.row, dragged.text);
    event->acceptProposedAction();
}
