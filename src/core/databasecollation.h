#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringView>

// The alphabetical order of display names: the user's locale, case ignored. The load's order
// check, the sort and the placing of renamed records all use one object of this class, so a
// database sorted once never looks out of order to the next load.
//
// Names that differ only in case (or only in characters the locale ignores) are ordered by
// their code points, which makes the order total and every sort repeatable.
class DatabaseCollation {
public:
    explicit DatabaseCollation(const QLocale& locale = defaultLocale());

    // The user's locale; English when the system has none (the C locale would sort accented
    // letters after z).
    static QLocale defaultLocale();

    // Negative, zero or positive; zero only for identical texts.
    int compare(QStringView a, QStringView b) const;
    bool lessThan(QStringView a, QStringView b) const { return compare(a, b) < 0; }
    // Zero for texts the locale counts as equal when case is ignored.
    int compareIgnoringCase(QStringView a, QStringView b) const;
    // For sorting many names: comparing keys is far cheaper than comparing texts.
    QCollatorSortKey sortKey(const QString& text) const { return collator_.sortKey(text); }

    QLocale locale() const { return collator_.locale(); }

private:
    QCollator collator_;
};
