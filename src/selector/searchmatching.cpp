#include "selector/searchmatching.h"

qsizetype positionOf(qsizetype start, QStringView text, QStringView find) {
    if (start < 1 || start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    return text.indexOf(find, start - 1) + 1;
}

namespace {

// The typed text is upper-cased already; a case-blind search of the stored text gives the same
// answer as upper-casing it first, without a copy per dance.
bool containsUpper(QStringView text, QStringView upperFind) {
    return text.contains(upperFind, Qt::CaseInsensitive);
}

} // namespace

bool searchMatches(SearchMode mode, QStringView find, QStringView head, const DanceRecord& dance,
                   QStringView foldedName) {
    switch (mode) {
    case SearchMode::Name:
        return positionOf(1, foldedName, find) > 0;
    case SearchMode::Comment:
        return containsUpper(dance.comment, find);
    case SearchMode::NameOrComment:
        return containsUpper(dance.comment, find) || containsUpper(dance.displayName, find);
    case SearchMode::HeadAndTail:
        return foldedName.startsWith(head) && positionOf(head.size() + 1, foldedName, find) > 0;
    }
    return false;
}
