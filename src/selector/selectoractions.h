#pragma once

#include "core/dancerecord.h"

#include <QString>
#include <QStringList>

// What the dance editor is told when a Selector row's name is clicked.
struct DanceEditorRequest {
    int databaseIndex = -1;
    int selectorPosition = -1; // position in the Selector list (row + scroll position + 1)
    int scrollPosition = -1;
    int foundCount = 0;
    QStringList selectorNames; // every display name of the Selector list, in order
};

// Where the Selector hands its results to the rest of the program: the Program queue, the
// playlist being edited, the tabular view, the favourites, the display, the player and the
// dance editor. The main window implements it; tests use a fake.
class SelectorActions {
public:
    virtual ~SelectorActions() = default;

    // Program queue and Holder.
    // Drops the dance on the last visible queue slot with the queue's drop rule; true when that
    // slot holds an entry afterwards (later dances were pushed down).
    virtual bool dropOnLastVisibleQueueSlot(const QString& displayName) = 0;
    // Appends a "SHOW:" entry after the last non-empty queue entry; true when the queue held
    // entries before.
    virtual bool appendShowMessageToQueue(const QString& entry) = 0;
    virtual QStringList visibleQueueEntries() const = 0; // the 29 visible slots
    // A row dragged back onto the Selector leaves its list, but only while the row still shows
    // the text that was dragged: the list may have moved under the drag.
    virtual void removeQueueEntry(int position, const QString& shownText) = 0;
    virtual void removeHolderEntry(int position, const QString& shownText) = 0;
    // The "Program" and "Holder" headings go back to their captions and normal colours.
    virtual void resetQueueHeadings() = 0;

    // Playlist editor.
    virtual bool playlistEditorOpen() const = 0;
    virtual QStringList playlistEntries() const = 0;
    virtual void appendToPlaylist(const QString& displayName, int colourCode) = 0;
    virtual void removePlaylistEntry(int position) = 0;

    // Tabular view.
    virtual bool tabularViewShowing() const = 0;
    virtual void tabularMatch(const QString& text) = 0;
    virtual void tabularRefreshAndScroll(const QString& text) = 0;
    // Enter in the tabular view: the first table row whose name contains tail (upper-cased),
    // or the top row when topRowIfNone.
    virtual void tabularEnter(const QString& upperTail, bool topRowIfNone) = 0;

    // Favourites view: true when it is active and showed the current Programmer's favourites
    // in place of a refresh.
    virtual bool favouritesViewShown() = 0;
    virtual void leaveFavouritesView() = 0;

    // Country hierarchy editor.
    virtual void closeHierarchyEditor() = 0;

    // Dance Hall Display.
    virtual void refreshDanceHallDisplay() = 0;
    virtual void restartDisplayIdleTimer() = 0;
    virtual void toggleDisplayCountryPresentation() = 0;

    // Notices: the pop-up notice window (6 seconds) and the main window's Notice frame with its
    // 6-second timer when the main window is enabled.
    virtual void showPopupNotice(const QString& text) = 0;
    virtual void showNoticeFrame(const QString& text) = 0;

    // Player snippets: a short play of a dance while nothing else plays.
    virtual bool playerIsPlaying() const = 0;
    virtual void playSnippet(const DanceRecord& dance) = 0;
    // Stops the snippet, gives the player back the dance loaded before and resets the
    // "Now playing" area.
    virtual void endSnippet() = 0;

    // The dance editor in its update mode for one dance: an open editor closes first, and the
    // editor's background becomes red 255, green 192, blue 192.
    virtual void openDanceEditor(const DanceEditorRequest& request) = 0;
};
