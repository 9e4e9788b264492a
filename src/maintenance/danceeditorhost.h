#pragma once

#include "maintenance/droppedfiles.h"

#include <QString>
#include <QStringList>

// What the dance editor needs from the main window beyond the database, the Selector and the
// player: the Program queue and the Holder, the sequencer's progress bar and a few commands.
// The main window implements it; tests use a fake.
class DanceEditorHost {
public:
    virtual ~DanceEditorHost() = default;

    // Whether a database has been set up; dances cannot be added before.
    virtual bool databaseSetUp() const = 0;

    // The 29 visible rows of the Program queue, top first.
    virtual QStringList visibleQueueEntries() const = 0;
    // Removes the entry of a visible row (move_up_queue): later entries move up and one may
    // come in from the overflow.
    virtual void removeQueueEntry(int row) = 0;
    // Every entry of the queue, visible rows and overflow, whose text is oldName takes newName.
    virtual void renameQueueEntries(const QString& oldName, const QString& newName) = 0;
    // The entries shown in the Holder's rows, top first.
    virtual QStringList visibleHolderEntries() const = 0;
    // RemoveHolderEntry: the entries after it move up one place.
    virtual void removeHolderEntry(int row) = 0;
    // A dance imported from dropped files goes to the list the files were dropped on: at the
    // row dropped on (the queue and the playlist editor, by their rule for a dropped dance), or
    // at the end of the Holder.
    virtual void placeImportedDance(DroppedFiles::Target target, int row, const QString& name) = 0;

    // Whether the sequencer is working through the queue.
    virtual bool playbackSequenceRunning() const = 0;
    // Whether a dance waits in the player, paused or stopped, for the Pause button to go on
    // with it. The player then reads as stopped, but opening another file would put that file
    // in the dance's place.
    virtual bool danceWaitsInPlayer() const = 0;
    // The main window's 100 ms progress timer, which listening uses to show its progress.
    virtual void startProgressTimer() = 0;
    // The progress marker (0..3900) and moving it, which seeks the playing dance.
    virtual int progressMarker() const = 0;
    virtual void moveProgressMarker(int marker) = 0;

    // Ctrl+B: the database backup.
    virtual void backupDatabase() = 0;
    // The database's country and choreographer lists grew; lists shown elsewhere (the tabular
    // view's edit lists) follow.
    virtual void nameListsChanged() = 0;
};
