/*
 * Reads a log file as Windows-1252 text, splits it at any of the three line ends, and drops
 * damaged lines while counting them. The static tests sort the surviving lines into program lines,
 * special entries and dance names. programmerOf() reads a whole log just to pick out its
 * Programmer.
 */
#include "history/programlogreader.h"

#include "core/cp1252.h"
#include "core/regularfile.h"

namespace {

bool damaged(QStringView line) {
    if (line.size() > ProgramLogReader::kMaxLineLength)
        return true;
    for (QChar c : line) {
        // Tab is the one control character allowed; anything else below a space marks the line as
        // damaged.
        if (c.unicode() < 0x20 && c != u'\t')
            return true;
    }
    return false;
}

// Splits at CR LF, CR or LF: logs copied through other systems lose their CRs.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        // A CR directly followed by LF counts as one break, so "a\r\nb\rc\n" gives "a", "b" and
        // "c". Empty lines between breaks are kept as empty strings, and no empty piece follows a
        // final break.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

} // namespace

bool ProgramLogReader::read(const QString& path, Contents& contents) {
    // Contents is reset first, so a failed read leaves it empty.
    contents = Contents{};
    QByteArray bytes;
    if (!RegularFile::readAll(path, bytes, kMaxBytes))
        return false;
    for (QString& line : splitLines(Cp1252::decode(bytes))) {
        if (damaged(line)) {
            ++contents.damagedLines;
            continue;
        }
        contents.lines.append(std::move(line));
    }
    return true;
}

bool ProgramLogReader::isProgramLine(QStringView line) {
    // "Programmer: " lines also start with "program", so they count as program lines too.
    return line.startsWith(u"program", Qt::CaseInsensitive);
}

bool ProgramLogReader::isSpecialLine(QStringView line) {
    const QStringView t = line.trimmed();
    return t.compare(u"STOP", Qt::CaseInsensitive) == 0 ||
           t.compare(u"TEASER", Qt::CaseInsensitive) == 0 ||
           t.compare(u"ANNOUNCEMENTS", Qt::CaseInsensitive) == 0 ||
           t.startsWith(u"SHOW:", Qt::CaseInsensitive) ||
           t.startsWith(u"cd track ", Qt::CaseInsensitive);
}

bool ProgramLogReader::isDanceLine(QStringView line) {
    return !line.trimmed().isEmpty() && !isProgramLine(line) && !isSpecialLine(line);
}

QString ProgramLogReader::databaseOf(QStringView line) {
    static const QString prefix = QStringLiteral("Program database: ");
    if (!line.startsWith(prefix))
        return QString();
    return line.sliced(prefix.size()).toString();
}

QString ProgramLogReader::programmerOf(const QString& path) {
    Contents contents;
    if (!read(path, contents))
        return QString();
    const QStringList& lines = contents.lines;
    qsizetype pick = 0;
    // The loop never tests the third line, so that line is used whatever it holds. The 12
    // characters cut are the length of "Programmer: ".
    while (pick < 2 && pick < lines.size() && !lines[pick].startsWith(u"Programmer"))
        ++pick;
    if (pick >= lines.size() || lines[pick].size() < 13)
        return QString();
    return lines[pick].sliced(12);
}
