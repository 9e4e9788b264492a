/*
 * Holds one QCollator that ignores case but not punctuation and compares digits as text, not as
 * numbers.
 */
#include "core/databasecollation.h"

DatabaseCollation::DatabaseCollation(const QLocale& locale) : collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

QLocale DatabaseCollation::defaultLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

int DatabaseCollation::compareIgnoringCase(QStringView a, QStringView b) const {
    return collator_.compare(a, b);
}

int DatabaseCollation::compare(QStringView a, QStringView b) const {
    const int c = collator_.compare(a, b);
    if (c != 0)
        return c;
    // This is reached only on a collator tie: "abc" and "ABC" tie there, and the case-sensitive
    // compare puts "ABC" first because 'A' is below 'a'.
    return a.compare(b, Qt::CaseSensitive);
}
