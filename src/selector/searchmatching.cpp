/*
 * Tests one dance against a search mode through positionOf's 1-based positions, where 0 means
 * absent.
 */
#include "selector/searchmatching.h"

qsizetype positionOf(qsizetype start, QStringView text, QStringView find) {
    if (start < 1 || start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf returns -1 when absent, which becomes 0. A hit at index 3 becomes position 4.
    return text.indexOf(find, start - 1) + 1;
}

bool searchMatches(SearchMode mode, QStringView find, QStringView head, const SearchTexts& dance) {
    switch (mode) {
    case SearchMode::Name:
        return positionOf(1, dance.foldedName, find) > 0;
    case SearchMode::Comment:
        return positionOf(1, dance.upperComment, find) > 0;
    case SearchMode::NameOrComment:
        // Either position being non-zero makes the sum positive.
        return positionOf(1, dance.upperComment, find) + positionOf(1, dance.upperName, find) > 0;
    case SearchMode::HeadAndTail:
        // The tail is sought only after the head: with head "MA" the search starts at position 3.
        return dance.foldedName.startsWith(head) &&
               positionOf(head.size() + 1, dance.foldedName, find) > 0;
    }
    return false;
}
