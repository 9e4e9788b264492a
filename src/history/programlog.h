#pragma once

#include <cstdint>

#include "core/settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The day's program log: one file per day in the program-log folder of a database, one block
// per run of the program that day. Past Programs, the Frequency Count and the Magic Programmer
// read these files, so their names and lines keep one fixed shape.
class ProgramLog {
public:
    // What one run leaves in the log.
    struct Block {
        QString startTime; // as ProgramTimeText writes it, "7:32:10 PM"
        DatabaseIndex database = Database1;
        QStringList entries; // the played list at exit; blank entries are left out
        QString finishTime;  // the Program Finish estimate as shown, "9:45"
        // Times the music dropped out during the block (the output's gap count). Noted after
        // the finish time only when there were any; readers take every line that begins with
        // "Program" for a line that is not a dance.
        std::uint64_t audioGaps = 0;
    };

    // "Tuesday_2024_08_06.txt": the English weekday name (never the locale's, since readers
    // match it), then four-digit year, two-digit month and day, so a weekday's files sort by date.
    static QString fileName(const QDate& day);

    // The block's lines, without line ends.
    static QStringList lines(const Block& block);
    // The block as the file receives it.
    static QByteArray bytes(const Block& block);

    // Appends the block to the file of `day` in `folder` (created when missing), flushed to disk.
    // The folder is never created: a missing one is usually a disconnected drive, and a log
    // written elsewhere would be found by none of the readers. On failure `path` still names the
    // file that was meant and `error` says why.
    static bool append(const QString& folder, const QDate& day, const Block& block,
                       QString* path = nullptr, QString* error = nullptr);
};
