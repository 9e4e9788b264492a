#pragma once

#include "playlist/playlistautoplay.h"
#include "queue/programqueuecommands.h"

#include <QObject>
#include <QString>
#include <memory>

class AppSelectorActions;
class DanceDatabase;
class DatabasePlaylistDances;
class EditedPlaylist;
class HoverStrip;
class MainWindow;
class NoticeFrame;
class PlayedEarlierModel;
class PlaylistEditorFrame;
class PlaylistEditorModel;
class ProgramQueue;
class Prompter;
class QueueEntryDances;
class Clock;
class Sequencer;
class QWidget;
struct Settings;

// The playlist editor: the playlist being edited, the "Create a Playlist" frame over the
// Holder, its menu entry, and what the editor reaches of the rest of the program (the queue
// and the player for Autoplay, the Selector's appends, the queue's Delete, Escape and trash).
// Built once the sequencer exists.
class PlaylistWiring : public QObject, public PlaylistEditorLink, public AutoplayTarget {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        ProgramQueue& queue;
        QueueEntryDances& queueDances;
        ProgramQueueCommands& queueCommands;
        AppSelectorActions& selectorActions;
        PlayedEarlierModel& played;
        Sequencer& sequencer;
        HoverStrip& hover;
        MainWindow& mainWindow;
        // The frame lies over this widget while it is open.
        QWidget* holderArea;
        Prompter& prompter;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
    };

    explicit PlaylistWiring(Parts parts);
    ~PlaylistWiring() override;

    EditedPlaylist& playlist() { return *playlist_; }
    PlaylistEditorModel& editor() { return *editor_; }
    PlaylistEditorFrame& frame() { return *frame_; }
    // The menu entry "PlayList Editor" (Ctrl+L): opens the frame, or quits it when open.
    void toggleEditor();

    bool hasUnsavedEdits() const;
    void showEditor();
    // The pause between dances changed: the total time follows.
    void pauseTimeChanged();

    // PlaylistEditorLink
    bool isOpen() const override;
    void deleteMarked() override;
    void unmarkAll() override;
    // Playlist rows are dragged with their entry's position in the playlist.
    void removeRow(int entry) override;

    // AutoplayTarget
    bool queueIsEmpty() const override;
    bool playedListStarting() const override;
    void replaceQueue(const QList<QueueEntry>& entries) override;
    void showNotice(const QString& text) override;
    void play() override;

private:
    void placeFrame(bool open);
    void autoplay();
    void updateTimes();

    Parts p_;
    std::unique_ptr<DatabasePlaylistDances> dances_;
    std::unique_ptr<EditedPlaylist> playlist_;
    std::unique_ptr<PlaylistEditorModel> editor_;
    std::unique_ptr<PlaylistAutoplay> autoplay_;
    std::unique_ptr<PlaylistEditorFrame> frame_;
};
