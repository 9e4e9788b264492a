#pragma once

#include "core/dancerecord.h"

#include <QString>
#include <functional>
#include <vector>

class DatabaseCollation;

// The orders the tabular view puts its dances in. Each takes the table as it stands and returns
// the new order as positions in it, so that a group keeps the order its dances had before.
// Every dance of the table appears exactly once in every order.
namespace TabularOrder {

using Order = std::vector<int>;
using CodeOf = std::function<int(const DanceRecord&)>;

// Groups by a coded field whose values run 0 .. modulus - 1: first the dances with value
// top + 1, then top + 2, ... (counted modulo modulus) up to top itself, so each call brings
// the next value to the head. Dances with a value outside the range follow at the end.
Order byCode(const std::vector<DanceRecord>& table, const CodeOf& code, int modulus, int top);

// Groups by a name field (choreographer, country): the groups alphabetically, names that
// differ only in case together, and the dances without a name last.
Order byName(const std::vector<DanceRecord>& table, QString DanceRecord::*field,
             const DatabaseCollation& collation);

// By year: descending when the first dance's year is lower than the last one's, otherwise
// ascending. Dances of one year keep their order.
Order byYear(const std::vector<DanceRecord>& table);

// First the dances without any repertoire mark, then those with mark first, first + 1, ... 7,
// 0, ... first - 1; each dance in the first group it qualifies for.
Order byRepertoire(const std::vector<DanceRecord>& table, int first);

// The dances whose upper-cased field contains upperText first, all others after them; matches
// receives their number.
Order matchesFirst(const std::vector<DanceRecord>& table, QString DanceRecord::*field,
                   const QString& upperText, int* matches);

// The reverse of the table's order.
Order reversed(const std::vector<DanceRecord>& table);

// The table put into an order.
std::vector<DanceRecord> applied(std::vector<DanceRecord> table, const Order& order);

} // namespace TabularOrder
