/*
 * Maps a Programmer to a text file in the favorites folder under the program folder, and reads or
 * writes that file as one name a line. Reading caps the file size, strips trailing blanks and
 * drops empty lines. Writing first creates the folder, then replaces the file through AtomicFile.
 */
#include "favorites/favoritesfile.h"

#include "core/atomicfile.h"
#include "core/fileinfolder.h"
#include "core/regularfile.h"
#include "core/textlines.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Thousands of names are a few hundred kilobytes; anything far larger is no favourites file.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

QString fileName(const QString& programmer) {
    return programmer + QStringLiteral(".txt");
}

// Walks back from the end over whitespace only, so leading blanks stay: "  Reel \t" becomes "
// Reel".
QString withoutTrailingBlanks(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace())
        --end;
    return line.left(end);
}
} // namespace

QString FavoritesFile::folder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("favorites"));
}

std::optional<QString> FavoritesFile::pathFor(const QString& programFolder,
                                              const QString& programmer) {
    return FileInFolder::path(folder(programFolder), fileName(programmer));
}

QString FavoritesFile::shownPath(const QString& programFolder, const QString& programmer) {
    // Joined by hand rather than through FileInFolder, so a name that pathFor rejects still reads
    // in a message.
    return folder(programFolder) + QLatin1Char('/') + fileName(programmer);
}

std::optional<QStringList> FavoritesFile::read(const QString& path) {
    QByteArray bytes;
    if (!RegularFile::readAll(path, bytes, kMaxFileBytes))
        return std::nullopt;
    QStringList names;
    for (const QString& line : TextLines::split(bytes)) {
        const QString name = withoutTrailingBlanks(line);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool FavoritesFile::write(const QString& path, const QStringList& names) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return AtomicFile::write(path, TextLines::join(names));
}
