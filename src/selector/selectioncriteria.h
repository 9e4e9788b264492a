#pragma once

#include <QString>
#include <cstdint>

// What the criteria controls of the Selector hold. The week boxes keep their text as typed,
// because an empty box means "no restriction" while any other text counts by its leading number.
struct SelectionCriteria {
    static QString allCountries() { return QStringLiteral("  ALL"); }
    static QString allChoreographers() { return QStringLiteral("all"); }

    int complexity = 0; // 0 all levels, 1..3
    int danceType = 0;  // 0 all types, 1..8
    int energy = 0;     // 0 all energies, 1 slow, 2 medium, 3 fast, 4 slow-medium, 5 medium-fast
    int style = -1;     // -1 all styles; 0 is the real value "None"
    QString country = allCountries();
    QString choreographer = allChoreographers();
    bool useYearRange = false;
    int yearFrom = 0;
    int yearTo = 0;
    QString playedWithinWeeks;    // "Played <"
    QString notPlayedWithinWeeks; // ">" ... "weeks ago"
    QString taughtWithinWeeks;    // "Taught <"
    QString notTaughtWithinWeeks;
    std::uint8_t repertoireMask = 0; // bit i: repertoire box i checked
    bool preferredOnly = false;

    bool anyWeekBoxFilled() const {
        return !playedWithinWeeks.isEmpty() || !notPlayedWithinWeeks.isEmpty() ||
               !taughtWithinWeeks.isEmpty() || !notTaughtWithinWeeks.isEmpty();
    }
    bool operator==(const SelectionCriteria&) const = default;
};
