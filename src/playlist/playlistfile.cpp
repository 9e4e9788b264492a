/*
 * Reads and writes playlist files made of record lines. read loads a regular file capped at
 * kMaxBytes and hands the bytes to parse. parse reads each non-blank line as one text and one
 * integer: a text with the header prefix sets the database identity, and any other non-blank text
 * becomes an entry with a 24-bit colour. encode writes the header line first and then one line per
 * entry, and write stores that encoding through an atomic replace. Quotes in entry texts go
 * through toStored on writing and fromStored on reading.
 */
#include "playlist/playlistfile.h"

#include "core/atomicfile.h"
#include "core/recordline.h"
#include "core/regularfile.h"
#include "core/textlines.h"

#include <limits>

const QString PlaylistFile::headerPrefix = QStringLiteral("Program Database: ");

namespace {

QString fromStored(QString text) {
    return text.replace(QChar(PlaylistFile::kQuoteStandIn), QLatin1Char('"'));
}

QString toStored(QString text) {
    return text.replace(QLatin1Char('"'), QChar(PlaylistFile::kQuoteStandIn));
}

} // namespace

PlaylistFile::Contents PlaylistFile::read(const QString& path) {
    QByteArray bytes;
    // When readAll fails, the default Contents is returned: status Missing, no identity, no
    // entries.
    if (!RegularFile::readAll(path, bytes, kMaxBytes))
        return Contents{};
    return parse(bytes);
}

PlaylistFile::Contents PlaylistFile::parse(const QByteArray& bytes) {
    Contents out;
    // Read is replaced only by BadLine, which returns at once with the entries gathered so far.
    out.status = Status::Read;
    const QStringList lines = TextLines::split(bytes);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // A file ends with CR LF, and editors leave blank lines behind: neither is a record.
        if (line.trimmed().isEmpty())
            continue;
        RecordLineReader reader(line);
        const std::optional<QString> text = reader.readText();
        const std::optional<qint64> number = reader.readInteger(std::numeric_limits<qint32>::min(),
                                                                std::numeric_limits<qint32>::max());
        // A line with no text, no number in the qint32 range, or anything left after them stops
        // the read. badLine counts every line, skipped blank ones included, so a bad third line
        // gives 3.
        if (!text || !number || !reader.atEnd()) {
            out.status = Status::BadLine;
            out.badLine = i + 1;
            return out;
        }
        const QString entry = fromStored(*text);
        // A header is recognised wherever it stands, and its number is ignored. A later header
        // line overrides an earlier one.
        if (entry.startsWith(headerPrefix)) {
            out.databaseIdentity = entry.mid(headerPrefix.size()).trimmed();
            continue;
        }
        // A whitespace-only text is dropped rather than kept as a blank entry.
        if (entry.trimmed().isEmpty())
            continue;
        QueueEntry e;
        e.text = entry;
        // Colours are 24-bit; anything above (a stray sign, a system colour) is no colour.
        e.colour = quint32(*number) & 0xFFFFFFu;
        out.entries.append(e);
    }
    return out;
}

QByteArray PlaylistFile::encode(const QString& databaseIdentity, const QList<QueueEntry>& entries) {
    QStringList lines;
    lines.reserve(entries.size() + 1);
    // The header is always written, even with an empty identity, and its number is always 0.
    lines.append(RecordLineWriter().text(headerPrefix + databaseIdentity).integer(0).line());
    for (const QueueEntry& e : entries)
        lines.append(RecordLineWriter().text(toStored(e.text)).integer(qint64(e.colour)).line());
    return TextLines::join(lines);
}

bool PlaylistFile::write(const QString& path, const QString& databaseIdentity,
                         const QList<QueueEntry>& entries, QString* error) {
    return AtomicFile::write(path, encode(databaseIdentity, entries), error);
}
