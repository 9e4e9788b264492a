#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class Clock;

// The problem report db_probs.txt in the program folder: only ever appended to, in CR LF lines
// of Windows-1252. Every feature that finds a problem with dances or music files adds its entry
// here, so the user has one place to look.
class ProblemReport {
public:
    static constexpr const char* kFileName = "db_probs.txt";
    static constexpr const char* kCannotWrite =
        "db_probs.txt cannot be written to. Please check if file is in use or locked";

    ProblemReport(QString programFolder, const Clock& clock);

    QString path() const;
    // The current date and time in the locale's general format, a blank and 50 dashes.
    QString stampLine() const;
    // Every value in double quotes, separated by commas; no values give an empty line.
    static QString quotedLine(const QStringList& values);
    // A report lists at most this many lines of one kind, each cut to at most kMaxLineLength
    // characters, so a junk file cannot grow the report to the size of the junk.
    static constexpr int kMaxListedLines = 1000;
    static constexpr qsizetype kMaxLineLength = 2000;
    static QString shortened(const QString& text);
    static QString shortened(QByteArrayView cp1252Line);
    // The line that closes a list cut short.
    static QString notListed(std::size_t count);

    // The text followed by blanks up to the next 14-column print zone.
    static QString padToPrintZone(const QString& text);

    // Appends the lines, creating the file when missing. False when it cannot be written.
    bool append(const QStringList& lines) const;
    // Deletes the report; a missing file is no error.
    bool remove() const;

private:
    QString folder_;
    const Clock& clock_;
};
