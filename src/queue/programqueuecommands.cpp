/*
 * Carries out the user's edits of the Program queue and the Holder: drops between the lists, the
 * teaching zone, the trash, marking, Delete, Escape and clearing. Before a drop moves anything it
 * checks that the dragged row still shows the dragged text, and it refuses names the open database
 * lacks. Queue drops end by refilling the queue from its overflow, redrawing and saving. They also
 * emit the signals for search-box focus and the profile histograms. The playlist editor link is
 * optional and set after construction; while it is null, playlist removals do nothing and Delete
 * works on the queue and Holder. DropOnTeachingZone ends by calling DropOnQueue, so DropOnQueue's
 * checks run again for it.
 */
#include "queue/programqueuecommands.h"

#include "core/clock.h"
#include "core/noticeboard.h"
#include "core/prompter.h"
#include "queue/holder.h"
#include "queue/programqueue.h"
#include "queue/queueentrydances.h"

const QString ProgramQueueCommands::notInDatabaseNotice =
    QStringLiteral(" not contained in database.\nTo play, add again to database.");
const QString ProgramQueueCommands::thinkingNotice =
    QStringLiteral("... Thinking ... thinking ...");
const QString ProgramQueueCommands::clearQueueQuestion =
    QStringLiteral("Are you sure you want to clear the program list?");
const QString ProgramQueueCommands::clearHolderQuestion =
    QStringLiteral("Are you sure you want to clear the holder?");

ProgramQueueCommands::ProgramQueueCommands(ProgramQueue& queue, Holder& holder,
                                           QueueEntryDances& dances, Prompter& prompter,
                                           NoticeBoard& notice, Clock& clock, QObject* parent)
    : QObject(parent), queue_(queue), holder_(holder), dances_(dances), prompter_(prompter),
      notice_(notice), clock_(clock) {}

// True, after showing the notice, only for a non-blank, non-special text the open database does
// not hold. Blank texts and special entries such as STOP pass through to the caller's own checks.
bool ProgramQueueCommands::refuseUnknownDance(const DraggedRow& dragged) {
    const QString& text = dragged.text;
    if (text.trimmed().isEmpty() || QueueTexts::isSpecialEntry(text) || dances_.isDance(text))
        return false;
    notice_.smallMsgBoxOn(text + notInDatabaseNotice, true);
    return true;
}

// A drag names its row; the row must still show the same text, or the drop would move some
// other entry than the one the user picked up.
bool ProgramQueueCommands::queueRowMatches(const DraggedRow& dragged) const {
    // The bounds test comes first so row() is only asked for rows 0..kRows-1. A blank queue row
    // never matches, not even a blank drag.
    return dragged.row >= 0 && dragged.row < ProgramQueue::kRows &&
           !queue_.row(dragged.row).isBlank() && queue_.row(dragged.row).text == dragged.text;
}

bool ProgramQueueCommands::holderRowMatches(const DraggedRow& dragged) const {
    // Empty rows and marker rows (the "more" marker) never match, so they can never be moved or
    // removed by a drag.
    const Holder::Row r = holder_.row(dragged.row);
    return !r.isEmpty() && !r.marker && r.text == dragged.text;
}

// Runs after every queue drop that gets past the marker and database checks, even when nothing
// moved. Refilling comes before the redraw and the save so both include any rows pulled back from
// the overflow.
void ProgramQueueCommands::finishQueueDrop() {
    queue_.refillFromOverflow();
    queue_.requestDisplayRefresh();
    queue_.requestStateSave();
    Q_EMIT searchFocusRequested();
    Q_EMIT profileRefreshRequested();
}

