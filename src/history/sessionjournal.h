#pragma once

#include "core/sessionhost.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>
#include <optional>

// What a journal holds: the run's header and the lines appended after it.
struct JournalContents {
    QString programmer;
    DatabaseIndex database = Database1;
    QString startTime;   // normalised by ProgramTimeText
    QStringList entries; // dance names and "Programmer: " lines, up to the first empty line

    RestoredRun restoredRun() const { return {programmer, database}; }
    bool operator==(const JournalContents&) const = default;
};

// "temp.txt" in the program folder: the running evening, one line at a time, so that a run
// that ends without the shutdown (crash, kill, power cut, the device-failure exit) can be rebuilt
// at the next start. Lines 1 to 3 are the Programmer, the database identity and the program start
// time; every further line is a dance that started, a "Programmer: " line, or a log mark: the
// lines before it went into a program log (an exit that kept the journal wrote the log, and the
// restored run must not log them again). Windows-1252, CR LF.
//
// Every write is complete on disk when it returns: appends are opened, written, flushed, synced
// and closed one line at a time; whole rewrites replace the file atomically.
class SessionJournal {
public:
    static const QString fileName;

    // The log mark names the log file, its database and the size the file reaches with the
    // block. It is written before the block: a log whose size falls short of it was never
    // written (the program died in between), and the mark counts for nothing.
    struct LogMark {
        DatabaseIndex database = Database1;
        QString fileName;
        qint64 sizeAfter = 0;
        bool operator==(const LogMark&) const = default;
    };
    // Begins with "Program" as the log's own lines do, so no reader takes it for a dance, and
    // not with "Programmer", so a replay does not take it for a change of Programmer.
    static QString logMarkLine(const LogMark& mark);
    static std::optional<LogMark> parseLogMark(const QString& line);

    explicit SessionJournal(QString programFolder);

    QString path() const;
    bool exists() const;

    // Starts the journal of a run afresh with its three header lines. A leftover file is
    // replaced, not appended to: start-up only leaves one behind when it could not be restored
    // (an empty first line), and lines appended after that would never be read again.
    bool writeHeader(const QString& programmer, DatabaseIndex database, const QString& startTime,
                     QString* error = nullptr);
    bool appendLine(const QString& line, QString* error = nullptr);

    // The journal of an interrupted run: nothing when the file is missing, unreadable or its
    // first line is empty. Lines may end in CR LF, CR or LF.
    std::optional<JournalContents> read() const;
    // Replaces the whole journal with `contents` in one atomic step.
    bool rewrite(const JournalContents& contents, QString* error = nullptr);
    // Puts another database identity into line 2, keeping every other line as it is.
    bool setDatabase(DatabaseIndex database, QString* error = nullptr);
    bool remove() const;

    static QStringList lines(const JournalContents& contents);

private:
    bool readLines(QStringList& lines) const;

    QString folder_;
};
