#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// How a dance's music file is found on disk, by playing, editing and adding alike. A record keeps
// its folder as the platform writes it; the file's path is folder and file name joined with the
// platform's separator. Names are stored in Windows-1252, so a name that the code page cannot hold
// can never be found again under its stored name: such a path counts as missing, like a path with
// "?" (the form such a name takes once it has been through the code page).
namespace MusicPaths {

// The folder without one trailing separator ("/" or "\"); the root stays as it is.
QString withoutTrailingSeparator(const QString& folder);
// folder + separator + file; a folder stored with a trailing separator gives the same path.
QString join(const QString& folder, const QString& fileName);
// Whether two paths name the same file, with the platform's case rule for file names.
bool samePath(QStringView a, QStringView b);
// The text as the database file would hold it: characters outside Windows-1252 become "?".
QString eightBitVersion(const QString& text);
// False when the path holds "?" or a character outside Windows-1252; otherwise whether the
// path names an existing file (a folder of that name is no music file).
bool FileIsThere(const QString& path);
// False when the path holds "?" or a character outside Windows-1252; otherwise whether the
// file can be opened for reading.
bool FileOpens(const QString& path);

// The patterns of the file list: the classic music formats and, on this platform, the open
// formats its decoders read as well.
const QStringList& musicFilePatterns();
// Whether a file name matches one of the patterns (without regard to case).
bool isMusicFileName(QStringView fileName);
// The display name a new dance gets from its file: the name without its last four characters
// (Waltz.mp3 gives Waltz, Dance.aiff gives "Dance."), or without its extension for the formats
// with four-letter extensions that only this platform adds (Tune.flac gives Tune).
QString displayNameFromFileName(const QString& fileName);

} // namespace MusicPaths
