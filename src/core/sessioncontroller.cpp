/*
 * Drives a run from start to end. StartUp checks the single instance, the audio library, the
 * folder and the settings, then either rebuilds a crashed run from the journal or shows the
 * chooser. The chooser's buttons lead to OpenDatabase, which saves the open database, loads the
 * new one and dresses the main window through openDatabaseBody. The menu changes of Programmer and
 * database reuse the chooser, steered by the changingProgrammer_ and changingDatabase_ flags. The
 * exit paths end in ShutDown, whose closing_ flag answers any later request at once.
 */
#include "core/sessioncontroller.h"

#include "core/dancedatabase.h"
#include "core/noticeboard.h"
#include "core/programfolder.h"
#include "core/prompter.h"
#include "core/sessionhost.h"
#include "core/settingsfile.h"
#include "core/singleinstance.h"
#include "core/windowcaption.h"

#include <QDir>
#include <QFile>

namespace {

// A nickname of a single blank counts as unset, the same as an empty one.
bool blankNickname(const QString& n) {
    return n.isEmpty() || n == QLatin1String(" ");
}

const QString kThinking = QStringLiteral("... Thinking ... thinking ...");
const QString kSureToExit = QStringLiteral("Are you sure you want to exit?");
const QString kSureToExitTitle = QStringLiteral("Exit?");

} // namespace

SessionController::SessionController(Settings& settings, SettingsFile& settingsFile,
                                     DanceDatabase& database, SingleInstance& instance,
                                     Prompter& prompter, NoticeBoard& notice, SessionHost& host)
    : settings_(settings), settingsFile_(settingsFile), database_(database), instance_(instance),
      prompter_(prompter), notice_(notice), host_(host) {}

QString SessionController::caption() const {
    // The plain caption is used only while there is neither a Programmer nor an open database.
    // Otherwise the caption carries the nickname of database_.identity() whether or not it is
    // open.
    if (currentProgrammer_.isEmpty() && !databaseOpen_)
        return WindowCaption::plain();
    return WindowCaption::forProgrammer(
        currentProgrammer_, settings_.databaseNicknames[database_.identity()], databaseOpen_);
}

void SessionController::setCaption() {
    host_.setCaption(caption());
}

SessionController::StartUpResult SessionController::StartUp() {
    host_.showStartupWindow(true);

    // The instance is taken before anything reads or writes the folder's files, so a second copy
    // ends without touching them.
    if (!instance_.acquire()) {
        host_.showStartupWindow(false);
        prompter_.inform(SingleInstance::alreadyRunningMessage());
        return StartUpResult::AlreadyRunning;
    }

    // Without an earlier choice, Database1 is assumed, but it is marked as a default so that
    // programmerButton waits for a database button instead of opening it.
    if (!identity_) {
        identity_ = Database1;
        databaseChosenByDefault_ = true;
    }

    const QStringList missing = host_.audioLibraryProblems();
    if (!missing.isEmpty()) {
        host_.showStartupWindow(false);
        // The problem texts are joined with no separator between them.
        prompter_.inform(missing.join(QString()) +
                         QStringLiteral("Make sure you have bass* files from original distribution "
                                        "in Player's main directory.") +
                         QStringLiteral("\n\n") +
                         QStringLiteral("THEN run LibSwitch (v2.4 option) and restart"));
        return StartUpResult::AudioLibraryMissing;
    }

    checkFolderWritable();
    host_.prepareMainWindow();

    // The flag set here later keeps ShutDown from merging the settings.
    if (!host_.initialisePlayer()) {
        libraryVersionRejected_ = true;
        host_.showStartupWindow(false);
        return StartUpResult::LibraryRejected;
    }

    if (!loadSettingsWithRecovery()) {
        // Start-up ends here: the main window without Programmer or database, until the Setup
        // screen is saved.
        host_.showStartupWindow(false);
        host_.setChangeDatabaseEnabled(false);
        host_.prepareSetupScreen();
        host_.showMainWindow(true);
        mainWindowVisible_ = true;
        setCaption();
        host_.refreshDisplay();
        return StartUpResult::NoSettings;
    }

    host_.applyStartupSettings();
    // Still a default: databaseChosenByDefault_ stays set, so the chooser waits for a button.
    if (blankNickname(settings_.databaseNicknames[Database1]))
        identity_ = Database2;

    applyNicknamesToChooser();
    host_.prepareSetupScreen();

    const std::optional<RestoredRun> restored = host_.restoreFromJournal();
    host_.showStartupWindow(false);

    StartUpResult result = StartUpResult::ChooserShown;
    // A journal without a Programmer name is treated like no journal, and the chooser is shown.
    if (restored && !restored->programmer.isEmpty()) {
        restoringRun_ = true;
        currentProgrammer_ = restored->programmer;
        identity_ = restored->database;
        databaseChosenByDefault_ = false;
        host_.showMainWindow(true);
        mainWindowVisible_ = true;
        setCaption();
        host_.setPauseSeconds(settings_.pauseSecondsValue(restored->database));
        // openDatabaseBody is used directly: there is no previous database to save and no chooser
        // to hide. On failure ShutDown has already run.
        if (!openDatabaseBody(restored->database)) {
            restoringRun_ = false;
            return StartUpResult::DatabaseTooBig;
        }
        notice_.smallMsgBoxOn(kThinking, false);
        host_.refreshSelector();
        host_.addPlayedLine(QStringLiteral("Programmer: ") + currentProgrammer_);
        host_.replayJournal();
        host_.restoreQueueAndDisplay();
        restoringRun_ = false;
        notice_.smallMsgBoxOff();
        result = StartUpResult::RunRestored;
    } else {
        host_.showChooser(true);
        host_.showMainWindow(false);
    }

    // Only the two normal outcomes reach this. The early returns skip it.
    host_.applyCommonEnd();
    return result;
}

