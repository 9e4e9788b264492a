#include "selector/foldednamecache.h"

#include "selector/accentfolding.h"

namespace {

// The cache keeps a shallow copy of the texts it folded; while the record is unchanged they share
// their data, which settles the question without comparing characters.
bool sameText(const QString& kept, const QString& current) {
    if (kept.size() != current.size())
        return false;
    return kept.constData() == current.constData() || kept == current;
}

} // namespace

const FoldedNameCache::Keys& FoldedNameCache::keysOf(int index, const DanceRecord& dance) {
    if (std::size_t(index) >= entries_.size())
        entries_.resize(std::size_t(index) + 1);
    Entry& entry = entries_[std::size_t(index)];
    if (!entry.filled || !sameText(entry.name, dance.displayName) ||
        !sameText(entry.comment, dance.comment)) {
        entry.name = dance.displayName;
        entry.comment = dance.comment;
        entry.keys.folded = FoldAccents(dance.displayName);
        entry.keys.upperName = upperCaseCp1252(dance.displayName);
        entry.keys.upperComment = upperCaseCp1252(dance.comment);
        entry.filled = true;
    }
    return entry.keys;
}

void FoldedNameCache::prepare(const std::vector<DanceRecord>& records) {
    entries_.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        keysOf(int(i), records[i]);
}
