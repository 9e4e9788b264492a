#pragma once

#include "maintenance/danceeditorhost.h"
#include "selector/idleselectoractions.h"

#include <QStringList>

// The Program queue and Holder as plain lists: the first 29 queue entries are its visible rows,
// the rest its overflow, which moves up as rows are removed.
class FakeEditorHost : public DanceEditorHost {
public:
    static constexpr int kQueueRows = 29;

    bool databaseSetUp() const override { return setUp; }
    QStringList visibleQueueEntries() const override {
        QStringList rows = queue.mid(0, kQueueRows);
        while (rows.size() < kQueueRows)
            rows << QString();
        return rows;
    }
    void removeQueueEntry(int row) override {
        if (row < queue.size())
            queue.removeAt(row);
    }
    void renameQueueEntries(const QString& oldName, const QString& newName) override {
        for (QString& entry : queue) {
            if (entry == oldName)
                entry = newName;
        }
    }
    QStringList visibleHolderEntries() const override { return holder; }
    void removeHolderEntry(int row) override {
        if (row < holder.size())
            holder.removeAt(row);
    }
    // The queue takes a dropped dance at the row (later ones push it down), the Holder at its
    // end; the playlist editor is kept as a third list.
    void placeImportedDance(DroppedFiles::Target target, int row, const QString& name) override {
        if (target == DroppedFiles::Target::Queue)
            queue.insert(std::min<qsizetype>(row, queue.size()), name);
        else if (target == DroppedFiles::Target::Holder)
            holder << name;
        else if (target == DroppedFiles::Target::Playlist)
            playlist.insert(std::min<qsizetype>(row, playlist.size()), name);
    }
    bool playbackSequenceRunning() const override { return sequenceRunning; }
    bool danceWaitsInPlayer() const override { return danceWaiting; }
    void startProgressTimer() override { ++progressTimerStarts; }
    int progressMarker() const override { return marker; }
    void moveProgressMarker(int m) override { movedTo << m; }
    void backupDatabase() override { ++backups; }
    void nameListsChanged() override { ++nameListChanges; }

    bool setUp = true;
    QStringList queue;
    QStringList holder;
    QStringList playlist;
    bool sequenceRunning = false;
    bool danceWaiting = false;
    int progressTimerStarts = 0;
    int marker = 0;
    QList<int> movedTo;
    int backups = 0;
    int nameListChanges = 0;
};
