#pragma once

#include "selector/idleselectoractions.h"

#include <functional>

class Holder;
class NoticeFrame;
class PopupNotice;
class ProgramQueue;
class ProgramQueueCommands;
class QueueHeadings;
class TabularView;

// The Selector's hand-offs, answered by the parts of the program that exist: the Program queue,
// the Holder, the playlist being edited and the notices. The favourites view, the display, the
// player and the dance editor are reached through hooks the composition root sets, the tabular
// view and the hierarchy window through their wiring.
class AppSelectorActions : public IdleSelectorActions {
public:
    struct Hooks {
        std::function<void()> refreshDisplay;
        std::function<void()> restartDisplayIdle;
        std::function<void()> toggleDisplayCountries;
        std::function<bool()> playerIsPlaying;
        std::function<void(const DanceRecord&)> playSnippet;
        std::function<void()> endSnippet;
        std::function<void(const DanceEditorRequest&)> openDanceEditor;
    };

    // The playlist being edited; without hooks the editor answers as closed.
    struct PlaylistHooks {
        std::function<bool()> open;
        std::function<QStringList()> entries;
        std::function<void(const QString&, int)> append;
        std::function<void(int)> remove;
    };

    AppSelectorActions(ProgramQueue& queue, Holder& holder, ProgramQueueCommands& commands,
                       QueueHeadings& headings, NoticeFrame& notice, PopupNotice& popup);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // The favourites view: shown again in place of a refresh while it is on, left by clearing.
    void setFavouritesHooks(std::function<bool()> shownForRefresh, std::function<void()> leave) {
        favouritesShown_ = std::move(shownForRefresh);
        favouritesLeave_ = std::move(leave);
    }
    // The tabular view (null: none) and what closes the hierarchy window.
    void setTabularView(TabularView* view) { tabular_ = view; }
    void setHierarchyCloser(std::function<void()> close) { closeHierarchy_ = std::move(close); }
    void setPlaylistHooks(PlaylistHooks hooks) { playlist_ = std::move(hooks); }

    bool dropOnLastVisibleQueueSlot(const QString& displayName) override;
    bool appendShowMessageToQueue(const QString& entry) override;
    QStringList visibleQueueEntries() const override;
    void removeQueueEntry(int position, const QString& shownText) override;
    void removeHolderEntry(int position, const QString& shownText) override;
    void resetQueueHeadings() override;

    bool favouritesViewShown() override;
    void leaveFavouritesView() override;
    bool tabularViewShowing() const override;
    void tabularMatch(const QString& text) override;
    void tabularRefreshAndScroll(const QString& text) override;
    void tabularEnter(const QString& upperTail, bool topRowIfNone) override;
    void closeHierarchyEditor() override;
    bool playlistEditorOpen() const override;
    QStringList playlistEntries() const override;
    void appendToPlaylist(const QString& displayName, int colourCode) override;
    void removePlaylistEntry(int position) override;

    void refreshDanceHallDisplay() override;
    void restartDisplayIdleTimer() override;
    void toggleDisplayCountryPresentation() override;

    void showPopupNotice(const QString& text) override;
    void showNoticeFrame(const QString& text) override;

    bool playerIsPlaying() const override;
    void playSnippet(const DanceRecord& dance) override;
    void endSnippet() override;
    void openDanceEditor(const DanceEditorRequest& request) override;

private:
    ProgramQueue& queue_;
    Holder& holder_;
    ProgramQueueCommands& commands_;
    QueueHeadings& headings_;
    NoticeFrame& notice_;
    PopupNotice& popup_;
    Hooks hooks_;
    std::function<bool()> favouritesShown_;
    std::function<void()> favouritesLeave_;
    TabularView* tabular_ = nullptr;
    std::function<void()> closeHierarchy_;
    PlaylistHooks playlist_;
};
