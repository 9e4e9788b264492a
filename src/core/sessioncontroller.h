#pragma once

#include "core/choosermodel.h"
#include "core/settings.h"

#include <QString>
#include <optional>

class Clock;
class DanceDatabase;
class NoticeBoard;
class Prompter;
class SessionHost;
class SettingsFile;
class SingleInstance;

// Brings a run up and down: the start-up sequence, the chooser of Programmer and database,
// opening a database, the changes of Programmer and database from the menu, the exit questions
// and the shutdown. The windows are reached through SessionHost.
class SessionController {
public:
    enum class StartUpResult {
        ChooserShown,        // waiting for the Programmer (and database)
        RunRestored,         // a crashed run was rebuilt; the main window is up
        NoSettings,          // unusable settings: main window without Programmer or database
        AlreadyRunning,      // another copy holds the program folder; end without shutdown work
        AudioLibraryMissing, // the audio modules are missing; end without shutdown work
        LibraryRejected,     // the player refused the audio library; the main window closes
        DatabaseTooBig,      // the restored run's database holds too many dances; shut down
    };

    SessionController(Settings& settings, SettingsFile& settingsFile, DanceDatabase& database,
                      SingleInstance& instance, Prompter& prompter, NoticeBoard& notice,
                      SessionHost& host);

    StartUpResult StartUp();

    // The chooser's buttons and close box.
    void programmerButton(int index);
    void databaseButton(DatabaseIndex db);
    void chooserClosed();

    // False when the database could not be held and the program has been shut down; the
    // caller then does nothing more.
    bool OpenDatabase(DatabaseIndex db);
    // OpenDatabase steps 4 to 12: load and dress the main window, without the chooser. The open
    // database is saved first, so the reload keeps tonight's changes.
    bool reopenDatabase(DatabaseIndex db);
    void ChangeProgrammer();
    void ChangeDatabase();
    // The "&Exit" button; false when the user stayed.
    bool ConfirmExit();
    // The main window's close box; false cancels the close.
    bool mainWindowCloseRequested();
    void ShutDown();
    // Ends the program with the recovery files left in place, so that the next start restores
    // the evening (after a device failure the user chose to end on).
    void shutDownKeepingRecoveryFiles();
    // The Programmer of a crashed run, as its journal names it.
    void setCurrentProgrammer(const QString& name) { currentProgrammer_ = name; }

    // The first-run Setup screen save shows the chooser again with the new names.
    void showChooserAfterFirstSave();

    const ChooserModel& chooser() const { return chooser_; }
    const QString& currentProgrammer() const { return currentProgrammer_; }
    bool databaseOpen() const { return databaseOpen_; }
    // A crashed run is being rebuilt from its journal: what it replays plays silently and
    // rewrites no recovery files.
    bool restoringRun() const { return restoringRun_; }
    // The shutdown has begun; a second request to end is answered at once.
    bool closing() const { return closing_; }
    // The chooser is up for a change of database from the menu.
    bool changingDatabase() const { return changingDatabase_; }
    // Whether the Programmer changed to the other database in this run (not a reopening of the
    // same one, nor the first run's opening of both).
    bool databaseSwitched() const { return databaseSwitched_; }
    QString caption() const;

private:
    bool loadSettingsWithRecovery();
    void applyNicknamesToChooser();
    void setCaption();
    void saveOpenDatabase();
    bool openDatabaseBody(DatabaseIndex db);
    void checkFolderWritable();
    void removeRecoveryFiles();

    Settings& settings_;
    SettingsFile& settingsFile_;
    DanceDatabase& database_;
    SingleInstance& instance_;
    Prompter& prompter_;
    NoticeBoard& notice_;
    SessionHost& host_;
    ChooserModel chooser_;
    std::optional<DatabaseIndex> identity_;
    QString currentProgrammer_;
    // No database was named at start-up: the chooser waits for a database button.
    bool databaseChosenByDefault_ = false;
    bool changingDatabase_ = false;
    bool changingProgrammer_ = false;
    bool restoringRun_ = false;
    bool keepRecoveryFiles_ = false;
    bool closing_ = false;
    // The player refused the audio library: the settings are not merged at exit.
    bool libraryVersionRejected_ = false;
    bool databaseOpen_ = false;
    bool databaseOpenedBefore_ = false;
    bool databaseSwitched_ = false;
    bool reverbNoticeShown_ = false;
    bool mainWindowVisible_ = false;
};
