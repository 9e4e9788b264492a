#pragma once

#include "core/sessionhost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ChooserWindow;
class Clock;
class DanceDatabase;
class DanceHallDisplay;
class HistoryRecorder;
class Holder;
class MainWindow;
class NoticeFrame;
class PlaybackWiring;
class PlaylistWiring;
class ProgramQueue;
class Prompter;
class QAction;
class QueueStateFiles;
class SelectorHistograms;
class SelectorModel;
class SessionController;
class SettingsFile;
class SetupScreenModel;
class SingleInstance;
class StartupWindow;
class bassplayer;
struct Settings;

// Bringing a run up and down: the session controller with the chooser of Programmer and
// database and the start-up window, and what the start-up and shutdown sequence asks of the
// rest of the program. Made before the pieces that keep a reference to the session; those
// pieces are handed in afterwards with attach(), before the sequence starts.
class SessionWiring : public QObject, public SessionHost {
    Q_OBJECT
public:
    // What exists before the session: the files, the history and the main window.
    struct Parts {
        Settings& settings;
        SettingsFile& settingsFile;
        DanceDatabase& database;
        HistoryRecorder& history;
        MainWindow& mainWindow;
        Prompter& prompter;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
        // Where the audio modules lie.
        QString audioFolder;
    };
    // The pieces built on the session, which the sequence dresses, refreshes and restores.
    struct Pieces {
        SelectorModel& selector;
        SelectorHistograms& histograms;
        QAction& duplicateWarning;
        ProgramQueue& queue;
        Holder& holder;
        QueueStateFiles& queueFiles;
        DanceHallDisplay& display;
        SetupScreenModel& setupModel;
    };
    // What the sequence asks of pieces that the root makes while it runs, or owns itself.
    struct Hooks {
        // Makes the player and what plays through it; false when the audio library was refused.
        std::function<bool()> makePlayer;
        // Null until makePlayer has succeeded.
        std::function<bassplayer*()> player;
        std::function<PlaybackWiring*()> playback;
        // Null until the player has been made.
        std::function<PlaylistWiring*()> playlist;
        // False while the dance editor stays open (its closing was cancelled).
        std::function<bool()> closeEditorFirst;
        // The settings that only the root's windows show: list colours, the first tone preset.
        std::function<void()> applyWindowSettings;
        // Right after the start-up settings were read (the wheel hook is decided there).
        std::function<void()> startupSettingsApplied;
        // Every window of the program except the main window, hidden at the end.
        std::function<void()> hideWindows;
    };

    explicit SessionWiring(Parts parts);
    ~SessionWiring() override;

    void attach(Pieces pieces, Hooks hooks);

    // Runs the start-up sequence; false when the program must end at once.
    bool start();
    bool finished() const { return finished_; }

    SessionController& session() { return *session_; }
    ChooserWindow& chooser() { return *chooserWindow_; }

    void showStartupWindow(bool show) override;
    void showMainWindow(bool show) override;
    void showChooser(bool show) override;
    void chooserChanged() override;
    void setCaption(const QString& caption) override;
    void setChangeDatabaseEnabled(bool enabled) override;
    void prepareMainWindow() override;
    void quit() override;
    std::optional<RestoredRun> restoreFromJournal() override;
    void replayJournal() override;
    void addPlayedLine(const QString& line) override;
    void appendJournalLine(const QString& line) override;
    bool anyDancePlayed() override;
    void writeProgramLog() override;
    void applyDatabaseSettings() override;
    void refreshSelector() override;
    void superClear() override;
    void clearNameLists() override;
    void restoreQueueAndDisplay() override;
    void applyCommonEnd() override;
    void applyStartupSettings() override;
    QStringList audioLibraryProblems() override;
    bool initialisePlayer() override;
    void stopPlayer() override;
    void prepareSetupScreen() override;
    void saveSetupSilently() override;
    void showSetupScreenForSave() override;
    bool reverbOn() override;
    void refreshDisplay() override;
    void showDisplayIfOn() override;
    void closeDisplay() override;
    ExitValues exitValues(const Settings& s) override;
    void setPauseSeconds(double seconds) override;
    bool playlistHasUnsavedEdits() override;
    void showPlaylistEditor() override;

Q_SIGNALS:
    void quitRequested();

private:
    const Pieces& pieces() const;

    Parts p_;
    std::optional<Pieces> pieces_;
    Hooks hooks_;
    // The controller outlives the windows that show its chooser and its start-up.
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<SessionController> session_;
    std::unique_ptr<ChooserWindow> chooserWindow_;
    std::unique_ptr<StartupWindow> startupWindow_;
    int databaseOpens_ = 0;
    bool finished_ = false;
    // A problem met while shutting down, told once everything has been dealt with.
    QString shutdownMessage_;
};
