/*
 * Lists a folder for the editor's file panel: music files by name, subfolders as full paths, and
 * the recent list newest first. Each function returns an empty list for empty folder text without
 * building a QDir, because an empty QDir path means the current directory.
 */
#include "maintenance/musicfolderlisting.h"

#include "core/musicpaths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
// The recent list keeps a file whose last four characters occur in this text.
const QString kRecentExtensions =
    QStringLiteral(".mp2 .mp3 .wav .aif .aiff .aifc .mid .snd .wma .m4a .flac .ogg .oga .opus");
// The stamp is exactly 20 characters: ten for the date, a space, eight for the time and a trailing
// space. So mid(20) gets the plain file name back.
constexpr int kStampLength = 20; // "yyyy-MM-dd HH-mm-ss "
} // namespace

namespace MusicFolderListing {

QStringList musicFiles(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    return dir.entryList(MusicPaths::musicFilePatterns(), QDir::Files,
                         QDir::Name | QDir::IgnoreCase);
}

QStringList subfolders(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        paths << dir.filePath(name);
    return paths;
}

QStringList dateSortMusicFiles(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList stamped;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        const QString name = info.fileName();
        // This is a substring test on the last four characters. For "tune.flac" they are "flac",
        // which occurs inside ".flac". A name shorter than four characters is skipped.
        if (name.size() < 4 || !kRecentExtensions.contains(name.right(4), Qt::CaseInsensitive))
            continue;
        if (!MusicPaths::FileOpens(info.filePath()))
            continue;
        stamped << info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss ")) + name;
    }
    // The stamp is fixed width with its largest unit first, so sorting the text sorts by
    // modification time, and equal times fall back on the name. Reading the sorted list backwards
    // gives newest first.
    stamped.sort();
    QStringList newestFirst;
    for (auto it = stamped.crbegin(); it != stamped.crend(); ++it)
        newestFirst << it->mid(kStampLength);
    return newestFirst;
}

} // namespace MusicFolderListing
