#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Reads the program logs back for Past Programs, the Frequency Count and the Magic Programmer.
// Logs of many years lie in these folders, written by this program and by the earlier Windows
// one: Windows-1252 text with CR LF, CR or LF line ends. A line that cannot be a name (control
// characters, absurd length: what a damaged disk or a foreign file leaves) is left out and
// counted, never shown and never counted as a dance.
class ProgramLogReader {
public:
    // Far above a year of evenings in one file; a bigger file is no program log.
    static constexpr qint64 kMaxBytes = qint64(4) * 1024 * 1024;
    static constexpr qsizetype kMaxLineLength = 500;

    struct Contents {
        QStringList lines;
        int damagedLines = 0;
    };

    // False when the file is missing, no regular file or too big.
    static bool read(const QString& path, Contents& contents);

    // The start, database, finish and Programmer lines (and any other note of the log) begin
    // with "Program", in any case.
    static bool isProgramLine(QStringView line);
    // What the queue plays but the log should not have counted as a dance: "STOP", "TEASER",
    // "ANNOUNCEMENTS", show messages and CD tracks, which older logs hold.
    static bool isSpecialLine(QStringView line);
    // A dance's display name: not empty, not a program line, not a special entry.
    static bool isDanceLine(QStringView line);

    // The identity after "Program database: ", or a null string for other lines.
    static QString databaseOf(QStringView line);

    // The Programmer of a log as Past Programs shows it on hover: the first line, or the second
    // when the first is no Programmer line, or the third when the second is none either, less
    // its first 12 characters; empty when that line is shorter than 13 characters or the file
    // cannot be read.
    static QString programmerOf(const QString& path);
};
