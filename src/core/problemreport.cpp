/*
 * Builds the lines of the problem report and appends to or removes the file in the program folder.
 * The static helpers shape lines and keep lists short; only append and remove touch the disk.
 */
#include "core/problemreport.h"

#include "core/atomicfile.h"
#include "core/clock.h"
#include "core/cp1252.h"
#include "core/databasecollation.h"
#include "core/textlines.h"

#include <QDir>
#include <QFile>

ProblemReport::ProblemReport(QString programFolder, const Clock& clock)
    : folder_(std::move(programFolder)), clock_(clock) {}

QString ProblemReport::path() const {
    return QDir(folder_).filePath(QString::fromLatin1(kFileName));
}

QString ProblemReport::stampLine() const {
    const QLocale locale = DatabaseCollation::defaultLocale();
    const QDateTime now = clock_.now();
    // The long time format carries the time zone, which the report has never shown.
    QString timeFormat;
    bool literal = false;
    // Quotes toggle literal text, in which a "t" is kept; elsewhere every "t" is dropped, so
    // "h:mm:ss AP t" becomes "h:mm:ss AP" after trimming.
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\''))
            literal = !literal;
        if (literal || c != QLatin1Char('t'))
            timeFormat += c;
    }
    timeFormat = timeFormat.trimmed();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), timeFormat) + QLatin1Char(' ') + QString(50, u'-');
}

QString ProblemReport::quotedLine(const QStringList& values) {
    QString line;
    for (const QString& value : values) {
        if (!line.isEmpty())
            line += QLatin1Char(',');
        line += QLatin1Char('"') + value + QLatin1Char('"');
    }
    return line;
}

QString ProblemReport::shortened(const QString& text) {
    if (text.size() <= kMaxLineLength)
        return text;
    // A text of 2500 characters keeps its first 2000 and gains " ...".
    return text.first(kMaxLineLength) + QStringLiteral(" ...");
}

QString ProblemReport::shortened(QByteArrayView cp1252Line) {
    if (cp1252Line.size() <= kMaxLineLength)
        return Cp1252::decode(cp1252Line);
    // Cut in bytes before decoding; Windows-1252 has one byte per character, so the cut falls at
    // the same place as in the text form.
    return Cp1252::decode(cp1252Line.first(kMaxLineLength)) + QStringLiteral(" ...");
}

QString ProblemReport::notListed(std::size_t count) {
    return QStringLiteral("... and %1 more, not listed here").arg(qulonglong(count));
}

QString ProblemReport::padToPrintZone(const QString& text) {
    constexpr qsizetype zone = 14;
    // There is always at least one blank: 5 characters pad to 14, and 14 characters pad to 28.
    const qsizetype width = (text.size() / zone + 1) * zone;
    return text + QString(width - text.size(), u' ');
}

bool ProblemReport::append(const QStringList& lines) const {
    return AtomicFile::append(path(), TextLines::join(lines));
}

bool ProblemReport::remove() const {
    QFile file(path());
    return !file.exists() || file.remove();
}
