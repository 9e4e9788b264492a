/*
 * Finds, reads, writes and deletes tone preset files in one folder. Each name is checked by
 * validName before a path is built from it. Values are parsed leniently line by line, and writes
 * go through AtomicFile.
 */
#include "audio/tonepresets.h"

#include "core/atomicfile.h"
#include "core/textlines.h"

#include <QDir>
#include <QFile>
#include <algorithm>

TonePresets::TonePresets(QString programFolder) : folder_(std::move(programFolder)) {}

QStringList TonePresets::files() const {
    QStringList names = QDir(folder_).entryList({QStringLiteral("*.pst")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const bool tildeA = a.startsWith(QLatin1Char('~'));
        const bool tildeB = b.startsWith(QLatin1Char('~'));
        // A leading "~" sorts first. A tie in case-insensitive order falls back to the
        // case-sensitive one, so "Jazz.pst" comes before "jazz.pst" and every listing gives the
        // same order.
        if (tildeA != tildeB)
            return tildeA;
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool TonePresets::read(const QString& fileName, Values& values) const {
    QStringList lines;
    if (!TextLines::read(QDir(folder_).filePath(fileName), lines))
        return false;
    values = parse(lines);
    return true;
}

TonePresets::Values TonePresets::parse(const QStringList& lines) {
    Values values{};
    // Only the first four lines count; a shorter file leaves the remaining values at 0.
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(lines.size()); ++i) {
        // The whole-number value of the line's leading number, as far as it goes.
        const QString line = lines.at(static_cast<qsizetype>(i)).trimmed();
        qsizetype end = 0;
        if (end < line.size() &&
            (line.at(end) == QLatin1Char('-') || line.at(end) == QLatin1Char('+')))
            ++end;
        // At most ten characters, sign included, are taken. "15 dB" reads as 15, while "-" or
        // "abc" leave no number, and the failed toInt gives 0. Ten digits beyond the int range
        // also fail and give 0.
        while (end < line.size() && end < 10 && line.at(end).isDigit())
            ++end;
        bool ok = false;
        const int value = line.left(end).toInt(&ok);
        values[i] = ok ? value : 0;
    }
    return values;
}

QByteArray TonePresets::format(const Values& values) {
    QStringList lines;
    for (int v : values)
        lines << QString::number(v);
    return TextLines::join(lines);
}

bool TonePresets::validName(const QString& name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'~' || u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
               (u >= u'a' && u <= u'z');
    });
}

QString TonePresets::path(const QString& name) const {
    return QDir(folder_).filePath(name + QStringLiteral(".pst"));
}

bool TonePresets::write(const QString& name, const Values& values, QString* error) const {
    // An invalid name fails without filling in error.
    if (!validName(name))
        return false;
    return AtomicFile::write(path(name), format(values), error);
}

void TonePresets::remove(const QString& name) const {
    if (validName(name))
        QFile::remove(path(name));
}
