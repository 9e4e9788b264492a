#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a drop of files from the desktop's file manager brings: the music files it can import,
// in the order of the drop, and every item it leaves out with the reason. The checks made
// before anything is imported (nothing usable, too many items, no room in the list dropped on)
// give the message the user sees.
class DroppedFiles {
public:
    // More items than this in one drop are refused as a whole.
    static constexpr int kMaxItems = 200;

    static inline const QString nothingUsableMessage = QStringLiteral(
        "Looks like you dragged a directory name, or unsupported file type(s).  Please directly "
        "select dance files instead");
    static QString tooManyMessage(int items);
    static QString queueFullMessage(int items);
    static QString playlistFullMessage(int items);

    struct Skipped {
        QString item; // the path, or the address of an item that is no local file
        QString reason;
    };

    // The drop's addresses as the platform delivers them (text/uri-list).
    static DroppedFiles fromUrls(const QList<QUrl>& urls);

    // Every dropped item, used or not.
    int itemCount() const { return itemCount_; }
    // Full paths of the music files, in the order of the drop.
    const QStringList& paths() const { return paths_; }
    // The file name of each path, in the same order.
    QStringList names() const;
    const QList<Skipped>& skipped() const { return skipped_; }

    // Why the drop cannot be imported at all, or empty. freeRows is the room left in the list
    // dropped on (negative: no such limit, as for the Selector and the Holder); the message
    // names that list.
    enum class Target { Selector, Queue, Holder, Playlist };
    QString refusal(Target target, int freeRows) const;
    // The items left out, one line each with its reason; empty when none was.
    QString skippedReport() const;

private:
    int itemCount_ = 0;
    QStringList paths_;
    QList<Skipped> skipped_;
};
