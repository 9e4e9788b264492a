#include "history/danceprefixindex.h"

#include "core/dancedatabase.h"

#include <algorithm>

DancePrefixIndex::DancePrefixIndex(const DanceDatabase& database) : database_(database) {
    rebuild();
}

QString DancePrefixIndex::key(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

void DancePrefixIndex::rebuild() {
    keys_.clear();
    keys_.reserve(std::size_t(database_.count()));
    for (int i = 0; i < database_.count(); ++i)
        keys_.emplace_back(key(database_[i].displayName), i);
    std::sort(keys_.begin(), keys_.end());
}

int DancePrefixIndex::lookUp(const QString& upperPrefix) const {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), std::make_pair(upperPrefix, -1));
    int best = -1;
    for (; it != keys_.end() && it->first.startsWith(upperPrefix); ++it) {
        if (best < 0 || it->second < best)
            best = it->second;
    }
    return best;
}

int DancePrefixIndex::find(const QString& upperPrefix) {
    const auto valid = [&](int i) {
        return i < 0 ||
               (i < database_.count() && key(database_[i].displayName).startsWith(upperPrefix));
    };
    int i = lookUp(upperPrefix);
    if (!valid(i) || (i < 0 && int(keys_.size()) != database_.count())) {
        rebuild();
        i = lookUp(upperPrefix);
    }
    return i;
}
