/*
 * Lists the playlist files of one folder and maps playlist names to paths inside it. Both lists
 * come from the same scan of readable files matching the pattern. fileNames keeps that
 * case-insensitive name order, while recentNames re-sorts by a modified-time key and then strips
 * the key off. fileOf appends the extension and defers to fileNamed, which resolves the path
 * through FileInFolder.
 */
#include "playlist/playlistfolder.h"

#include "core/fileinfolder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

const QString PlaylistFolder::extension = QStringLiteral(".ppl");

namespace {

QFileInfoList playlistFiles(const QString& folder) {
    // Case as the platform has it: "Friday.PPL" written elsewhere is a playlist too.
    return QDir(folder).entryInfoList({QStringLiteral("*.ppl")}, QDir::Files | QDir::Readable,
                                      QDir::Name | QDir::IgnoreCase);
}

} // namespace

QStringList PlaylistFolder::fileNames() const {
    QStringList out;
    for (const QFileInfo& info : playlistFiles(folder_))
        out.append(info.fileName());
    return out;
}

QString PlaylistFolder::recentKey(const QDateTime& modified, const QString& fileName) {
    // The timestamp part is always 20 characters wide, trailing space included, so string order is
    // time order and mid(20) recovers the file name.
    return modified.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss ")) + fileName;
}

QStringList PlaylistFolder::recentNames() const {
    QStringList keys;
    for (const QFileInfo& info : playlistFiles(folder_))
        keys.append(recentKey(info.lastModified(), info.fileName()));
    // Sorting ascending and then walking backwards gives newest first. Files with the same time
    // come out in reverse name order.
    std::sort(keys.begin(), keys.end());
    QStringList out;
    out.reserve(keys.size());
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        out.append(it->mid(20));
    return out;
}

std::optional<QString> PlaylistFolder::fileOf(const QString& playlistName) const {
    return fileNamed(playlistName + extension);
}

std::optional<QString> PlaylistFolder::fileNamed(const QString& fileName) const {
    return FileInFolder::path(folder_, fileName);
}
