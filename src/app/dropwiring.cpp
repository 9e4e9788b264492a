/*
 * Catches files dropped on the selector, queue, holder and playlist panels and checks each drop. A
 * valid drop is handed to the dance editor as an import, and the editor calls place back for each
 * dance it creates. The constructor registers that callback and the destructor clears it, so the
 * editor never calls back into a destroyed object.
 */
#include "app/dropwiring.h"

#include "app/editorwiring.h"
#include "core/prompter.h"
#include "maintenance/danceeditormodel.h"
#include "playlist/editedplaylist.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/programqueuecommands.h"
#include "queue/queueentrydances.h"
#include "queue/queueentrydrag.h"
#include "ui/editor/filedropfilter.h"
#include "ui/playlist/playlistrowspanel.h"
#include "ui/queue/queuerowspanel.h"

DropWiring::DropWiring(Parts parts) : p_(std::move(parts)) {
    filter_ = std::make_unique<FileDropFilter>();
    using T = DroppedFiles::Target;
    // A panel that is null is not watched. Only the queue and playlist panels supply a row lookup,
    // so only those drops carry a position.
    if (p_.selectorRows)
        filter_->watch(p_.selectorRows, T::Selector);
    if (QueueRowsPanel* rows = p_.queueRows)
        filter_->watch(rows, T::Queue, [rows](QPoint p) { return rows->rowAt(p); });
    if (QueueRowsPanel* rows = p_.holderRows)
        filter_->watch(rows, T::Holder);
    if (PlaylistRowsPanel* rows = p_.playlistRows)
        filter_->watch(rows, T::Playlist, [rows](QPoint p) { return rows->rowAt(p); });
    connect(filter_.get(), &FileDropFilter::filesDropped, this, &DropWiring::filesDropped);
    p_.editor.setImportPlacement([this](DroppedFiles::Target target, int row, const QString& name) {
        place(target, row, name);
    });
}

DropWiring::~DropWiring() {
    p_.editor.setImportPlacement(nullptr);
}

// Queue and playlist report how many rows are left below their maximum; the selector and holder
// give -1, which is passed to refusal unchanged.
int DropWiring::freeRows(DroppedFiles::Target target) const {
    switch (target) {
    case DroppedFiles::Target::Queue:
        return ProgramQueue::kMaxEntries - p_.queue.count();
    case DroppedFiles::Target::Playlist:
        return EditedPlaylist::kMaxEntries - p_.playlist.count();
    case DroppedFiles::Target::Selector:
    case DroppedFiles::Target::Holder:
        break;
    }
    return -1;
}

void DropWiring::filesDropped(DroppedFiles::Target target, int row, const QList<QUrl>& urls) {
    const DroppedFiles drop = DroppedFiles::fromUrls(urls);
    // A refused drop is reported and nothing is imported.
    const QString refusal = drop.refusal(target, freeRows(target));
    if (!refusal.isEmpty()) {
        p_.prompter.inform(refusal);
        return;
    }
    // The Programmer learns at once which items will not become dances.
    const QString skipped = drop.skippedReport();
    if (!skipped.isEmpty())
        p_.prompter.inform(skipped);
    // Below the filled rows a dance goes after the last one.
    if (target == DroppedFiles::Target::Queue && row < 0)
        row = p_.queue.filledRows();
    if (target == DroppedFiles::Target::Playlist && row < 0)
        row = p_.playlist.count();
    p_.editor.model().openImport(drop, target, row);
}

void DropWiring::place(DroppedFiles::Target target, int row, const QString& name) {
    // The colour is looked up by dance name before the entry is placed.
    const quint32 colour = p_.dances.danceColour(name, 0);
    switch (target) {
    case DroppedFiles::Target::Queue:
        // The dance goes in as if dragged from the Selector, with -1 as the source row.
        p_.queueCommands.DropOnQueue(row, DraggedRow{DragSource::Selector, -1, name, colour});
        break;
    case DroppedFiles::Target::Holder:
        p_.holder.appendEntry(QueueEntry{name, colour});
        break;
    case DroppedFiles::Target::Playlist:
        p_.playlist.dropNewEntry(row, name, colour);
        break;
    // A drop on the Selector places nothing.
    case DroppedFiles::Target::Selector:
        break;
    }
}