bool SessionController::loadSettingsWithRecovery() {
    for (;;) {
        // Only Unusable gives false. A missing file counts as success, and a recovery from the
        // backup repeats the whole load.
        switch (settingsFile_.LoadSettings(settings_)) {
        case SettingsLoadStatus::Loaded:
            return true;
        case SettingsLoadStatus::NoSettingsFile:
            // The first run: the chooser leads to the Setup screen.
            return true;
        case SettingsLoadStatus::RecoveredFromBackup:
            continue; // the whole load again, from the restored file
        case SettingsLoadStatus::Unusable:
            return false;
        }
    }
}

void SessionController::applyNicknamesToChooser() {
    chooser_.prepareForProgrammer(settings_.programmerNames, settings_.databaseNicknames[Database1],
                                  settings_.databaseNicknames[Database2]);
    host_.chooserChanged();
}

void SessionController::programmerButton(int index) {
    // Presses outside the button range or on a hidden button are ignored.
    if (index < 0 || index >= ChooserModel::kProgrammerCount ||
        !chooser_.programmers[index].visible)
        return;
    currentProgrammer_ = ChooserModel::nameFromCaption(chooser_.programmers[index].caption);
    chooser_.programmerChosen();
    setCaption();

    const QString programmerLine = QStringLiteral("Programmer: ") + currentProgrammer_;
    // A change of Programmer from the menu keeps the open database and only logs the new name in
    // the played list and the journal.
    if (changingProgrammer_) {
        changingProgrammer_ = false;
        chooser_.hideDatabaseButtons();
        host_.chooserChanged();
        host_.addPlayedLine(programmerLine);
        host_.appendJournalLine(programmerLine);
        host_.showChooser(false);
        host_.showMainWindow(true);
        mainWindowVisible_ = true;
        return;
    }

    host_.addPlayedLine(programmerLine);
    chooser_.askForDatabase();
    host_.chooserChanged();

    const bool blank1 = blankNickname(settings_.databaseNicknames[Database1]);
    const bool blank2 = blankNickname(settings_.databaseNicknames[Database2]);
    // With exactly one named database, that one opens without a question. For example, a blank
    // Database1 nickname opens Database2.
    if (blank1 && blank2) {
        host_.setChangeDatabaseEnabled(false);
        identity_.reset();
        // No database button has a name to press: nothing to wait for.
        databaseChosenByDefault_ = false;
    } else if (blank1 || blank2) {
        host_.setChangeDatabaseEnabled(false);
        OpenDatabase(blank1 ? Database2 : Database1);
        return;
    }

    // Clearing the flag lets the database button's OpenDatabase run alone, without this method
    // opening anything.
    if (databaseChosenByDefault_) {
        databaseChosenByDefault_ = false;
        return; // wait for a database button
    }

    if (identity_) {
        OpenDatabase(*identity_);
        return;
    }
    // No nickname at all: the first run. Open both (empty) databases and lead the user to the
    // Setup screen, whose save asks for a nickname.
    if (OpenDatabase(Database2) && OpenDatabase(Database1))
        host_.showSetupScreenForSave();
}

