/*
 * Scans the queue's entries once from the top. It returns the first marked dance as soon as it is
 * found, and otherwise remembers the first dance seen.
 */
#include "queue/queuepreview.h"

#include "core/dancedatabase.h"
#include "queue/programqueue.h"

namespace QueuePreview {

int danceToPreview(const ProgramQueue& queue, const DanceDatabase& database) {
    const QList<QueueEntry> entries = queue.entries();
    int first = -1;
    for (const QueueEntry& entry : entries) {
        if (entry.isBlank())
            continue;
        const int index = database.FindDance(entry.text);
        // Rows whose lookup lands at or past count are passed over.
        if (index >= database.count())
            continue;
        if (entry.marked)
            return index;
        if (first < 0)
            first = index;
    }
    return first;
}

} // namespace QueuePreview
