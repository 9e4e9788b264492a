#pragma once

#include "core/dancerecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// "Export Selected Dance List": the dances the Selector shows, written to a file of the
// Programmer's naming for use outside the program. The classic form is tab-separated 8-bit
// text; the CSV form (UTF-8, fields quoted where RFC 4180 asks) is what spreadsheets open
// without questions.
class DanceExport {
public:
    enum class Format { Text, Csv };

    static inline const QString defaultName = QStringLiteral("Dunmo_Player_Export_list");

    // The box's text with ".txt" (".csv") appended unless it already ends so, in any letter case.
    static QString fileName(const QString& boxText, Format format);

    // The file's bytes for the dances, in the order given.
    static QByteArray text(const std::vector<const DanceRecord*>& dances);
    static QByteArray csv(const std::vector<const DanceRecord*>& dances);
    // One CSV field: quoted when it holds a comma, a double quote or a line break.
    static QString csvField(const QString& value);

    // One line of the table's print-column form from its cells: name, the eight repertoire
    // marks, type, energy, complexity, style, choreographer, year, country, comment.
    static QString tabularLine(const QStringList& cells);

    // Writes the file atomically into folder. The name comes from the Programmer: it must stay
    // a plain file name in that folder. On failure `error` says why, naming the file.
    static bool write(const QString& folder, const QString& boxText, Format format,
                      const std::vector<const DanceRecord*>& dances, QString* error);
};
