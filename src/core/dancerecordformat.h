#pragma once

#include "core/dancerecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string_view>
#include <unordered_map>
#include <vector>

// Shares one copy of each text among the records that hold it: a large database names a few
// dozen folders, countries and choreographers thousands of times over. The pool refers to the
// bytes it was given, which must outlive it (the file being read).
class TextPool {
public:
    QString text(QByteArrayView bytes);
    // Every distinct text, in the order of first appearance.
    const std::vector<QString>& distinct() const { return distinct_; }

private:
    std::unordered_map<std::string_view, QString> texts_;
    std::vector<QString> distinct_;
};

struct RecordTextPools {
    TextPool folders;
    TextPool countries;
    TextPool choreographers;
};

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
    // With a pool, folder, country and choreographer are shared between records. The loudness
    // measurement after the display name's closing quote is read when it is whole and
    // plausible; otherwise the dance reads as not measured.
    static bool parse(QByteArrayView line, DanceRecord& out, RecordTextPools* pools = nullptr);
    // Appends the record's line, without line end. A record without a measurement is written
    // exactly as before measurements were kept.
    static void append(const DanceRecord& record, QByteArray& out);
    static QByteArray format(const DanceRecord& record);

    static constexpr char kStoredQuote = 0x0F;
};
