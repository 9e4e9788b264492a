#pragma once

#include "selector/idleselectoractions.h"

#include <functional>

class Holder;
class NoticeFrame;
class PopupNotice;
class ProgramQueue;
class ProgramQueueCommands;
class QueueHeadings;

// The Selector's hand-offs, answered by the parts of the program that exist: the Program queue,
// the Holder, the playlist being edited and the notices. Features not built into this program (the
// tabular view, favourites, the hierarchy editor) answer as closed; the display, the player and
// the dance editor are reached through hooks the composition root sets.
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
    void setPlaylistHooks(PlaylistHooks hooks) { playlist_ = std::move(hooks); }

    bool dropOnLastVisibleQueueSlot(const QString& displayName) override;
    bool appendShowMessageToQueue(const QString& entry) override;
    QStringList visibleQueueEntries() const override;
    void removeQueueEntry(int position, const QString& shownText) override;
    void removeHolderEntry(int position, const QString& shownText) override;
    void resetQueueHeadings() override;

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
    PlaylistHooks playlist_;
};
