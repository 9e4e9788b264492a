#pragma once

#include "maintenance/danceeditorhost.h"
#include "selector/selectoractions.h"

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
    bool playbackSequenceRunning() const override { return sequenceRunning; }
    void startProgressTimer() override { ++progressTimerStarts; }
    int progressMarker() const override { return marker; }
    void moveProgressMarker(int m) override { movedTo << m; }
    void backupDatabase() override { ++backups; }
    void nameListsChanged() override { ++nameListChanges; }

    bool setUp = true;
    QStringList queue;
    QStringList holder;
    bool sequenceRunning = false;
    int progressTimerStarts = 0;
    int marker = 0;
    QList<int> movedTo;
    int backups = 0;
    int nameListChanges = 0;
};

// The Selector's neighbours do nothing here; the editor only reads and drives the Selector.
class QuietSelectorActions : public SelectorActions {
public:
    bool dropOnLastVisibleQueueSlot(const QString&) override { return false; }
    bool appendShowMessageToQueue(const QString&) override { return false; }
    QStringList visibleQueueEntries() const override { return {}; }
    void removeQueueEntry(int) override {}
    void removeHolderEntry(int) override {}
    void resetQueueHeadings() override {}
    bool playlistEditorOpen() const override { return false; }
    QStringList playlistEntries() const override { return {}; }
    void appendToPlaylist(const QString&, int) override {}
    void removePlaylistEntry(int) override {}
    bool tabularViewShowing() const override { return false; }
    void tabularMatch(const QString&) override {}
    void tabularRefreshAndScroll(const QString&) override {}
    void tabularEnter(const QString&, bool) override {}
    bool favouritesViewShown() override { return false; }
    void leaveFavouritesView() override {}
    void closeHierarchyEditor() override {}
    void refreshDanceHallDisplay() override {}
    void restartDisplayIdleTimer() override {}
    void toggleDisplayCountryPresentation() override {}
    void showPopupNotice(const QString&) override {}
    void showNoticeFrame(const QString&) override {}
    bool playerIsPlaying() const override { return false; }
    void playSnippet(const DanceRecord&) override {}
    void endSnippet() override {}
    void openDanceEditor(const DanceEditorRequest&) override {}
};
