/*
 * Looks a display name up in the open database and returns its country, complexity and duration,
 * or nothing for an empty name or an index outside the database.
 */
#include "display/databasedisplaydances.h"

#include "core/dancedatabase.h"

std::optional<DisplayDanceFacts> DatabaseDisplayDances::find(const QString& name) const {
    if (name.isEmpty())
        return std::nullopt;
    const int index = database_.FindDance(name);
    if (index < 0 || index >= database_.count())
        return std::nullopt;
    const DanceRecord& dance = database_[index];
    return DisplayDanceFacts{dance.country, dance.complexity, dance.durationSeconds};
}
