/*
 * Reads and writes the tab file of a dance, one record line per stop with a number and a quoted
 * label. read stops at the eighth stop or at the first line that is not a tab stop, and keeps what
 * came before. write replaces the whole file atomically, or deletes it when no stop has a
 * position, while append adds one line after what is already there. Labels pass through
 * storedLabel on the way out and shownLabel on the way in.
 */
#include "selector/tabstopfile.h"

#include "core/atomicfile.h"
#include "core/fileinfolder.h"
#include "core/recordline.h"
#include "core/regularfile.h"
#include "core/textlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {
constexpr QChar kStoredQuote = QChar(15);
// Eight short lines; anything far larger is no tab file.
constexpr qint64 kMaxFileBytes = 64 * 1024;

QString lineOf(const TabStop& stop) {
    return RecordLineWriter()
        .number(stop.position)
        .text(TabStopFile::storedLabel(stop.label))
        .line();
}
} // namespace

QString TabStopFile::folder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("tabs"));
}

std::optional<QString> TabStopFile::pathFor(const QString& programFolder,
                                            const QString& displayName) {
    if (displayName.isEmpty())
        return std::nullopt;
    return FileInFolder::path(folder(programFolder), displayName + QStringLiteral(".txt"));
}

// storedLabel and shownLabel swap only the double quote and the stored character, so a label that
// already holds that character is read back with a double quote in its place.
QString TabStopFile::storedLabel(const QString& label) {
    QString out = label;
    out.replace(QLatin1Char('"'), kStoredQuote);
    return out;
}

QString TabStopFile::shownLabel(const QString& stored) {
    QString out = stored;
    out.replace(kStoredQuote, QLatin1Char('"'));
    return out;
}

TabStopFile::Contents TabStopFile::read(const QString& path) {
    Contents out;
    QByteArray bytes;
    // A file that readAll refuses, including a missing one, leaves found false and no stops.
    if (!RegularFile::readAll(path, bytes, kMaxFileBytes))
        return out;
    out.found = true;
    const QStringList lines = TextLines::split(bytes);
    for (int i = 0; i < lines.size() && out.stops.size() < kMaxStops; ++i) {
        // Blank lines are skipped but still counted, so the line number in problem matches the
        // file.
        if (lines[i].trimmed().isEmpty())
            continue;
        RecordLineReader reader(lines[i]);
        const std::optional<double> position = reader.readNumber();
        const std::optional<QString> label = reader.readText();
        // An infinite or NaN position is treated like one that did not read at all, so no such
        // value reaches a marker.
        if (!position || !std::isfinite(*position) || !label) {
            out.problem = QStringLiteral("%1, line %2: not a tab stop").arg(path).arg(i + 1);
            break;
        }
        out.stops.append({*position, shownLabel(*label)});
    }
    return out;
}

QByteArray TabStopFile::encode(const QList<TabStop>& stops) {
    QStringList lines;
    for (const TabStop& stop : stops) {
        if (stop.position != 0)
            lines << lineOf(stop);
    }
    return TextLines::join(lines);
}

bool TabStopFile::write(const QString& path, const QList<TabStop>& stops) {
    const QByteArray bytes = encode(stops);
    // With no stop left the file is deleted, and a file that is already gone counts as success.
    if (bytes.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return AtomicFile::write(path, bytes);
}

bool TabStopFile::append(const QString& path, const TabStop& stop) {
    // Unlike write, append fails when the folder cannot be made or an existing file cannot be
    // read, so the file is not replaced by the new line alone.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray bytes;
    if (QFileInfo::exists(path) && !RegularFile::readAll(path, bytes, kMaxFileBytes))
        return false;
    // A file cut short after its last line still gets the new stop on a line of its own.
    if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n'))
        bytes.append("\r\n");
    // The stop count is not checked here; read takes only the first kMaxStops stops of the file.
    bytes.append(encode({stop}));
    return AtomicFile::write(path, bytes);
}
