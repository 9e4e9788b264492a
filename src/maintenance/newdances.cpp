/*
 * Builds what adding a dance needs: a new record from the editors' template, the set of display
 * names in use, a name tagged to avoid that set, and an insert at the record's collation place.
 * The usual order is takenNames, then uniqueName on that set, then insertSorted with the finished
 * record.
 */
#include "maintenance/newdances.h"

#include "core/dancedatabase.h"

namespace NewDances {

namespace {
constexpr int kHighestTag = 99;
}

DanceRecord makeNewDance(const DanceRecord& t, const QString& fileName, const QString& folder,
                         double durationSeconds, const QDate& today) {
    DanceRecord r;
    r.fileName = fileName;
    r.folder = folder;
    r.durationSeconds = durationSeconds;
    // With kNeverPlayedDays at 10000 this is roughly 27 years back, far enough that the new dance
    // counts as never played.
    r.lastPlayed = today.addDays(-kNeverPlayedDays);
    r.lastTaught = t.lastTaught;
    r.speedFactor = 1.0;
    r.volumeAdjust = kAddedVolume;
    r.comment = t.comment;
    // The database keeps these trimmed; the template holds what the box holds.
    r.country = t.country.trimmed();
    r.choreographer = t.choreographer.trimmed();
    r.complexity = t.complexity;
    r.energy = t.energy;
    r.danceType = t.danceType;
    r.style = t.style;
    r.repertoireFlags = t.repertoireFlags;
    r.preferred = t.preferred;
    r.yearReleased = t.yearReleased;
    return r;
}

QSet<QString> takenNames(const DanceDatabase& database) {
    QSet<QString> names;
    names.reserve(database.count());
    for (const DanceRecord& r : database.records())
        names.insert(r.displayName);
    return names;
}

std::optional<QString> uniqueName(const QString& name, const QSet<QString>& taken,
                                  int* tagReached) {
    QString candidate = name;
    // The taken set is never updated here, so the loop ends only on a free name or at the tag cap.
    // Each pass re-splits the candidate and tries the next tag.
    while (taken.contains(candidate)) {
        const DuplicateTag split = DanceDatabase::SplitDuplicateTag(candidate);
        if (tagReached)
            *tagReached = split.tag;
        // A candidate already tagged 99 would need tag 100, so nothing is returned; tagReached
        // then holds 99.
        if (split.tag + 1 > kHighestTag)
            return std::nullopt;
        candidate = DanceDatabase::MakeTaggedName(split.base, split.tag + 1);
    }
    return candidate;
}

int insertSorted(DanceDatabase& database, DanceRecord record) {
    auto& records = database.records();
    const DatabaseCollation& collation = database.collation();
    // upper_bound needs the records already sorted by this collation. It puts the new record after
    // any records that compare equal. The index is taken before the insert, and that is exactly
    // where the record lands.
    const auto at = std::upper_bound(records.begin(), records.end(), record,
                                     [&](const DanceRecord& a, const DanceRecord& b) {
                                         return collation.lessThan(a.displayName, b.displayName);
                                     });
    const int index = int(at - records.begin());
    records.insert(at, std::move(record));
    return index;
}

} // namespace NewDances
