#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A Programmer's favourites: "favorites/<Programmer>.txt" in the program folder, one display
// name a line in the order they were added, no header.
class FavoritesFile {
public:
    static QString folder(const QString& programFolder);
    // Nothing when the Programmer's name cannot be a file name inside the favorites folder.
    static std::optional<QString> pathFor(const QString& programFolder, const QString& programmer);
    // How the path reads in a message, also for a name that cannot be a file name.
    static QString shownPath(const QString& programFolder, const QString& programmer);

    // The names with trailing blanks removed and empty lines left out; nothing when there is no
    // readable file.
    static std::optional<QStringList> read(const QString& path);
    // Creates the folder when it is missing.
    static bool write(const QString& path, const QStringList& names);
};
