/*
 * Turns dropped queue rows into favourites. favouriteRow decodes the drag's queue-row data and
 * keeps its first row only when Favorites accepts that row's source. Drag enter and move with such
 * a row are accepted and set the drag-over flag in Favorites. Leaving clears the flag, and a drop
 * adds the row as a favourite.
 */
#include "ui/favorites/favoritedropfilter.h"

#include "favorites/favorites.h"
#include "queue/queueentrydrag.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {
// Yields nullopt for no data, no queue format, data that fails to decode, an empty list, or a
// refused source; rows after the first are ignored.
std::optional<DraggedRow> favouriteRow(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QueueEntryDrag::mimeType))
        return std::nullopt;
    const auto rows = QueueEntryDrag::decode(mime->data(QueueEntryDrag::mimeType));
    if (!rows || rows->isEmpty() || !Favorites::acceptsSource(rows->first().source))
        return std::nullopt;
    return rows->first();
}
} // namespace

FavoriteDropFilter::FavoriteDropFilter(Favorites& favorites, QObject* parent)
    : QObject(parent), favorites_(favorites) {}

void FavoriteDropFilter::watch(QWidget* widget) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FavoriteDropFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Returning false without accepting leaves other drags to the widget.
        if (!favouriteRow(drag->mimeData()))
            return false;
        drag->acceptProposedAction();
        favorites_.setDragOver(true);
        return true;
    }
    case QEvent::DragLeave:
        // Returns false so the widget also sees the leave.
        favorites_.setDragOver(false);
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<DraggedRow> row = favouriteRow(drop->mimeData());
        if (!row)
            return false;
        drop->acceptProposedAction();
        favorites_.AddFavorite(*row);
        return true;
    }
    default:
        // Unlike the file filter, this one does not check which object it watches.
        return QObject::eventFilter(watched, event);
    }
}