void SessionController::databaseButton(DatabaseIndex db) {
    OpenDatabase(db);
}

bool SessionController::OpenDatabase(DatabaseIndex db) {
    // Only the Programmer's own change to the other database counts as a switch.
    const bool switching = changingDatabase_ && databaseOpen_ && database_.identity() != db;
    // The database that is open is written before the identity moves, so its records land in its
    // own files.
    saveOpenDatabase();
    identity_ = db;
    database_.setIdentity(db);
    settings_.openDatabase = db;
    databaseOpen_ = true;
    setCaption();
    host_.showChooser(false);
    host_.showMainWindow(true);
    mainWindowVisible_ = true;

    host_.setPauseSeconds(settings_.pauseSecondsValue(db));
    // This is read before openDatabaseBody sets it, so superClear runs on the second and later
    // openings only.
    const bool openedBefore = databaseOpenedBefore_;
    if (!openDatabaseBody(db))
        return false;
    databaseSwitched_ = databaseSwitched_ || switching;

    if (openedBefore)
        host_.superClear();

    // The silent Setup save happens only for a change of database from the menu, and only after a
    // successful load.
    if (changingDatabase_) {
        host_.saveSetupSilently();
        changingDatabase_ = false;
    }

    // This notice is shown at most once per run.
    if (!reverbNoticeShown_ && host_.reverbOn()) {
        reverbNoticeShown_ = true;
        notice_.smallMsgBoxOn(
            QStringLiteral("FYI only:  Reverb is on.") + QStringLiteral("\n\n") +
                QStringLiteral("- If you don't want that, bring up Tone Control") +
                QStringLiteral("\n") +
                QStringLiteral(" (Main menu/Utilities) and alter *first* tone preset"),
            true);
    }
    return true;
}

bool SessionController::reopenDatabase(DatabaseIndex db) {
    saveOpenDatabase();
    return openDatabaseBody(db);
}

void SessionController::saveOpenDatabase() {
    // Tonight's dates, tempos and volumes live in the records only; a load replaces them.
    if (databaseOpen_)
        database_.SaveDatabase(false);
}

bool SessionController::openDatabaseBody(DatabaseIndex db) {
    database_.setIdentity(db);
    settings_.openDatabase = db;
    databaseOpen_ = true;
    // After MustExit, the recovery files are kept for the next start, and false tells every caller
    // to stop.
    if (database_.LoadDatabase(false) == LoadResult::MustExit) {
        // The user has been told that the program ends: nothing of the sequence that opened
        // the database may go on.
        keepRecoveryFiles_ = true;
        ShutDown();
        return false;
    }
    databaseOpenedBefore_ = true;
    host_.applyDatabaseSettings();
    host_.refreshSelector();
    host_.refreshDisplay();
    host_.showDisplayIfOn();
    return true;
}

void SessionController::checkFolderWritable() {
    const QString folder = database_.programFolder();
    // Only informs: start-up goes on even in a folder that cannot be written.
    if (ProgramFolder::isWritable(folder))
        return;
    prompter_.inform(ProgramFolder::notWritableMessage(QDir::toNativeSeparators(folder)));
}

void SessionController::ChangeProgrammer() {
    applyNicknamesToChooser();
    host_.showChooser(true);
    host_.showMainWindow(false);
    mainWindowVisible_ = false;
    changingProgrammer_ = true;
}