void ProgramQueueCommands::DropOnQueue(int row, const DraggedRow& dragged) {
    if (QueueTexts::isMoreMarker(dragged.text))
        return;
    // A refused drop returns before finishQueueDrop, so nothing is redrawn or saved.
    if (refuseUnknownDance(dragged))
        return;
    // Only Selector and Table drops test this. A blank Queue or Holder drag already fails the
    // row-match checks.
    const bool blank = dragged.text.trimmed().isEmpty();
    switch (dragged.source) {
    case DragSource::Queue:
        // Only while the source row still shows the dragged text; otherwise the drop does nothing
        // but the shared finish.
        if (queueRowMatches(dragged))
            queue_.moveRow(dragged.row, row);
        break;
    case DragSource::Holder:
        // The entry leaves the Holder only once the queue has taken it: a full queue keeps
        // it where it was.
        if (holderRowMatches(dragged) &&
            queue_.InsertQueueEntry(row, QueueEntry{dragged.text, dragged.colour}) >= 0) {
            holder_.RemoveHolderEntry(dragged.row);
        }
        break;
    case DragSource::Selector:
    case DragSource::Table:
        if (!blank)
            queue_.InsertQueueEntry(row, QueueEntry{dragged.text, dragged.colour});
        break;
    // Playlist rows never enter the queue, but finishQueueDrop still runs.
    case DragSource::Playlist:
        break;
    }
    finishQueueDrop();
}

void ProgramQueueCommands::DropOnHolder(int row, const DraggedRow& dragged) {
    // Unlike DropOnQueue, blank texts are dropped here at once, before any source is looked at.
    if (QueueTexts::isMoreMarker(dragged.text) || dragged.text.trimmed().isEmpty())
        return;
    switch (dragged.source) {
    case DragSource::Queue: {
        if (!queueRowMatches(dragged))
            return;
        if (holder_.isFull()) {
            prompter_.inform(Holder::fullMessage);
            return;
        }
        // Copied before move_up_queue, which is also how the trash takes a row out of the queue.
        // Only text and colour travel to the Holder, so the marked and struck flags are not
        // carried over.
        const QueueEntry entry = queue_.row(dragged.row);
        queue_.move_up_queue(dragged.row);
        holder_.insertAtRow(row, QueueEntry{entry.text, entry.colour});
        // Only this case changes the queue's contents, so only this case asks for the histograms
        // to be counted again.
        Q_EMIT profileRefreshRequested();
        break;
    }
    case DragSource::Selector:
    case DragSource::Table:
        if (holder_.isFull()) {
            prompter_.inform(Holder::fullMessage);
            return;
        }
        holder_.insertAtRow(row, QueueEntry{dragged.text, dragged.colour});
        break;
    case DragSource::Holder:
        if (holderRowMatches(dragged))
            holder_.moveRow(dragged.row, row);
        break;
    case DragSource::Playlist:
        // Playlist drags return before the focus request and the save.
        return;
    }
    Q_EMIT searchFocusRequested();
    queue_.requestStateSave();
}

void ProgramQueueCommands::DropOnTeachingZone(const DraggedRow& dragged) {
    const QString& text = dragged.text;
    // Special entries and playlist rows cannot be taught, and these return silently, without the
    // not-in-database notice.
    if (text.trimmed().isEmpty() || QueueTexts::isMoreMarker(text) ||
        QueueTexts::isSpecialEntry(text) || dragged.source == DragSource::Playlist)
        return;
    // Refused before anything moves: otherwise a lone STOP would be left behind.
    if (refuseUnknownDance(dragged))
        return;
    // A queue dance is already counted in count(), so it needs room for the STOP alone; any other
    // source needs room for the STOP and the dance.
    const bool fromQueue = dragged.source == DragSource::Queue;
    if (fromQueue && !queueRowMatches(dragged))
        return;
    if (dragged.source == DragSource::Holder && !holderRowMatches(dragged))
        return;
    // Room for the STOP and the dance must be there before rows 27 and 28 are pushed back,
    // or the overflow would pass its limit.
    if (queue_.count() + (fromQueue ? 1 : 2) > ProgramQueue::kMaxEntries) {
        prompter_.inform(ProgramQueue::fullMessage);
        return;
    }
    DraggedRow dance = dragged;
    const int lastKeptRow = ProgramQueue::kRows - 3;
    if (fromQueue && dragged.row > lastKeptRow) {
        // Rows 27 and 28 are about to be pushed back; take the dance out of the queue first
        // and bring it in like a dance from the Selector.
        dance.colour = queue_.row(dragged.row).colour;
        dance.source = DragSource::Selector;
        // The colour is read before the row is removed, because afterwards that row holds the next
        // entry.
        queue_.move_up_queue(dragged.row);
    }
    // The order gives STOP then the dance at the end of the queue. For a Holder drag, DropOnQueue
    // then removes the entry from the Holder; for a queue row at or above lastKeptRow, it moves
    // the row to the last row.
    queue_.openRowsForTeaching();
    queue_.AppendSpecialEntry(QueueTexts::stop);
    DropOnQueue(ProgramQueue::kRows - 1, dance);
    // Uses the dragged text, which the checks above show to be a dance the database holds, and
    // today's date from the clock.
    dances_.setLastTaught(text, clock_.today());
}

