#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The folder the playlists are kept in: its ".ppl" files by name and by age, and the paths of
// playlists named by the user, which never leave the folder.
class PlaylistFolder {
public:
    static const QString extension; // ".ppl"

    explicit PlaylistFolder(QString folder) : folder_(std::move(folder)) {}

    const QString& path() const { return folder_; }
    void setPath(const QString& folder) { folder_ = folder; }

    // The file list: every ".ppl" file, by name.
    QStringList fileNames() const;
    // The Recent list (dateSortPPL): every ".ppl" file, newest first.
    QStringList recentNames() const;
    // The sort key of the Recent list: "yyyy-MM-dd HH-mm-ss " and the file name.
    static QString recentKey(const QDateTime& modified, const QString& fileName);

    // The file of a playlist name (without ".ppl"); nothing when the name would reach outside
    // the folder.
    std::optional<QString> fileOf(const QString& playlistName) const;
    // The path of a file name from the file list.
    std::optional<QString> fileNamed(const QString& fileName) const;

private:
    QString folder_;
};
