/*
 * Decides whether a dance record meets the Selector's criteria. The constructor works out the
 * lower-cased country box, flags for the "all" entries and four date limits from the week texts.
 * passes then tests the dance against each criterion in turn and stops at the first one that
 * fails. countryMatches serves callers whose box text is not yet lower-cased.
 */
#include "selector/criteriamatcher.h"

#include "core/leadingnumber.h"

#include <algorithm>
#include <cmath>

QDate weeksBefore(QDate today, QStringView weeksText) {
    // Far beyond any real date; keeps a huge typed number from overflowing the day count.
    const double days = std::clamp(std::round(7 * leadingNumber(weeksText)), -3.0e6, 3.0e6);
    return today.addDays(-qint64(days));
}

namespace {

bool isPlainLetter(QChar c) {
    return c >= u'a' && c <= u'z';
}

// The box text comes lower-cased already, so a case-blind search needs no copy of the country.
bool countryMatchesLowerBox(QStringView lowerBox, QStringView country) {
    // An empty country would be found at position 0 of any box, so it is rejected first.
    if (country.isEmpty())
        return false;
    for (qsizetype at = lowerBox.indexOf(country, 0, Qt::CaseInsensitive); at >= 0;
         at = lowerBox.indexOf(country, at + 1, Qt::CaseInsensitive)) {
        // Every occurrence is tried, not only the first, and only the character before it is
        // checked. With box "northireland", "ireland" follows 'h' and fails, while in "north
        // ireland" it follows a blank and matches.
        if (at == 0 || !isPlainLetter(lowerBox[at - 1]))
            return true;
    }
    return false;
}

} // namespace

bool countryMatches(QStringView countryBox, QStringView country) {
    return countryMatchesLowerBox(countryBox.toString().toLower(), country);
}

CriteriaMatcher::CriteriaMatcher(const SelectionCriteria& criteria, QDate today)
    : criteria_(criteria), countryBox_(criteria.country.toLower()),
      allCountries_(criteria.country == SelectionCriteria::allCountries()),
      allChoreographers_(criteria.choreographer == SelectionCriteria::allChoreographers()),
      playedLimit_(weeksBefore(today, criteria.playedWithinWeeks)),
      notPlayedLimit_(weeksBefore(today, criteria.notPlayedWithinWeeks)),
      taughtLimit_(weeksBefore(today, criteria.taughtWithinWeeks)),
      notTaughtLimit_(weeksBefore(today, criteria.notTaughtWithinWeeks)) {}

bool CriteriaMatcher::passes(const DanceRecord& d) const {
    const SelectionCriteria& c = criteria_;
    // Zero in complexity, type or energy means any value.
    if (c.complexity != 0 && d.complexity != c.complexity)
        return false;
    if (c.danceType != 0 && d.danceType != c.danceType)
        return false;
    if (c.energy != 0 && d.energy != c.energy)
        return false;
    if (!allCountries_ && !countryMatchesLowerBox(countryBox_, d.country))
        return false;
    // Style uses -1 for any value, which leaves 0 as a real style.
    if (c.style != -1 && d.style != c.style)
        return false;
    // The choreographer must equal the box as a whole text, ignoring case.
    if (!allChoreographers_ && d.choreographer.compare(c.choreographer, Qt::CaseInsensitive) != 0)
        return false;
    if (c.useYearRange && (d.yearReleased < c.yearFrom || d.yearReleased > c.yearTo))
        return false;
    // An empty week text turns the limit off. "Played within" needs a date on or after its limit,
    // and "not played within" a date on or before it; the same holds for taught.
    if (!c.playedWithinWeeks.isEmpty() && d.lastPlayed < playedLimit_)
        return false;
    if (!c.notPlayedWithinWeeks.isEmpty() && d.lastPlayed > notPlayedLimit_)
        return false;
    if (!c.taughtWithinWeeks.isEmpty() && d.lastTaught < taughtLimit_)
        return false;
    if (!c.notTaughtWithinWeeks.isEmpty() && d.lastTaught > notTaughtLimit_)
        return false;
    // One repertoire bit in common with the mask is enough.
    if (c.repertoireMask != 0 && (c.repertoireMask & d.repertoireFlags) == 0)
        return false;
    if (c.preferredOnly && d.preferred == 0)
        return false;
    return true;
}
