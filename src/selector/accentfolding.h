#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

// One row of the accent table: the accented letters and the plain letters that stand for them.
struct AccentGroup {
    QStringView characters;
    QStringView replacement;
};

// The fifteen groups in the order in which folding applies them.
std::span<const AccentGroup> accentTable();

// The letters of the Accented Characters grid, one string per row (9 rows of up to 8 cells).
const QStringList& accentGridRows();

// Replaces the first occurrence of each listed character of the group, then cuts the text back
// to its former length, so a two-letter replacement pushes the last character off the end.
// Keeping the length fixed is what the quick jump's prefix keys rely on.
QString ReplaceAccentGroup(QString text, QStringView characters, QStringView replacement);

// The comparison key of a display name: every accent group applied once, then upper case.
QString FoldAccents(QStringView displayName);

// Upper case as the Windows-1252 character set knows it: one character for one character, and a
// letter whose capital lies outside the set (µ, ß) stays as it is.
QChar upperCaseCp1252(QChar c);
QString upperCaseCp1252(QStringView text);
