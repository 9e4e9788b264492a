#pragma once

#include <QString>
#include <QStringList>

// What the editor's file panel lists of a folder, in the order the lists show it.
namespace MusicFolderListing {

// The music files of the folder (the file list's patterns), in name order, case ignored.
QStringList musicFiles(const QString& folder);
// The full paths of the folder's subfolders, in name order, case ignored.
QStringList subfolders(const QString& folder);
// "Show &Recent": the folder's music files that open, newest first (dateSortMusicFiles).
QStringList dateSortMusicFiles(const QString& folder);

} // namespace MusicFolderListing
