#pragma once

#include "core/dancerecord.h"

#include <QByteArray>
#include <QByteArrayView>

// One line of a dance database file, read from and written to its Windows-1252 bytes directly:
// the load of a large database spends its time here, so no intermediate QString per field.
//
// A double quote inside a text is stored as the control character 0x0F, which keeps every valid
// line at exactly twelve double quotes. Line breaks inside a text are written as blanks, since
// they would split the record.
class DanceRecordFormat {
public:
    // False when the line does not hold the 18 fields in their types. Lenient where old files
    // demand: blanks around values, decimals without a leading zero (.95), dates with a time.
    static bool parse(QByteArrayView line, DanceRecord& out);
    // Appends the record's line, without line end.
    static void append(const DanceRecord& record, QByteArray& out);
    static QByteArray format(const DanceRecord& record);

    static constexpr char kStoredQuote = 0x0F;
};
