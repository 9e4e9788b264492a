#pragma once

#include "selector/searchmatching.h"

#include <QString>
#include <QStringView>

// What a change of the search box text asks for. The text carries the whole search syntax:
//   "*walz"  name contains      "?fast"  comment contains     "*?fast" / "?*fast"  either
//   "ma*ka"  names beginning MA with KA after it               "=text"  a message (on Enter)
//   plain text jumps to the first name at or after it, or, with substring search on, filters.
struct SearchBoxStep {
    enum class Kind {
        Nothing,       // the list stays as it is
        TabularMatch,  // the tabular view runs its own match on the text
        TabularScroll, // the tabular view refreshes and scrolls to the text
        Refresh,       // a full refresh of the Selector
        Search,        // SearchSelector with mode, find and head
        Jump,          // the quick jump to the text
    };
    Kind kind = Kind::Nothing;
    SearchMode mode = SearchMode::Name;
    QString find;
    QString head;
    bool setHeadAndTail = false;   // a head-and-tail search is now in effect
    bool leaveHeadAndTail = false; // the one in effect ends: clear the flag and refresh first

    bool operator==(const SearchBoxStep&) const = default;
};

SearchBoxStep classifySearchText(QStringView text, bool tabularView, bool substrings,
                                 bool headAndTailInEffect);

// The text after a leading "*" or "?", which Enter looks for among the visible rows.
QString enterTail(QStringView text);
