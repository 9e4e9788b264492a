/*
 * Keeps the session journal, temp.txt in the program folder: a header of Programmer, database
 * identity and start time, then one entry per line. writeHeader() starts a fresh file,
 * appendLine() adds one line at the end, rewrite() replaces everything, and setDatabase() edits
 * the second line. read() turns the file back into JournalContents, and remove() deletes it.
 */
#include "history/sessionjournal.h"

#include "core/atomicfile.h"
#include "core/textlines.h"
#include "history/programtimetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString SessionJournal::fileName = QStringLiteral("temp.txt");

namespace {
const QString kLogMark = QStringLiteral("Program log written: ");
} // namespace

QString SessionJournal::logMarkLine(const LogMark& mark) {
    return kLogMark + QString::number(mark.sizeAfter) + QLatin1Char(' ') +
           identityOf(mark.database) + QLatin1Char(' ') + mark.fileName;
}

std::optional<SessionJournal::LogMark> SessionJournal::parseLogMark(const QString& line) {
    if (!line.startsWith(kLogMark))
        return std::nullopt;
    // The rest must be exactly three parts separated by single spaces (size, identity and file
    // name), and the size must be a number; otherwise there is no mark.
    const QStringList parts = line.mid(kLogMark.size()).split(QLatin1Char(' '));
    bool number = false;
    LogMark mark;
    mark.sizeAfter = parts.value(0).toLongLong(&number);
    if (parts.size() != 3 || !number)
        return std::nullopt;
    mark.database = databaseIndexOf(parts[1]);
    mark.fileName = parts[2];
    return mark;
}

SessionJournal::SessionJournal(QString programFolder) : folder_(std::move(programFolder)) {}

QString SessionJournal::path() const {
    return QDir(folder_).filePath(fileName);
}

bool SessionJournal::exists() const {
    return QFileInfo::exists(path());
}

QStringList SessionJournal::lines(const JournalContents& contents) {
    // Programmer and entries pass through TextLines::oneLine, matching the reader's
    // one-value-per-line layout.
    QStringList out{TextLines::oneLine(contents.programmer), identityOf(contents.database),
                    contents.startTime};
    for (const QString& entry : contents.entries)
        out << TextLines::oneLine(entry);
    return out;
}

bool SessionJournal::writeHeader(const QString& programmer, DatabaseIndex database,
                                 const QString& startTime, QString* error) {
    // Writes the header with no entries, replacing any journal already there.
    return AtomicFile::write(path(), TextLines::join(lines({programmer, database, startTime, {}})),
                             error);
}

bool SessionJournal::appendLine(const QString& line, QString* error) {
    return AtomicFile::append(path(), TextLines::join({TextLines::oneLine(line)}), error);
}

bool SessionJournal::readLines(QStringList& lines) const {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error after opening counts as failure, not as a short journal.
    if (file.error() != QFileDevice::NoError)
        return false;
    // Our own lines never hold a line break, so a bare LF (a journal copied through an editor)
    // ends a line as well.
    lines.clear();
    for (const QString& line : TextLines::split(bytes))
        lines << line.split(QLatin1Char('\n'));
    return true;
}

std::optional<JournalContents> SessionJournal::read() const {
    QStringList lines;
    // An empty first line, meaning no Programmer, is read as no journal at all.
    if (!readLines(lines) || lines.isEmpty() || lines.first().isEmpty())
        return std::nullopt;
    JournalContents contents;
    contents.programmer = lines.value(0);
    contents.database = databaseIndexOf(lines.value(1));
    contents.startTime = ProgramTimeText::normalise(lines.value(2));
    // Entries end at the first empty line, so a trailing line break, or anything after a blank
    // line, is never read as an entry.
    for (qsizetype i = 3; i < lines.size() && !lines[i].isEmpty(); ++i)
        contents.entries << lines[i];
    return contents;
}

bool SessionJournal::rewrite(const JournalContents& contents, QString* error) {
    return AtomicFile::write(path(), TextLines::join(lines(contents)), error);
}

bool SessionJournal::setDatabase(DatabaseIndex database, QString* error) {
    QStringList lines;
    // A journal must already hold at least the Programmer and database lines to be edited.
    if (!readLines(lines) || lines.size() < 2) {
        if (error)
            *error = QStringLiteral("The journal has no header.");
        return false;
    }
    // A file ending in a line break splits into a last empty piece; it is not a line.
    if (lines.last().isEmpty())
        lines.removeLast();
    lines[1] = identityOf(database);
    return AtomicFile::write(path(), TextLines::join(lines), error);
}

bool SessionJournal::remove() const {
    QFile file(path());
    // Returns true when there was no journal to remove.
    return !file.exists() || file.remove();
}
