#include "selector/foldednamecache.h"

#include "selector/accentfolding.h"

const QString& FoldedNameCache::keyOf(int index, const DanceRecord& dance) {
    if (std::size_t(index) >= entries_.size())
        entries_.resize(std::size_t(index) + 1);
    Entry& entry = entries_[std::size_t(index)];
    // Equal names that share their data compare in no time; a renamed record does not match.
    if (entry.name != dance.displayName || (entry.key.isEmpty() && !dance.displayName.isEmpty())) {
        entry.name = dance.displayName;
        entry.key = FoldAccents(dance.displayName);
    }
    return entry.key;
}

void FoldedNameCache::prepare(const std::vector<DanceRecord>& records) {
    entries_.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        keyOf(int(i), records[i]);
}
