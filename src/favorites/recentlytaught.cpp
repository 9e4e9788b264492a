/*
 * Chooses the dances whose last teaching falls within the weeks setting and the Selector's
 * repertoire boxes. It appends them to the Holder in database order and marks those taught within
 * a fifth of that time.
 */
#include "favorites/recentlytaught.h"

#include "core/dancedatabase.h"
#include "core/prompter.h"
#include "queue/holder.h"
#include "queue/queueentrydances.h"

bool RecentlyTaught::taken(const QDate& lastTaught, std::uint8_t flags, const Rules& rules) {
    // A dance never taught is never taken. One taught on day 0 with weeks 4 is taken through day
    // 27 and not from day 28; it must then also match a repertoire box unless the mask is 0.
    if (!lastTaught.isValid() || rules.today >= lastTaught.addDays(7 * qint64(rules.weeks)))
        return false;
    return rules.repertoireMask == 0 || (rules.repertoireMask & flags) != 0;
}

bool RecentlyTaught::marked(const QDate& lastTaught, const Rules& rules) {
    // A fifth of the weeks, whole weeks only (the weeks are whole, so this is W * 0.2 cut down).
    const qint64 markedWeeks = rules.weeks / 5;
    return lastTaught.isValid() && rules.today < lastTaught.addDays(7 * markedWeeks);
}

void RecentlyTaught::FillHolderRecentlyTaught(const DanceDatabase& database, Holder& holder,
                                              const QueueEntryDances& dances, const Rules& rules,
                                              Prompter& prompter) {
    for (const DanceRecord& dance : database.records()) {
        if (!taken(dance.lastTaught, dance.repertoireFlags, rules))
            continue;
        if (holder.isFull()) {
            prompter.inform(Holder::fullMessage);
            return;
        }
        QueueEntry entry;
        entry.text = dance.displayName;
        entry.colour = dances.danceColour(dance.displayName, 0);
        entry.marked = marked(dance.lastTaught, rules);
        holder.appendEntry(std::move(entry));
    }
    holder.showFromTop();
}
