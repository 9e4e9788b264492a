/*
 * Splits Windows-1252 bytes into lines at CR or CR LF and joins lines back with CR LF, and builds
 * on both to read a file's lines or its first line, or to rewrite a file that has bare LF line
 * ends.
 */
#include "core/textlines.h"

#include "core/atomicfile.h"
#include "core/cp1252.h"
#include "core/regularfile.h"

QStringList TextLines::split(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Only CR ends a line: for "a\r\nb\rc" the loop yields "a" and "b", and the tail "c" is
        // added after it.
        if (bytes[i] != '\r')
            continue;
        lines.append(Cp1252::decode(QByteArrayView(bytes).sliced(start, i - start)));
        // A LF right after the CR belongs to the same line end, so CR LF leaves no empty line
        // behind.
        if (i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last CR is a final line; input ending in CR gets no empty line after it, and
    // empty input gives an empty list.
    if (start < n)
        lines.append(Cp1252::decode(QByteArrayView(bytes).sliced(start)));
    return lines;
}

bool TextLines::read(const QString& path, QStringList& lines) {
    QByteArray bytes;
    if (!RegularFile::readAll(path, bytes))
        return false;
    lines = split(bytes);
    return true;
}

QByteArray TextLines::join(const QStringList& lines) {
    QByteArray out;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    out.reserve(size);
    for (const QString& line : lines) {
        out.append(Cp1252::encode(line));
        out.append("\r\n", 2);
    }
    return out;
}

bool TextLines::firstLine(const QString& path, QString& line) {
    QByteArray bytes;
    if (!RegularFile::readAll(path, bytes) || bytes.isEmpty())
        return false;
    const qsizetype cr = bytes.indexOf('\r');
    line = Cp1252::decode(cr < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(cr));
    return true;
}

bool TextLines::repairLineEnds(const QString& path) {
    QStringList lines;
    if (!read(path, lines) || lines.isEmpty() || !lines.first().contains(QLatin1Char('\n')))
        return false;
    // A file without CR is one "line": its LF pieces become the lines and a trailing empty
    // piece is dropped. Lines after a first CR are kept as they are, so a file with mixed line
    // ends loses nothing.
    QStringList pieces = lines.takeFirst().split(QLatin1Char('\n'));
    // For "x\ny\n" the pieces are "x", "y" and "", and the file is written back as "x\r\ny\r\n".
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return AtomicFile::write(path, join(pieces + lines));
}

QString TextLines::oneLine(QString text) {
    // Each CR and each LF becomes its own blank, so a CR LF turns into two blanks and the length
    // is kept.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
