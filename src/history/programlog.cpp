/*
 * Builds the text of one run's block and appends it to the file named for that day. lines() lays
 * out the header, the entries and the footer, and bytes() joins them. append() checks the folder
 * before handing the bytes to AtomicFile.
 */
#include "history/programlog.h"

#include "core/atomicfile.h"
#include "core/textlines.h"
#include "history/playedlist.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ProgramLog::fileName(const QDate& day) {
    // QDate::dayOfWeek returns 1 for Monday through 7 for Sunday, hence the index minus one.
    static const char* const weekdays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
    return QStringLiteral("%1_%2_%3_%4.txt")
        .arg(QLatin1String(weekdays[day.dayOfWeek() - 1]))
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(twoDigits(day.month()), twoDigits(day.day()));
}

QStringList ProgramLog::lines(const Block& block) {
    QStringList out;
    out << QStringLiteral("Program start time: ") + block.startTime
        << QStringLiteral("Program database: ") + identityOf(block.database);
    for (const QString& entry : block.entries) {
        if (!PlayedList::isBlank(entry))
            out << TextLines::oneLine(entry);
    }
    // An empty line separates the entries from the finish line, and another ends the block so
    // consecutive runs stay apart in the file.
    out << QString() << QStringLiteral("Program finish time: ") + block.finishTime;
    if (block.audioGaps > 0)
        out << QStringLiteral("Program audio dropouts: %1").arg(block.audioGaps);
    out << QString();
    return out;
}

QByteArray ProgramLog::bytes(const Block& block) {
    return TextLines::join(lines(block));
}

bool ProgramLog::append(const QString& folder, const QDate& day, const Block& block, QString* path,
                        QString* error) {
    const QString file = QDir(folder).filePath(fileName(day));
    if (path)
        *path = folder.isEmpty() ? fileName(day) : file;
    // An empty setting would resolve against the current directory.
    if (folder.trimmed().isEmpty()) {
        if (error)
            *error = QStringLiteral("No program-log folder is set for this database.");
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("The folder does not exist.");
        return false;
    }
    return AtomicFile::append(file, bytes(block), error);
}
