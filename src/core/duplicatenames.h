#pragma once

#include "core/dancerecord.h"

#include <QString>
#include <vector>

// Keeping display names apart with duplicate tags (#01 .. #99).
//
// A load numbers each run of equal names in the file after its first member (`renumbered`).
// That alone leaves equal names that do not stand side by side, and a later load numbers runs
// again in the order the records were saved in. `settle` finishes a load: afterwards every name
// is unique, and renumbering the records in their present order changes none of them, so a save
// and a reload give back the same names.
class DuplicateNames {
public:
    // Empty, blanks only, or "#": named from its file by the load.
    static bool isNameless(const QString& name);

    // The name a record takes when it is read right after `previous`: when both have the same
    // base name, the previous tag + 1 (after #99 the base with "#99#01" and on). Names without
    // a base name ("", "#05") are never numbered: there is nothing to number them after.
    static QString renumbered(const QString& previous, const QString& name);

    // Renumbers the records in their present order, then gives each name that is taken already
    // (by an earlier record) a free one: its run of tags moves to the first free block of tags,
    // or, when the base name has no block left, to a base name of its own. Nameless records are
    // left for the naming from their files. True when any name changed.
    static bool settle(std::vector<DanceRecord>& records);
};
