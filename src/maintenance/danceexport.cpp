/*
 * Builds and writes the exported dance list. text and csv render the records in the order given,
 * one per line with CRLF endings; text goes through Cp1252 while csv becomes UTF-8. write derives
 * the file name from the box, refuses a name FileInFolder gives no path for, then writes
 * atomically and reports the reason through error. tabularLine lays cells out in fixed columns and
 * 14-character print zones, with startAt and nextZone measuring from the start of the current
 * line.
 */
#include "maintenance/danceexport.h"

#include "core/atomicfile.h"
#include "core/cp1252.h"
#include "core/fileinfolder.h"

#include <QDir>

namespace {

constexpr int kZone = 14;

// Blanks up to column `column` (counting from 1); a line already past it goes on a new line.
void startAt(QString& out, qsizetype& lineStart, int column) {
    // The current length is past the target when it exceeds column - 1. With 30 characters and
    // column 25 the line breaks and 24 blanks follow; with 10 characters, 14 blanks put the next
    // character at column 25.
    if (out.size() - lineStart > column - 1) {
        out += QStringLiteral("\r\n");
        lineStart = out.size();
    }
    out += QString(column - 1 - (out.size() - lineStart), u' ');
}

// Blanks up to the start of the next print zone.
void nextZone(QString& out, qsizetype lineStart) {
    // Always adds at least one blank. A length of 20 gets 8 blanks to reach 28, and a length of 14
    // gets a full 14.
    const qsizetype used = out.size() - lineStart;
    out += QString(kZone - used % kZone, u' ');
}

} // namespace

QString DanceExport::fileName(const QString& boxText, Format format) {
    const QString ending = format == Format::Csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    // The ending check ignores letter case, so "list.CSV" stays as typed while "list" becomes
    // "list.csv".
    if (boxText.right(4).compare(ending, Qt::CaseInsensitive) == 0)
        return boxText;
    return boxText + ending;
}

QByteArray DanceExport::text(const std::vector<const DanceRecord*>& dances) {
    QString out =
        QStringLiteral("Files chosen by the Selector settings\r\n"
                       "DisplayName\tCountry\tChoreographer\tFilename (tab separated)\r\n");
    for (const DanceRecord* d : dances) {
        out += d->displayName + u'\t' + d->country + u'\t' + d->choreographer + u'\t' +
               d->fileName + QStringLiteral("\r\n");
    }
    return Cp1252::encode(out);
}

QString DanceExport::csvField(const QString& value) {
    // Only fields holding a comma, quote, CR or LF are quoted, with inner quotes doubled, so a"b
    // becomes "a""b".
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\r') &&
        !value.contains(u'\n'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray DanceExport::csv(const std::vector<const DanceRecord*>& dances) {
    QString out = QStringLiteral("DisplayName,Country,Choreographer,Filename\r\n");
    for (const DanceRecord* d : dances) {
        out += csvField(d->displayName) + u',' + csvField(d->country) + u',' +
               csvField(d->choreographer) + u',' + csvField(d->fileName) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QString DanceExport::tabularLine(const QStringList& cells) {
    QString out;
    qsizetype lineStart = 0;
    // Cells missing from the list read as empty. The eight repertoire marks run together from
    // column 25, and an empty mark prints "-". After them 32 characters are used, so the next zone
    // adds 10 blanks.
    out += cells.value(0);
    startAt(out, lineStart, 25);
    for (int i = 1; i <= 8; ++i)
        out += cells.value(i).isEmpty() ? QStringLiteral("-") : cells.value(i);
    for (int i = 9; i <= 13; ++i) {
        nextZone(out, lineStart);
        out += cells.value(i);
    }
    // The year goes at column 120, or starts a new line if the earlier cells ran past it.
    startAt(out, lineStart, 120);
    out += cells.value(14);
    for (int i = 15; i <= 16; ++i) {
        nextZone(out, lineStart);
        out += cells.value(i);
    }
    return out;
}

bool DanceExport::write(const QString& folder, const QString& boxText, Format format,
                        const std::vector<const DanceRecord*>& dances, QString* error) {
    const QString name = fileName(boxText, format);
    const std::optional<QString> path = FileInFolder::path(folder, name);
    // error may be null; it is only filled when given.
    if (!path) {
        if (error)
            *error = QStringLiteral("Cannot write ") + name +
                     QStringLiteral(": a file name may not hold a folder separator.");
        return false;
    }
    const QByteArray bytes = format == Format::Csv ? csv(dances) : text(dances);
    QString why;
    // The message shows the path with native separators and adds the writer's reason only when
    // there is one.
    if (!AtomicFile::write(*path, bytes, &why)) {
        if (error)
            *error = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(*path) +
                     (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        return false;
    }
    return true;
}
