#pragma once

#include "maintenance/danceeditorhost.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class DanceDatabase;
class DanceEditorModel;
class DanceEditorWindow;
class DanceHallDisplay;
class Holder;
class MainWindow;
class NoticeFrame;
class Prompter;
class ProgramQueue;
class Clock;
class SelectorModel;
class Sequencer;
class SessionController;
class SettingsFile;
class accentedKeyboard;
class bassplayer;
struct Settings;

// The dance editor and adding dances: the editor's window and its menu entries, and what the
// editor asks of the lists, the player and the database. Built once the player exists.
class EditorWiring : public QObject, public DanceEditorHost {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        Settings& settings;
        SettingsFile& settingsFile;
        SessionController& session;
        SelectorModel& selector;
        ProgramQueue& queue;
        Holder& holder;
        bassplayer& player;
        Sequencer& sequencer;
        DanceHallDisplay& display;
        MainWindow& mainWindow;
        accentedKeyboard& accents;
        Prompter& prompter;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
    };

    explicit EditorWiring(Parts parts);
    ~EditorWiring() override;

    DanceEditorModel& model() { return *editor_; }
    DanceEditorWindow& window() { return *window_; }
    bool isOpen() const;
    // The editor works on the open database by index: it closes (saving what it changed) before
    // the database changes or the program ends. False when it stays open.
    bool closeFirst();
    void hideWindow();

    bool databaseSetUp() const override;
    QStringList visibleQueueEntries() const override;
    void removeQueueEntry(int row) override;
    void renameQueueEntries(const QString& oldName, const QString& newName) override;
    QStringList visibleHolderEntries() const override;
    void removeHolderEntry(int row) override;
    void placeImportedDance(DroppedFiles::Target target, int row, const QString& name) override;
    // Who places imported dances in the lists; the wiring of file drops sets it.
    using ImportPlacement = std::function<void(DroppedFiles::Target, int, const QString&)>;
    void setImportPlacement(ImportPlacement placement) { placement_ = std::move(placement); }
    bool playbackSequenceRunning() const override;
    bool danceWaitsInPlayer() const override;
    void startProgressTimer() override;
    int progressMarker() const override;
    void moveProgressMarker(int marker) override;
    void backupDatabase() override;
    void nameListsChanged() override;

private:
    Parts p_;
    ImportPlacement placement_;
    // The window goes before the model it shows.
    std::unique_ptr<DanceEditorModel> editor_;
    std::unique_ptr<DanceEditorWindow> window_;
};
