/*
 * Keeps items_ sorted by the database collation for display and folded_ as a case-folded copy for
 * the duplicate test; add and clear change both together.
 */
#include "core/namelist.h"

#include "core/databasecollation.h"

#include <algorithm>

bool NameList::add(const QString& name) {
    if (name.isEmpty())
        return false;
    QString key = name.toCaseFolded();
    if (folded_.contains(key))
        return false;
    folded_.insert(std::move(key));
    // upper_bound puts a new name after those it sorts equal to, so earlier names keep their
    // places.
    const auto at = std::upper_bound(
        items_.begin(), items_.end(), name,
        [this](const QString& a, const QString& b) { return collation_->lessThan(a, b); });
    items_.insert(at, name);
    return true;
}

bool NameList::contains(const QString& name) const {
    return folded_.contains(name.toCaseFolded());
}

void NameList::clear() {
    items_.clear();
    folded_.clear();
}
