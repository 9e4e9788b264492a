/*
 * Keeps a sorted vector of (upper-cased name, record index) pairs, built from the database on
 * first use. find binary-searches for the block of keys that begin with the prefix and takes the
 * smallest record index in that block. It then checks the answer against the live record and
 * rebuilds once when it no longer fits.
 */
#include "history/danceprefixindex.h"

#include "core/dancedatabase.h"

#include <algorithm>

DancePrefixIndex::DancePrefixIndex(const DanceDatabase& database) : database_(database) {}

QString DancePrefixIndex::key(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

void DancePrefixIndex::build() {
    built_ = true;
    keys_.clear();
    keys_.reserve(std::size_t(database_.count()));
    for (int i = 0; i < database_.count(); ++i)
        keys_.emplace_back(key(database_[i].displayName), i);
    std::sort(keys_.begin(), keys_.end());
}

int DancePrefixIndex::lookUp(const QString& upperPrefix) const {
    // The -1 sorts before every real index with an equal key, so the search lands on the first key
    // equal to or after the prefix. Every key that starts with the prefix follows it without a
    // gap.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), std::make_pair(upperPrefix, -1));
    int best = -1;
    // The smallest index wins, giving database order rather than alphabetical order.
    for (; it != keys_.end() && it->first.startsWith(upperPrefix); ++it) {
        if (best < 0 || it->second < best)
            best = it->second;
    }
    return best;
}

bool DancePrefixIndex::matches(int index, const QString& upperPrefix) const {
    if (index >= database_.count())
        return false;
    const QString& name = database_[index].displayName;
    if (name.size() < upperPrefix.size())
        return false;
    for (qsizetype k = 0; k < upperPrefix.size(); ++k) {
        if (name[k].toUpper() != upperPrefix[k])
            return false;
    }
    return true;
}

int DancePrefixIndex::find(const QString& upperPrefix) {
    if (!built_)
        build();
    int i = lookUp(upperPrefix);
    // Stale means a hit whose record no longer begins with the prefix, or a miss while the record
    // count differs from the snapshot.
    const bool stale = i >= 0 ? !matches(i, upperPrefix) : int(keys_.size()) != database_.count();
    if (stale) {
        build();
        i = lookUp(upperPrefix);
    }
    return i;
}
