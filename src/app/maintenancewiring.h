#pragma once

#include "core/databaserestore.h"
#include "maintenance/databaserecheck.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class AddingReport;
class Clock;
class DanceEditorModel;
class DanceEditorWindow;
class MusicFileRename;
class RenameWindow;
class DanceDatabase;
class ExportWindow;
class FindDancesWindow;
class LostMusicSearch;
class MainWindow;
class NoticeFrame;
class ProgramQueue;
class Prompter;
class QTimer;
class RecheckWindow;
class SelectorModel;
class Sequencer;
class SessionController;
class SettingsFile;
class bassplayer;

// Taking care of the database: going back to the backup, the recheck, the lost-music search and
// the export, with their menu entries, and what they ask of the main window. Built with the
// player, which the recheck measures files with.
class MaintenanceWiring : public QObject, public DatabaseRestoreHost, public RecheckHost {
    Q_OBJECT
public:
    struct Parts {
        DanceDatabase& database;
        SettingsFile& settingsFile;
        SessionController& session;
        SelectorModel& selector;
        ProgramQueue& queue;
        bassplayer& player;
        Sequencer& sequencer;
        MainWindow& mainWindow;
        Prompter& prompter;
        NoticeFrame& notice;
        Clock& clock;
        QString programFolder;
        DanceEditorModel& editorModel;
        DanceEditorWindow& editorWindow;
        // The dance editor works on the records by index: it closes before they are replaced.
        std::function<bool()> closeEditorFirst;
    };

    explicit MaintenanceWiring(Parts parts);
    ~MaintenanceWiring() override;

    DatabaseRecheck& recheck() { return *recheck_; }
    RecheckWindow& recheckWindow() { return *recheckWindow_; }
    FindDancesWindow& findDancesWindow() { return *findDances_; }
    ExportWindow& exportWindow() { return *export_; }
    RenameWindow& renameWindow() { return *rename_; }
    // The program ends: a walk under way stops, leaving the database as it was.
    void hideWindows();

Q_SIGNALS:
    // A recheck's walk is over, whether it ran to its end or not.
    void recheckEnded();

public:
    // DatabaseRestoreHost
    QStringList visibleQueueEntries() const override;
    void removeQueueEntry(int row) override;
    void refreshSelector() override;
    void showQueueReport(const QString& text) override;
    // RecheckHost
    void showUpdatingDatabase(bool on) override;
    void showRecheckProgress(int done, int total) override;
    void endProgramKeepingRecoveryFiles() override;

private:
    void addMenuEntries();
    void restore(bool withSettings);
    void startRecheck();
    void takeRecheckSteps();
    // The editor's button: the rename window for the dance being edited, in the editor's place.
    void changeFileName();
    void makeChange();
    void backToEditor();

    Parts p_;
    std::unique_ptr<DatabaseRecheck> recheck_;
    std::unique_ptr<LostMusicSearch> lostMusic_;
    std::unique_ptr<RecheckWindow> recheckWindow_;
    std::unique_ptr<FindDancesWindow> findDances_;
    std::unique_ptr<ExportWindow> export_;
    std::unique_ptr<AddingReport> report_;
    std::unique_ptr<MusicFileRename> renamer_;
    std::unique_ptr<RenameWindow> rename_;
    QTimer* recheckTimer_;
    QString rememberedTitle_;
    QString rememberedInfo_;
};
