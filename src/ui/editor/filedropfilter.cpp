/*
 * Lets chosen widgets accept files dropped from outside the program. watch stores each widget's
 * target and optional row finder in a hash keyed by the widget and installs the filter. The filter
 * accepts drags that carry URLs but lack the queue-row format. It keeps a floating label by the
 * pointer while such a drag moves, and on drop it hides the label and emits filesDropped with the
 * target, the row under the pointer and the URLs.
 */
#include "ui/editor/filedropfilter.h"

#include "queue/queueentrydrag.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QWidget>

namespace {
// The label stands above and to the left of the pointer, clear of the rows it is over.
constexpr QPoint kLabelOffset(-53, -32);
} // namespace

FileDropFilter::FileDropFilter(QObject* parent) : QObject(parent) {}

FileDropFilter::~FileDropFilter() {
    // The label is made without a parent, as its own tooltip window, so the filter must delete it.
    delete label_;
}

void FileDropFilter::watch(QWidget* widget, DroppedFiles::Target target, RowAt rowAt) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    watched_.insert(widget, {target, std::move(rowAt)});
    // The entry is dropped when its widget dies, so a later object at the same address is not
    // taken for it.
    connect(widget, &QObject::destroyed, this, [this, widget] { watched_.remove(widget); });
}

// An empty list also yields "Multiple Files".
QString FileDropFilter::labelText(const QList<QUrl>& urls) {
    if (urls.size() == 1)
        return urls.first().isLocalFile() ? urls.first().toLocalFile()
                                          : urls.first().toDisplayString();
    return QStringLiteral("Multiple Files");
}

bool FileDropFilter::carriesFiles(const QMimeData* mime) {
    // Data in the queue-row format is left alone even when it also has URLs.
    return mime && mime->hasUrls() && !mime->hasFormat(QueueEntryDrag::mimeType);
}

void FileDropFilter::showLabel(QWidget* over, QPoint pos, const QList<QUrl>& urls) {
    if (!label_) {
        label_ = new QLabel;
        label_->setWindowFlags(Qt::ToolTip);
        label_->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; }"));
        label_->setAccessibleDescription(QStringLiteral("The files being dragged"));
    }
    label_->setText(labelText(urls));
    label_->setAccessibleName(label_->text());
    label_->adjustSize();
    // Example: a pointer at global (500, 400) with a label 20 pixels high puts the label's corner
    // at (447, 348), so its bottom edge sits 32 pixels above the pointer.
    label_->move(over->mapToGlobal(pos) + kLabelOffset - QPoint(0, label_->height()));
    label_->show();
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto it = watched_.constFind(watched);
    if (it == watched_.cend())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag-enter event is a subclass of the drag-move event, so one cast serves both.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!carriesFiles(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        showLabel(widget, drag->position().toPoint(), drag->mimeData()->urls());
        return true;
    }
    // Returns false so the watched widget also sees the leave.
    case QEvent::DragLeave:
        if (label_)
            label_->hide();
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!carriesFiles(drop->mimeData()))
            return false;
        if (label_)
            label_->hide();
        drop->acceptProposedAction();
        // Without a row finder, the row is -1.
        const int row = it->rowAt ? it->rowAt(drop->position().toPoint()) : -1;
        Q_EMIT filesDropped(it->target, row, drop->mimeData()->urls());
        return true;
    }
    default:
        return false;
    }
}
