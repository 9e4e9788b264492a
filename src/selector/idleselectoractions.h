#pragma once

#include "selector/selectoractions.h"

// The Selector's neighbours as absent: nothing queued, no playlist, tabular view, favourites or
// hierarchy editor, no display, notices or player. The program derives from it and answers for
// the neighbours it has; benchmarks and tests that only drive the Selector use it as it is.
class IdleSelectorActions : public SelectorActions {
public:
    bool dropOnLastVisibleQueueSlot(const QString&) override { return false; }
    bool appendShowMessageToQueue(const QString&) override { return false; }
    QStringList visibleQueueEntries() const override { return {}; }
    void removeQueueEntry(int, const QString&) override {}
    void removeHolderEntry(int, const QString&) override {}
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