void SessionController::ChangeDatabase() {
    changingDatabase_ = true;
    // The name lists are emptied on both the window and the database before the chooser offers the
    // databases again.
    host_.clearNameLists();
    database_.clearNameLists();
    chooser_.prepareForChangeOfDatabase(settings_.databaseNicknames[Database1],
                                        settings_.databaseNicknames[Database2]);
    host_.chooserChanged();
    host_.setCaption(WindowCaption::forProgrammer(currentProgrammer_));
    const bool blank1 = blankNickname(settings_.databaseNicknames[Database1]);
    const bool blank2 = blankNickname(settings_.databaseNicknames[Database2]);
    // When exactly one database has a nickname, there is nothing to choose, so it opens at once.
    if (blank1 != blank2) {
        OpenDatabase(blank1 ? Database2 : Database1);
        return;
    }
    host_.showChooser(true);
    host_.showMainWindow(false);
    mainWindowVisible_ = false;
}

void SessionController::chooserClosed() {
    // Closing the chooser during a menu change reopens the current database. Both flags are
    // cleared first, so OpenDatabase counts no switch and makes no silent Setup save.
    if (changingProgrammer_ || changingDatabase_) {
        changingProgrammer_ = false;
        changingDatabase_ = false;
        host_.showMainWindow(true);
        mainWindowVisible_ = true;
        OpenDatabase(database_.identity());
        return;
    }
    // Once the main window is up, closing the chooser does nothing more.
    if (mainWindowVisible_)
        return;
    // Start-up: end at once, without shutdown work.
    if (settings_.doTradPopups && !prompter_.askYesNoTitled(kSureToExitTitle, kSureToExit, false)) {
        // Answering no keeps the run at the chooser.
        host_.showChooser(true);
        return;
    }
    instance_.release();
    host_.quit();
}

void SessionController::shutDownKeepingRecoveryFiles() {
    keepRecoveryFiles_ = true;
    ShutDown();
}

bool SessionController::ConfirmExit() {
    // A yes to the playlist question opens the editor and cancels the exit, before the general
    // exit question is asked.
    if (host_.playlistHasUnsavedEdits() &&
        prompter_.askYesNo(QStringLiteral("You have unsaved edits in a playlist.  Do you want an "
                                          "opportunity to save this playlist before exiting?"))) {
        host_.showPlaylistEditor();
        return false;
    }
    if (settings_.doTradPopups && !prompter_.askYesNoTitled(kSureToExitTitle, kSureToExit, false))
        return false;
    ShutDown();
    return true;
}

bool SessionController::mainWindowCloseRequested() {
    // With the shutdown under way, the close is accepted without a question.
    if (closing_)
        return true;
    return ConfirmExit();
}

void SessionController::ShutDown() {
    // closing_ guards against a second run of the steps. It is set only after the saves and the
    // log, just before the display closes.
    if (closing_)
        return;
    // Every step is tried, whatever the one before met.
    host_.stopPlayer();
    notice_.setBusy(true);
    if (databaseOpen_)
        database_.SaveDatabase(false);
    // Also when the recovery files are kept (the device-failure exit): the evening is logged
    // under today's date now, and the history marks the journal, so that the run restored from
    // it logs only what it plays itself.
    if (host_.anyDancePlayed())
        host_.writeProgramLog();
    if (!keepRecoveryFiles_)
        removeRecoveryFiles();
    closing_ = true;
    host_.closeDisplay();
    // The exit values are merged into the settings file unless the audio library was refused.
    if (!libraryVersionRejected_)
        settingsFile_.MergeSettingsAtExit(settings_, host_.exitValues(settings_));
    notice_.setBusy(false);
    host_.setCaption(WindowCaption::plain());
    instance_.release();
    host_.quit();
}

void SessionController::removeRecoveryFiles() {
    const QDir dir(database_.programFolder());
    // All four recovery files are removed. A file that is not there is simply skipped by
    // QFile::remove.
    for (const char* name : {"temp.txt", "queue.txt", "holder.txt", "mon2.txt"})
        QFile::remove(dir.filePath(QString::fromLatin1(name)));
}

void SessionController::showChooserAfterFirstSave() {
    applyNicknamesToChooser();
    // Changing databases from the menu is allowed again once the first save has given the
    // databases their names.
    host_.setChangeDatabaseEnabled(true);
    host_.showChooser(true);
}
