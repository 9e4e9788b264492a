#pragma once

#include "core/dancerecord.h"
#include "selector/selectioncriteria.h"

#include <QDate>
#include <QStringView>

// Today minus the given weeks. Fractions of a week round to the nearest whole day.
QDate weeksBefore(QDate today, QStringView weeksText);

// A country matches the country box when it occurs in the box text at the start or after a
// character that is not a letter a..z; only the start of the occurrence is checked, so a region
// entry that lists several countries matches each of them.
bool countryMatches(QStringView countryBox, QStringView country);

// Tests dances against one set of criteria. Everything that depends on the criteria alone
// (lower-cased texts, week limits) is worked out once, not once per dance.
class CriteriaMatcher {
public:
    CriteriaMatcher(const SelectionCriteria& criteria, QDate today);
    bool passes(const DanceRecord& dance) const;

private:
    SelectionCriteria criteria_;
    QString countryBox_; // lower case
    bool allCountries_;
    bool allChoreographers_;
    QDate playedLimit_, notPlayedLimit_, taughtLimit_, notTaughtLimit_;
};
