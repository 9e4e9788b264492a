#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The raw lines of a database file, as views into its bytes. The database is read as a whole
// and cut here, which keeps a load of tens of thousands of lines to a few passes over memory.
class DatabaseLines {
public:
    // Lines end at CR or CR LF; a bare LF stays inside its line. No empty line after the last
    // line end.
    static std::vector<QByteArrayView> split(QByteArrayView bytes);
    // Also ends lines at a bare LF and leaves out empty lines: for reading a backup, which is
    // never rewritten.
    static std::vector<QByteArrayView> splitLenient(QByteArrayView bytes);
    // A file written with LF line ends reads as one first line holding LFs. Its LF pieces become
    // CR LF lines (an empty last piece is left out); the lines after it are kept.
    static QByteArray repairLineEnds(const std::vector<QByteArrayView>& lines);
    static QByteArray join(const std::vector<QByteArrayView>& lines);
    // A record line holds exactly twelve double quotes: six quoted texts.
    static bool isRecordLine(QByteArrayView line) { return line.count('"') == 12; }
};
