#pragma once

#include "queue/queueentry.h"

#include <QList>
#include <QString>

class EditedPlaylist;
class NoticeBoard;
class PlaylistDances;
class Prompter;

// Where Autoplay puts the playlist: the Program queue, the played list and the player.
class AutoplayTarget {
public:
    virtual ~AutoplayTarget() = default;
    virtual bool queueIsEmpty() const = 0;
    // True when either of the first two "Played Earlier" rows is blank: the evening has
    // hardly begun, so a stop may not open it.
    virtual bool playedListStarting() const = 0;
    // Empties the queue (rows and overflow) and fills it with the entries in order.
    virtual void replaceQueue(const QList<QueueEntry>& entries) = 0;
    virtual void showNotice(const QString& text) = 0;
    // Play: starts the queue.
    virtual void play() = 0;
};

// AutoplayPlaylist: the playlist being edited becomes the Program queue and starts. Names the
// open database does not hold are left out, listed in the Notice frame and written to
// "missing.playlist.dances.txt" in the program's folder.
class PlaylistAutoplay {
public:
    static const QString overwriteQuestion;
    static const QString leadingStopRemoved;
    static const QString missingHeading;
    static const QString missingFileName;
    static const QString missingFileNote;
    static const QString cannotWriteMissing;

    PlaylistAutoplay(EditedPlaylist& playlist, PlaylistDances& dances, Prompter& prompter,
                     AutoplayTarget& target, QString programFolder);

    // True when the queue was filled and started (the editor frame closes then).
    bool AutoplayPlaylist();

    // The entries that go into the queue and the names left out, in order.
    struct Walk {
        QList<QueueEntry> queued;
        QStringList missing;
    };
    Walk walk() const;
    // The Notice text for the names left out (tabs before the names).
    static QString missingNotice(const QStringList& names);

private:
    EditedPlaylist& playlist_;
    PlaylistDances& dances_;
    Prompter& prompter_;
    AutoplayTarget& target_;
    QString programFolder_;
};
