#pragma once

#include "core/dancerecord.h"

#include <QString>
#include <vector>

// The search keys of every dance, worked out once per load rather than on every key stroke:
// the folded display name (FoldAccents), and the display name and comment upper-cased. A
// record's keys are recomputed by themselves when its texts change (the dance editor edits in
// place), so the cache never needs to be told.
class FoldedNameCache {
public:
    struct Keys {
        QString folded;
        QString upperName;
        QString upperComment;
    };

    const Keys& keysOf(int index, const DanceRecord& dance);
    const QString& keyOf(int index, const DanceRecord& dance) {
        return keysOf(index, dance).folded;
    }
    // Works out every key at once, e.g. right after a load, so the first search is as fast as
    // the rest.
    void prepare(const std::vector<DanceRecord>& records);

private:
    struct Entry {
        QString name;
        QString comment;
        bool filled = false;
        Keys keys;
    };
    std::vector<Entry> entries_;
};
