/*
 * Answers the playlist editor from two sources. Names and the special colour come from the queue's
 * dances, and lengths come from the database record found by FindDance.
 */
#include "playlist/databaseplaylistdances.h"

#include "core/dancedatabase.h"
#include "queue/queueentrydances.h"

bool DatabasePlaylistDances::isDance(const QString& name) const {
    return queueDances_.isDance(name);
}

int DatabasePlaylistDances::durationSeconds(const QString& name) const {
    const int index = database_.FindDance(name);
    // An unknown name counts as 0 seconds; a known one is truncated to whole seconds.
    if (index < 0 || index >= database_.count())
        return 0;
    return int(database_[index].durationSeconds);
}

quint32 DatabasePlaylistDances::specialEntryColour() const {
    return queueDances_.specialEntryColour();
}
