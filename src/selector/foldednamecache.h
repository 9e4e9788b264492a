#pragma once

#include "core/dancerecord.h"

#include <QString>
#include <vector>

// FoldAccents of every display name, worked out once per load rather than on every key
// stroke. A key is recomputed by itself when its record's name changes (the dance editor
// renames in place), so the cache never needs to be told.
class FoldedNameCache {
public:
    const QString& keyOf(int index, const DanceRecord& dance);
    // Folds every name at once, e.g. right after a load, so the first search is as fast as the
    // rest.
    void prepare(const std::vector<DanceRecord>& records);

private:
    struct Entry {
        QString name;
        QString key;
    };
    std::vector<Entry> entries_;
};