void ProgramQueueCommands::DropOnRemover(const DraggedRow& dragged) {
    if (QueueTexts::isMoreMarker(dragged.text))
        return;
    switch (dragged.source) {
    case DragSource::Queue:
        if (queueRowMatches(dragged))
            queue_.move_up_queue(dragged.row);
        break;
    case DragSource::Holder:
        if (holderRowMatches(dragged)) {
            holder_.RemoveHolderEntry(dragged.row);
            queue_.requestStateSave();
        }
        break;
    case DragSource::Playlist:
        // A playlist row is removed only while the editor is open. Selector and Table sources have
        // nothing to remove.
        if (playlist_ && playlist_->isOpen())
            playlist_->removeRow(dragged.row);
        break;
    case DragSource::Selector:
    case DragSource::Table:
        break;
    }
    Q_EMIT searchFocusRequested();
    Q_EMIT profileRefreshRequested();
}

bool ProgramQueueCommands::queueFromSelector(const QString& name, std::optional<quint32> colour) {
    DraggedRow dragged;
    dragged.source = DragSource::Selector;
    dragged.text = name;
    // Without a Selector colour, the dance's own colour applied to 0 is used; a name the database
    // lacks gets colour code 1.
    dragged.colour = colour ? *colour : dances_.danceColour(name, 0);
    DropOnQueue(ProgramQueue::kRows - 1, dragged);
    // This only says row 28 is non-blank after the drop, not that it holds this dance.
    return !queue_.row(ProgramQueue::kRows - 1).isBlank();
}

void ProgramQueueCommands::appendSpecial(const QString& text) {
    queue_.AppendSpecialEntry(text);
    Q_EMIT searchFocusRequested();
}

bool ProgramQueueCommands::appendShowMessage(const QString& entry) {
    // Read before appending, since afterwards the queue is never empty.
    const bool hadEntries = !queue_.isEmpty();
    appendSpecial(entry);
    return hadEntries;
}

void ProgramQueueCommands::removeQueueRow(int row, const QString& shownText) {
    // The colour is 0 because DropOnRemover never reads it; the row and text still have to match.
    DropOnRemover({DragSource::Queue, row, shownText, 0});
}

void ProgramQueueCommands::removeHolderRow(int row, const QString& shownText) {
    DropOnRemover({DragSource::Holder, row, shownText, 0});
}

void ProgramQueueCommands::markQueueRow(int row, bool shiftSinceLastMark) {
    queue_.MarkEntry(row, shiftSinceLastMark);
    Q_EMIT searchFocusRequested();
}

void ProgramQueueCommands::markHolderRow(int row, bool shiftSinceLastMark) {
    holder_.MarkEntry(row, shiftSinceLastMark);
    Q_EMIT searchFocusRequested();
}

void ProgramQueueCommands::DeleteMarkedEntries() {
    notice_.smallMsgBoxOn(thinkingNotice, false);
    // An open playlist editor takes precedence: the queue's and Holder's marks stay as they are.
    if (playlist_ && playlist_->isOpen()) {
        playlist_->deleteMarked();
    } else {
        queue_.removeMarked();
        holder_.removeMarked();
        Q_EMIT profileRefreshRequested();
    }
    // Runs in both branches, while the "Thinking" notice is still shown.
    queue_.refillFromOverflow();
    notice_.smallMsgBoxOff();
    queue_.requestDisplayRefresh();
}

void ProgramQueueCommands::unmarkAll() {
    queue_.unmarkAll();
    holder_.unmarkAll();
    if (playlist_ && playlist_->isOpen())
        playlist_->unmarkAll();
}

bool ProgramQueueCommands::clearQueue() {
    // Declining leaves the queue untouched and returns false.
    if (!prompter_.askYesNo(clearQueueQuestion, false))
        return false;
    queue_.clear();
    Q_EMIT profileRefreshRequested();
    return true;
}

bool ProgramQueueCommands::clearHolder() {
    if (!prompter_.askYesNo(clearHolderQuestion, false))
        return false;
    holder_.clear();
    return true;
}
