/*
 * FakeSelectorActions is a test double for SelectorActions. Most overrides either return a public
 * field the test sets beforehand (queued, editorOpen, tabular, favourites, playing) or append
 * their argument to a list or bump a counter the test reads afterwards. Queue drops and show
 * messages both append to queued, which also answers visibleQueueEntries, so later calls see
 * earlier drops. The removal calls only record positions and never change queued, holder or
 * playlist.
 */
#pragma once

#include "selector/selectoractions.h"

#include <QStringList>

// Records what the Selector hands on; the queue, playlist and player state are plain fields.
class FakeSelectorActions : public SelectorActions {
public:
    bool dropOnLastVisibleQueueSlot(const QString& name) override {
        queued << name;
        // The name is always appended, and the result is whatever the test put in
        // lastSlotTakenAfterDrop.
        return lastSlotTakenAfterDrop;
    }
    bool appendShowMessageToQueue(const QString& entry) override {
        // This is read before the append, so on an empty list the first show message returns false
        // and the second returns true.
        const bool hadEntries = !queued.isEmpty();
        queued << entry;
        return hadEntries;
    }
    QStringList visibleQueueEntries() const override { return queued; }
    // Like the queue and the Holder, the fake removes a row only while it shows the text.
    void removeQueueEntry(int position, const QString& shownText) override {
        // QStringList::value gives an empty string for an out-of-range position, so such a
        // position is recorded only when shownText is empty too.
        if (queued.value(position) == shownText)
            removedFromQueue << position;
    }
    void removeHolderEntry(int position, const QString& shownText) override {
        if (holder.value(position) == shownText)
            removedFromHolder << position;
    }
    void resetQueueHeadings() override { ++headingResets; }

    bool playlistEditorOpen() const override { return editorOpen; }
    QStringList playlistEntries() const override { return playlist; }
    void appendToPlaylist(const QString& name, int colourCode) override {
        playlist << name;
        playlistColours << colourCode;
    }
    void removePlaylistEntry(int position) override { removedFromPlaylist << position; }

    bool tabularViewShowing() const override { return tabular; }
    void tabularMatch(const QString& text) override { tabularCalls << "match:" + text; }
    void tabularRefreshAndScroll(const QString& text) override { tabularCalls << "scroll:" + text; }
    void tabularEnter(const QString& tail, bool topRowIfNone) override {
        tabularCalls << QStringLiteral("enter:%1:%2").arg(tail).arg(topRowIfNone);
    }

    bool favouritesViewShown() override { return favourites; }
    // Later calls to favouritesViewShown return false.
    void leaveFavouritesView() override { favourites = false; }
    void closeHierarchyEditor() override { ++hierarchyCloses; }

    void refreshDanceHallDisplay() override { ++displayRefreshes; }
    void restartDisplayIdleTimer() override { ++idleRestarts; }
    void toggleDisplayCountryPresentation() override { ++countryToggles; }

    void showPopupNotice(const QString& text) override { popups << text; }
    void showNoticeFrame(const QString& text) override { notices << text; }

    bool playerIsPlaying() const override { return playing; }
    // Only the display name is kept, so tests compare snippets by name.
    void playSnippet(const DanceRecord& dance) override { snippets << dance.displayName; }
    void endSnippet() override { ++snippetEnds; }

    void openDanceEditor(const DanceEditorRequest& request) override { editorRequests << request; }

    QStringList queued;
    QStringList holder;
    bool lastSlotTakenAfterDrop = false;
    // These hold the positions accepted by the removal calls, in call order.
    QList<int> removedFromQueue, removedFromHolder, removedFromPlaylist;
    int headingResets = 0;
    bool editorOpen = false;
    QStringList playlist;
    QList<int> playlistColours;
    bool tabular = false;
    QStringList tabularCalls;
    bool favourites = false;
    int hierarchyCloses = 0;
    int displayRefreshes = 0;
    int idleRestarts = 0;
    int countryToggles = 0;
    QStringList popups, notices;
    bool playing = false;
    QStringList snippets;
    int snippetEnds = 0;
    QList<DanceEditorRequest> editorRequests;
};
