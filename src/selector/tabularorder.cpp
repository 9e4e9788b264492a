/*
 * Computes the orders the tabular view can put its dances in, each as a permutation of indices
 * into the current table, which applied then uses to rebuild the table. Each grouping order is a
 * stable sort of the indices by a rank computed beforehand, so dances within a group keep their
 * previous order and repeated calls can step or flip the arrangement. matchesFirst splits the
 * table into matches and the rest in one pass, and reversed turns the index list around.
 */
#include "selector/tabularorder.h"

#include "core/databasecollation.h"
#include "selector/accentfolding.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace TabularOrder {

namespace {

// Whether text, upper-cased, contains upperText; without making an upper-cased copy of every
// name on every key stroke.
bool containsUpperCased(QStringView text, QStringView upperText) {
    const qsizetype n = upperText.size();
    // An empty search text matches every dance.
    if (n == 0)
        return true;
    const QChar first = upperText.front();
    for (qsizetype start = 0; start + n <= text.size(); ++start) {
        // Only the text side is upper-cased, one character at a time, so upperText must already be
        // upper-cased by the caller.
        if (upperCaseCp1252(text[start]) != first)
            continue;
        qsizetype k = 1;
        while (k < n && upperCaseCp1252(text[start + k]) == upperText[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

Order identity(std::size_t n) {
    Order order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

Order byCode(const std::vector<DanceRecord>& table, const CodeOf& code, int modulus, int top) {
    // The rank of a value is its place in the walk top + 1, top + 2, ...; values outside the
    // range rank last, so no dance is lost from the table.
    const int n = int(table.size());
    std::vector<int> rank(table.size());
    for (int i = 0; i < n; ++i) {
        const int value = code(table[std::size_t(i)]);
        // For example, with modulus 5 and top 2, value 3 ranks 0, 4 ranks 1, 0 ranks 2, 1 ranks 3
        // and 2 ranks 4, while -1 or 5 ranks 5; the second modulo brings negative differences back
        // into range.
        rank[std::size_t(i)] = value >= 0 && value < modulus
                                   ? ((value - top - 1) % modulus + modulus) % modulus
                                   : modulus;
    }
    Order order = identity(table.size());
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rank[std::size_t(a)] < rank[std::size_t(b)]; });
    return order;
}

Order byName(const std::vector<DanceRecord>& table, QString DanceRecord::*field,
             const DatabaseCollation& collation) {
    // Few distinct names among many dances: rank the distinct names once, then place the
    // dances by rank.
    QHash<QString, int> groupOf;
    QStringList names;
    std::vector<int> group(table.size(), -1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString& name = table[i].*field;
        if (name.isEmpty())
            continue;
        // Names that are equal after case folding share one group, and the spelling met first
        // stands for that group in the sort.
        const QString key = name.toCaseFolded();
        auto it = groupOf.constFind(key);
        if (it == groupOf.constEnd()) {
            it = groupOf.insert(key, int(names.size()));
            names << name;
        }
        group[i] = *it;
    }
    std::vector<int> groupsSorted(std::size_t(names.size()));
    std::iota(groupsSorted.begin(), groupsSorted.end(), 0);
    std::sort(groupsSorted.begin(), groupsSorted.end(), [&](int a, int b) {
        // Groups that tie under compareIgnoringCase fall back to compare, so the sort gets a
        // definite order.
        const int c = collation.compareIgnoringCase(names[a], names[b]);
        return c != 0 ? c < 0 : collation.compare(names[a], names[b]) < 0;
    });
    std::vector<int> rank(std::size_t(names.size()));
    for (std::size_t r = 0; r < groupsSorted.size(); ++r)
        rank[std::size_t(groupsSorted[r])] = int(r);
    const auto rankOf = [&](int i) {
        const int g = group[std::size_t(i)];
        // Dances with an empty name get rank names.size(), one past the last group, and so come
        // last.
        return g < 0 ? int(names.size()) : rank[std::size_t(g)];
    };
    Order order = identity(table.size());
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rankOf(a) < rankOf(b); });
    return order;
}

Order byYear(const std::vector<DanceRecord>& table) {
    Order order = identity(table.size());
    if (table.empty())
        return order;
    // For example, with 1990 first and 2005 last the sort is descending and leaves 2005 first, so
    // the next call sorts ascending; equal end years give ascending.
    const bool descending = table.front().yearReleased < table.back().yearReleased;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int ya = table[std::size_t(a)].yearReleased;
        const int yb = table[std::size_t(b)].yearReleased;
        return descending ? ya > yb : ya < yb;
    });
    return order;
}

Order byRepertoire(const std::vector<DanceRecord>& table, int first) {
    const auto rankOf = [&](int i) {
        const int flags = table[std::size_t(i)].repertoireFlags;
        if (flags == 0)
            return 0;
        // For example, with first 6 the bits are checked in the order 6, 7, 0, 1, ..., so a dance
        // marked on lists 7 and 1 ranks 2 because of bit 7.
        for (int step = 0; step < 8; ++step) {
            if (flags >> ((first + step) % 8) & 1)
                return 1 + step;
        }
        // This is reached only when every set bit lies outside bits 0 to 7, and such dances follow
        // all the others.
        return 9;
    };
    std::vector<int> rank(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        rank[i] = rankOf(int(i));
    Order order = identity(table.size());
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rank[std::size_t(a)] < rank[std::size_t(b)]; });
    return order;
}

Order matchesFirst(const std::vector<DanceRecord>& table, QString DanceRecord::*field,
                   const QString& upperText, int* matches) {
    Order order;
    order.reserve(table.size());
    Order others;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Both lists keep table order, so the matches and the other dances each stay as they were.
        if (containsUpperCased(table[i].*field, upperText))
            order.push_back(int(i));
        else
            others.push_back(int(i));
    }
    // matches may be null when the caller does not need the count.
    if (matches)
        *matches = int(order.size());
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

Order reversed(const std::vector<DanceRecord>& table) {
    Order order = identity(table.size());
    std::reverse(order.begin(), order.end());
    return order;
}

std::vector<DanceRecord> applied(std::vector<DanceRecord> table, const Order& order) {
    std::vector<DanceRecord> result;
    result.reserve(order.size());
    // Each element is moved out of the by-value copy, so an index listed twice would give an
    // emptied record; each order built in this namespace lists every index once.
    for (int i : order)
        result.push_back(std::move(table[std::size_t(i)]));
    return result;
}

} // namespace TabularOrder
