/*
 * Answers the queue's questions about names from the open DanceDatabase. A name-to-index cache is
 * checked against the record before any hit is used, and it is rebuilt whenever only FindDance
 * finds the name. Colours come from a code, either the dance's type or 8 plus its complexity,
 * handed with the open database's type colours to the supplied function, which may keep the
 * current colour.
 */
#include "queue/queueentrydatabasedances.h"

#include "core/dancedatabase.h"
#include "queue/queueentry.h"

QueueEntryDatabaseDances::QueueEntryDatabaseDances(DanceDatabase& database,
                                                   const Settings& settings,
                                                   ColourOfCode applyColourCode)
    : database_(database), settings_(settings), applyColourCode_(std::move(applyColourCode)) {}

int QueueEntryDatabaseDances::find(const QString& name) const {
    // Empty names and special entries are never looked up, so they never count as dances.
    if (name.isEmpty() || QueueTexts::isSpecialEntry(name))
        return -1;
    const auto hit = index_.constFind(name);
    // A stale hit, whose index is out of range or whose record has a different name, falls through
    // to the slow search.
    if (hit != index_.cend() && *hit < database_.count() && database_[*hit].displayName == name)
        return *hit;
    const int index = database_.FindDance(name);
    if (index < 0 || index >= database_.count())
        return -1;
    // Found only the slow way: the database has changed since the index was made.
    rebuildIndex();
    return index;
}

void QueueEntryDatabaseDances::rebuildIndex() const {
    index_.clear();
    index_.reserve(database_.count());
    for (int i = database_.count() - 1; i >= 0; --i)
        index_.insert(database_[i].displayName, i); // the first of equal names wins
}

Colour QueueEntryDatabaseDances::colourOfCode(int code, Colour current) const {
    const auto& typeColours = settings_.forOpenDatabase(settings_.typeColours);
    // Without a function, or when it returns nothing for this code, the current colour stands.
    return applyColourCode_ ? applyColourCode_(code, typeColours).value_or(current) : current;
}

bool QueueEntryDatabaseDances::isDance(const QString& name) const {
    return find(name) >= 0;
}

quint32 QueueEntryDatabaseDances::danceColour(const QString& name, quint32 current) const {
    const int index = find(name);
    // A name the database lacks takes colour code 1.
    if (index < 0)
        return colourOfCode(1, current);
    const DanceRecord& dance = database_[index];
    const bool byDifficulty = settings_.coloursByDifficulty(settings_.openDatabase);
    return colourOfCode(byDifficulty ? dance.complexity + 8 : dance.danceType, current);
}

quint32 QueueEntryDatabaseDances::specialEntryColour() const {
    return colourOfCode(2, 0);
}

bool QueueEntryDatabaseDances::isStruck(const QString& name) const {
    // A duplicateWarning of 0 for the open database turns striking off.
    if (settings_.forOpenDatabase(settings_.duplicateWarning) == 0)
        return false;
    const int index = find(name);
    return index >= 0 && database_[index].playedThisSession;
}

void QueueEntryDatabaseDances::setLastTaught(const QString& name, const QDate& date) {
    const int index = find(name);
    // Names the database lacks are ignored.
    if (index >= 0)
        database_[index].lastTaught = date;
}
