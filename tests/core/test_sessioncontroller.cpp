/*
 * Drives SessionController through start-up, the choice of Programmer and database, database
 * changes and reloads, exit and shutdown in a temporary folder. A RecordingHost stands for the
 * windows and counts or stores the requests these tests look at. Each test first writes the
 * settings and database files it needs, builds a Session, then calls StartUp and the button
 * handlers in the order a user would press them. Results are read from the host's fields, from the
 * ScriptedPrompter's recorded messages and from the files left on disk. playTonight and
 * expectPlayedTonight mark and check the fields an evening changes, so a test can prove a reload
 * saved them before reading again.
 */
#include "core/dancedatabase.h"
#include "core/dancerecordformat.h"
#include "core/programfolder.h"
#include "core/sessioncontroller.h"
#include "core/sessionhost.h"
#include "core/settingsfile.h"
#include "core/singleinstance.h"
#include "core/textlines.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <gtest/gtest.h>

namespace {

// Records what the sequence asks of the windows.
class RecordingHost : public SessionHost {
public:
    // Each recording override stores its argument or bumps a counter, so a test reads afterwards
    // what the controller asked for and how often.
    void showMainWindow(bool v) override { mainVisible = v; }
    void showChooser(bool v) override { chooserVisible = v; }
    void setCaption(const QString& c) override { caption = c; }
    void setChangeDatabaseEnabled(bool e) override { changeDatabaseEnabled = e; }
    // A non-empty list ends start-up with AudioLibraryMissing, and the empty default lets it go
    // on.
    QStringList audioLibraryProblems() override { return audioProblems; }
    // A value here sends StartUp down the restore path with that Programmer and database, while
    // the nullopt default leads to the chooser.
    std::optional<RestoredRun> restoreFromJournal() override { return restored; }
    void replayJournal() override { ++replays; }
    void addPlayedLine(const QString& l) override { played.append(l); }
    void appendJournalLine(const QString& l) override { journal.append(l); }
    void showSetupScreenForSave() override { ++setupShown; }
    void saveSetupSilently() override { ++silentSaves; }
    void superClear() override { ++superClears; }
    void restoreQueueAndDisplay() override { ++queueRestores; }
    void applyCommonEnd() override { ++commonEnds; }
    void quit() override { ++quits; }
    // Set by a test before shutdown, so there is a played dance to log.
    bool anyDancePlayed() override { return dancePlayed; }
    void writeProgramLog() override { ++logsWritten; }
    // The rest of the program, which these tests leave alone.
    void showStartupWindow(bool) override {}
    void chooserChanged() override {}
    void prepareMainWindow() override {}
    // Returns true, so no test meets a player that failed to start.
    bool initialisePlayer() override { return true; }
    void applyStartupSettings() override {}
    void prepareSetupScreen() override {}
    void setPauseSeconds(double) override {}
    void applyDatabaseSettings() override {}
    void refreshSelector() override {}
    void refreshDisplay() override {}
    void showDisplayIfOn() override {}
    void clearNameLists() override {}
    bool reverbOn() override { return false; }
    bool playlistHasUnsavedEdits() override { return false; }
    void showPlaylistEditor() override {}
    void stopPlayer() override {}
    void closeDisplay() override {}
    // Reads the exit values straight from the loaded settings.
    ExitValues exitValues(const Settings& s) override { return ExitValues::from(s); }

    bool mainVisible = false;
    bool chooserVisible = false;
    // Starts true, so a false afterwards shows the controller switched it off rather than never
    // touching it.
    bool changeDatabaseEnabled = true;
    bool dancePlayed = false;
    QString caption;
    QStringList audioProblems;
    std::optional<RestoredRun> restored;
    QStringList played;
    QStringList journal;
    // Counters start at zero, and the tests compare them with exact counts.
    int replays = 0, setupShown = 0, silentSaves = 0, superClears = 0, quits = 0, logsWritten = 0;
    int queueRestores = 0, commonEnds = 0;
};

// One record in file form, ending in CR LF. Written once, it makes the opened database hold one
// dance; repeated, it builds tooManyDances.
const QByteArray kDanceLine =
    "\"a.mp3\",\"/"
    "music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,\"\",\"Hasapiko\"\r\n";

// Members are built in declaration order, not initialiser order. So prompter, notice, clock, host
// and settings must stay above the members that take them by reference, and controller must stay
// last; destruction runs in reverse, controller first.
struct Session {
    explicit Session(const TempFolder& dir)
        : settingsFile(dir.path(), prompter, clock), database(dir.path(), prompter, notice, clock),
          instance(dir.path()),
          controller(settings, settingsFile, database, instance, prompter, notice, host) {}

    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    RecordingHost host;
    Settings settings;
    SettingsFile settingsFile;
    DanceDatabase database;
    // Takes the folder, so anything else holding the instance in the same folder makes this
    // Session a second copy.
    SingleInstance instance;
    SessionController controller;
};

// Writes a settings file the controller reads back as usable. nick1 and nick2 fill the two
// database slots, an empty one leaving its slot unused, and two Programmer names take the first
// two chooser buttons. The tests pair the first slot with dance_data_int.txt and the second with
// dance_data_isr.txt.
void writeSettings(const TempFolder& dir, const QString& nick1, const QString& nick2,
                   bool tradPopups = false,
                   const QString& fileName = QStringLiteral("dunmo_player.ini")) {
    Settings s;
    s.headerLine = QStringLiteral("Dunmo settings");
    s.databaseNicknames = {nick1, nick2};
    // An ampersand in the first name lets the tests check how captions and logs treat it.
    s.programmerNames[0] = QStringLiteral("Rock & Roll");
    s.programmerNames[1] = QStringLiteral("Mia");
    s.typeCaptions[0][0] = QStringLiteral("Line");
    s.pauseSeconds = {QStringLiteral("5"), QStringLiteral("7")};
    s.doTradPopups = tradPopups;
    s.screenSaverMode = QStringLiteral("OFF");
    // fileName lets a test write the backup copy instead of the main file.
    dir.write(fileName, TextLines::join(SettingsFormat::format(s, false)));
}

// What the program changes in a record during an evening: the dates a start records and the
// tempo and volume the Programmer saves.
void playTonight(DanceRecord& r) {
    // expectPlayedTonight checks these same four fields, so the two functions must change
    // together.
    r.lastPlayed = QDate(2026, 12, 13);
    r.lastTaught = QDate(2026, 12, 12);
    r.speedFactor = 1.25;
    r.volumeAdjust = -3;
}

// The first record of a database file as it stands on disk.
DanceRecord firstRecordOnDisk(const TempFolder& dir, const char* file) {
    // Records end with CR LF, so the bytes before the first '\r' are the first record. A failed
    // parse is reported with the file name.
    const QByteArray bytes = dir.read(QString::fromLatin1(file));
    DanceRecord r;
    EXPECT_TRUE(DanceRecordFormat::parse(QByteArrayView(bytes).first(bytes.indexOf('\r')), r))
        << file;
    return r;
}

void expectPlayedTonight(const DanceRecord& r) {
    EXPECT_EQ(r.lastPlayed, QDate(2026, 12, 13));
    EXPECT_EQ(r.lastTaught, QDate(2026, 12, 12));
    EXPECT_EQ(r.speedFactor, 1.25);
    EXPECT_EQ(r.volumeAdjust, -3);
}

// One record past kMaxRecords, the smallest file the database reports as too big.
QByteArray tooManyDances() {
    QByteArray bytes;
    for (int i = 0; i < DanceDatabase::kMaxRecords + 1; ++i)
        bytes += kDanceLine;
    return bytes;
}

} // namespace

TEST(SessionController, FirstRunWithoutSettingsLeadsThroughTheChooserToTheSetupScreen) {
    TempFolder dir;
    Session s(dir);
    // With no settings file, start-up still reaches the chooser, and it does so without a single
    // prompt.
    EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::ChooserShown);
    EXPECT_TRUE(s.host.chooserVisible);
    EXPECT_FALSE(s.host.mainVisible);
    EXPECT_TRUE(s.prompter.shown.isEmpty()) << s.prompter.shown.join("|").toStdString();
    // The first slot shows "Guest" when no names exist yet.
    EXPECT_EQ(s.controller.chooser().programmers[0].caption, QStringLiteral("Guest"));

    // On a first run the first Programmer button goes straight to the setup screen, with change of
    // database switched off.
    s.controller.programmerButton(0);
    EXPECT_EQ(s.controller.currentProgrammer(), QStringLiteral("Guest"));
    EXPECT_EQ(s.host.setupShown, 1);
    EXPECT_FALSE(s.host.changeDatabaseEnabled);
    EXPECT_TRUE(s.host.mainVisible);
    // Both empty databases were opened without a complaint about missing dances beyond the
    // one-time hint.
    EXPECT_EQ(s.host.played, QStringList{QStringLiteral("Programmer: Guest")});
}

TEST(SessionController, OneNicknameOpensThatDatabaseAtOnce) {
    TempFolder dir;
    // Only the second slot has a nickname, so the Programmer's button opens Database2 at once,
    // without database buttons.
    writeSettings(dir, QString(), QStringLiteral("Israeli"));
    dir.write("dance_data_isr.txt", kDanceLine);
    Session s(dir);
    ASSERT_EQ(s.controller.StartUp(), SessionController::StartUpResult::ChooserShown);
    s.controller.programmerButton(0);
    EXPECT_EQ(s.database.identity(), Database2);
    EXPECT_EQ(s.database.count(), 1);
    // With a single nickname the change-of-database entry stays off.
    EXPECT_FALSE(s.host.changeDatabaseEnabled);
    EXPECT_TRUE(s.host.mainVisible);
    EXPECT_FALSE(s.host.chooserVisible);
    // "Rock & Roll" shows with a visible ampersand and is logged as it is written.
    EXPECT_EQ(s.controller.chooser().programmers[0].caption, QStringLiteral("Rock && Roll"));
    // Qt reads a single & in a caption as a shortcut marker, which the doubled ampersand in the
    // chooser avoids, while the played line keeps the name as written.
    EXPECT_EQ(s.host.played.last(), QStringLiteral("Programmer: Rock & Roll"));
    // The caption ends with the nickname, not the file name.
    EXPECT_TRUE(s.host.caption.endsWith(QStringLiteral("Database is: Israeli")));
}

TEST(SessionController, TwoNicknamesWaitForADatabaseButton) {
    TempFolder dir;
    writeSettings(dir, QStringLiteral("International"), QStringLiteral("Israeli"));
    dir.write("dance_data_int.txt", kDanceLine);
    Session s(dir);
    s.controller.StartUp();
    // Button 1 is the second Programmer. With two nicknames the chooser stays up with both
    // database buttons, and no database opens until one is pressed.
    s.controller.programmerButton(1);
    EXPECT_TRUE(s.host.chooserVisible);
    EXPECT_TRUE(s.controller.chooser().databases[0].visible);
    EXPECT_TRUE(s.controller.chooser().databases[1].visible);
    EXPECT_FALSE(s.controller.databaseOpen());
    EXPECT_EQ(s.controller.chooser().heading, QStringLiteral("Please choose a database to open:"));

    s.controller.databaseButton(Database1);
    EXPECT_TRUE(s.controller.databaseOpen());
    EXPECT_EQ(s.database.count(), 1);
    EXPECT_TRUE(s.host.mainVisible);
    // Opening the session's first database runs no superClear.
    EXPECT_EQ(s.host.superClears, 0);

    // A change of Programmer keeps the database open and logs the new name.
    s.controller.ChangeProgrammer();
    // ChangeProgrammer hides the main window while the chooser is up, and the database stays
    // loaded through it.
    EXPECT_FALSE(s.host.mainVisible);
    s.controller.programmerButton(0);
    EXPECT_TRUE(s.host.mainVisible);
    EXPECT_EQ(s.host.played.last(), QStringLiteral("Programmer: Rock & Roll"));
    // The new name reaches both the played list and the journal.
    EXPECT_EQ(s.host.journal.last(), QStringLiteral("Programmer: Rock & Roll"));
    EXPECT_EQ(s.database.count(), 1);

    // Closing the chooser during a change of database opens the current database again.
    s.controller.ChangeDatabase();
    EXPECT_TRUE(s.host.chooserVisible);
    s.controller.chooserClosed();
    EXPECT_TRUE(s.host.mainVisible);
    EXPECT_EQ(s.database.identity(), Database1);
    // The cancelled change leaves no pending change of database behind.
    EXPECT_FALSE(s.controller.changingDatabase());

    // A real change of database saves the settings silently and clears the Selector.
    s.controller.ChangeDatabase();
    s.controller.databaseButton(Database2);
    EXPECT_EQ(s.database.identity(), Database2);
    // One switch gives exactly one silent save. superClear may run more than once, so only a lower
    // bound is checked.
    EXPECT_EQ(s.host.silentSaves, 1);
    EXPECT_GE(s.host.superClears, 1);
}

TEST(SessionController, BadSettingsWithBackupStartsOverFromTheBackup) {
    TempFolder dir;
    // A single line is no usable settings file.
    dir.write("dunmo_player.ini", "only one line\r\n");
    writeSettings(dir, QStringLiteral("International"), QString(), false,
                  QStringLiteral("dunmo_player_bu.ini"));
    Session s(dir);
    EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::ChooserShown);
    EXPECT_TRUE(
        s.prompter.saw(QStringLiteral("Ini file was unusable.  Starting over with backup copy")));
    // The unusable file is kept aside under the _bad name.
    EXPECT_TRUE(dir.exists("dunmo_player_bad.ini"));
    // The settings in memory come from the backup, whose only nickname sits in the first slot.
    EXPECT_EQ(s.settings.databaseNicknames[Database1], QStringLiteral("International"));
}

TEST(SessionController, BadSettingsWithoutBackupShowsTheMainWindowWithoutProgrammer) {
    TempFolder dir;
    dir.write("dunmo_player.ini", "only one line\r\n");
    Session s(dir);
    // Without a backup there are no settings. The main window shows with no Programmer, no open
    // database and change of database off.
    EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::NoSettings);
    EXPECT_TRUE(s.prompter.saw(QStringLiteral("Cannot find dunmo_player.ini file.")));
    EXPECT_TRUE(s.host.mainVisible);
    EXPECT_FALSE(s.host.chooserVisible);
    EXPECT_FALSE(s.host.changeDatabaseEnabled);
    EXPECT_TRUE(s.controller.currentProgrammer().isEmpty());
    EXPECT_FALSE(s.controller.databaseOpen());
}

TEST(SessionController, SecondCopyAndMissingAudioModulesEndTheStart) {
    TempFolder dir;
    // Holding the instance in this folder makes the Session below a second copy.
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.acquire());
    {
        // This Session lives only inside the block, so its own instance is gone before the lock is
        // released and the next Session tries again.
        Session s(dir);
        EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::AlreadyRunning);
        EXPECT_TRUE(s.prompter.shown.first().startsWith(QStringLiteral("Already running ... ")));
        EXPECT_FALSE(s.host.mainVisible);
    }
    first.release();
    Session s(dir);
    // Any audio problem ends start-up. The first prompt is the problem text followed by fixed
    // advice.
    s.host.audioProblems = {QStringLiteral("BASS.DLL not found\n")};
    EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::AudioLibraryMissing);
    EXPECT_EQ(s.prompter.shown.first(),
              QStringLiteral(
                  "BASS.DLL not found\nMake sure you have bass* files from original distribution "
                  "in Player's main directory.\n\nTHEN run LibSwitch (v2.4 option) and restart"));
}

TEST(SessionController, ExitAsksOnlyWithTraditionalPopups) {
    struct Case {
        bool tradPopups;
        bool answer;
        bool exits;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        TempFolder dir;
        writeSettings(dir, QStringLiteral("International"), QString(), c.tradPopups);
        Session s(dir);
        s.controller.StartUp();
        s.controller.programmerButton(1);
        // Clears what start-up showed, so the checks below see only the exit question.
        s.prompter.shown.clear();
        s.prompter.answer(c.answer);
        EXPECT_EQ(s.controller.ConfirmExit(), c.exits);
        EXPECT_EQ(s.host.quits, c.exits ? 1 : 0);
        EXPECT_EQ(s.prompter.saw(QStringLiteral("Are you sure you want to exit?")), c.tradPopups);
        if (c.tradPopups) {
            EXPECT_EQ(s.prompter.titles.last(), QStringLiteral("Exit?"));
        }
    }
}

TEST(SessionController, ShutdownRemovesRecoveryFilesUnlessKept) {
    for (bool keep : {false, true}) {
        TempFolder dir;
        writeSettings(dir, QStringLiteral("International"), QString());
        dir.write("dance_data_int.txt", kDanceLine);
        Session s(dir);
        s.controller.StartUp();
        s.controller.programmerButton(1);
        // Creates the four recovery files with any content; the test checks only whether they
        // remain.
        for (const char* f : {"temp.txt", "queue.txt", "holder.txt", "mon2.txt"})
            dir.write(f, "x\r\n");
        // A played dance and a changed record give shutdown something to log and to save.
        s.host.dancePlayed = true;
        playTonight(s.database[0]);
        if (keep)
            s.controller.shutDownKeepingRecoveryFiles();
        else
            s.controller.ShutDown();
        for (const char* f : {"temp.txt", "queue.txt", "holder.txt", "mon2.txt"})
            EXPECT_EQ(dir.exists(f), keep) << f;
        // A kept evening is logged at this exit too; the run that restores it logs only what it
        // plays itself.
        EXPECT_EQ(s.host.logsWritten, 1);
        // At shutdown the caption goes back to the bare program name.
        EXPECT_EQ(s.host.caption, QStringLiteral("DunmoPlayer"));
        // The database was saved with what the evening changed.
        expectPlayedTonight(firstRecordOnDisk(dir, "dance_data_int.txt"));
    }
}

TEST(SessionController, CrashedRunIsRebuiltWithoutAskingForAProgrammer) {
    TempFolder dir;
    writeSettings(dir, QStringLiteral("International"), QStringLiteral("Israeli"));
    dir.write("dance_data_isr.txt", kDanceLine);
    Session s(dir);
    // A journal naming a Programmer and a database lets start-up skip the chooser and open that
    // database at once.
    s.host.restored = RestoredRun{QStringLiteral("Mia"), Database2};
    EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::RunRestored);
    EXPECT_FALSE(s.host.chooserVisible);
    EXPECT_TRUE(s.host.mainVisible);
    EXPECT_EQ(s.controller.currentProgrammer(), QStringLiteral("Mia"));
    EXPECT_EQ(s.database.identity(), Database2);
    EXPECT_EQ(s.database.count(), 1);
    // The journal is replayed once, and restoringRun is false again by the time StartUp returns.
    EXPECT_EQ(s.host.replays, 1);
    EXPECT_FALSE(s.controller.restoringRun());
    // The restored Programmer is the first line played.
    EXPECT_EQ(s.host.played.first(), QStringLiteral("Programmer: Mia"));
}

// Every way of loading a database again during the evening saves the open one first.
TEST(SessionController, ReloadingADatabaseKeepsTonightsChanges) {
    struct Case {
        const char* path;
        // Captureless lambdas convert to this plain function pointer, and each one is a different
        // way of loading a database again.
        void (*reload)(SessionController&);
    } cases[] = {
        {"change of database",
         [](SessionController& c) {
             c.ChangeDatabase();
             c.databaseButton(Database2);
         }},
        {"chooser closed during a change of database",
         [](SessionController& c) {
             c.ChangeDatabase();
             c.chooserClosed();
         }},
        {"chooser closed during a change of Programmer",
         [](SessionController& c) {
             c.ChangeProgrammer();
             c.chooserClosed();
         }},
        {"Setup screen saved", [](SessionController& c) { c.reopenDatabase(Database1); }},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        writeSettings(dir, QStringLiteral("International"), QStringLiteral("Israeli"));
        dir.write("dance_data_int.txt", kDanceLine);
        Session s(dir);
        s.controller.StartUp();
        s.controller.programmerButton(1);
        // Database1 is opened and its one record changed in memory only, so only a save before the
        // reload puts the changes on disk.
        s.controller.databaseButton(Database1);
        ASSERT_EQ(s.database.count(), 1);
        playTonight(s.database[0]);

        c.reload(s.controller);

        SCOPED_TRACE(c.path);
        // Whatever the case, the file must hold the changes. When Database1 is still open
        // afterwards, the record read back into memory must hold them too.
        expectPlayedTonight(firstRecordOnDisk(dir, "dance_data_int.txt"));
        if (s.database.identity() == Database1) {
            ASSERT_EQ(s.database.count(), 1);
            expectPlayedTonight(s.database[0]);
        }
    }
}

// More dances than the program can hold end the program there: nothing of the start-up or the
// change of database runs after the shutdown.
TEST(SessionController, TooManyDancesEndTheSequenceThatOpenedTheDatabase) {
    {
        SCOPED_TRACE("restored run");
        TempFolder dir;
        writeSettings(dir, QStringLiteral("International"), QStringLiteral("Israeli"));
        dir.write("dance_data_int.txt", tooManyDances());
        dir.write("temp.txt", "x\r\n");
        Session s(dir);
        // The restore names Database1, whose file holds one record too many.
        s.host.restored = RestoredRun{QStringLiteral("Mia"), Database1};
        EXPECT_EQ(s.controller.StartUp(), SessionController::StartUpResult::DatabaseTooBig);
        EXPECT_EQ(s.host.quits, 1);
        // Nothing of the restore runs after the quit: no replay, no queue restore, no common end
        // and no played line, and the restore flag is cleared.
        EXPECT_EQ(s.host.replays, 0);
        EXPECT_EQ(s.host.queueRestores, 0);
        EXPECT_EQ(s.host.commonEnds, 0);
        EXPECT_FALSE(s.controller.restoringRun());
        EXPECT_TRUE(s.host.played.isEmpty());
        // temp.txt, one of the recovery files, is left in place.
        EXPECT_TRUE(dir.exists("temp.txt"));
        EXPECT_TRUE(s.prompter.saw(QStringLiteral("Program will end now")));
    }
    {
        SCOPED_TRACE("change of database");
        TempFolder dir;
        writeSettings(dir, QStringLiteral("International"), QStringLiteral("Israeli"));
        dir.write("dance_data_int.txt", kDanceLine);
        dir.write("dance_data_isr.txt", tooManyDances());
        Session s(dir);
        s.controller.StartUp();
        s.controller.programmerButton(1);
        s.controller.databaseButton(Database1);
        playTonight(s.database[0]);
        // The count is taken before the change, so the check below can show the failed switch
        // added no superClear.
        const int superClears = s.host.superClears;

        s.controller.ChangeDatabase();
        s.controller.databaseButton(Database2);
        EXPECT_EQ(s.host.quits, 1);
        EXPECT_EQ(s.host.superClears, superClears);
        EXPECT_EQ(s.host.silentSaves, 0);
        // The refused database does not count as a switch.
        EXPECT_FALSE(s.controller.databaseSwitched());
        // The evening's changes reached the file before the other database was read.
        expectPlayedTonight(firstRecordOnDisk(dir, "dance_data_int.txt"));
    }
}

TEST(SessionController, TheFirstChangeOfDatabaseAfterARestoreRunsSuperClear) {
    TempFolder dir;
    writeSettings(dir, QStringLiteral("International"), QStringLiteral("Israeli"));
    dir.write("dance_data_isr.txt", kDanceLine);
    Session s(dir);
    s.host.restored = RestoredRun{QStringLiteral("Mia"), Database2};
    // The restore itself runs no superClear; the first switch after it runs exactly one.
    ASSERT_EQ(s.controller.StartUp(), SessionController::StartUpResult::RunRestored);
    EXPECT_EQ(s.host.superClears, 0);
    s.controller.ChangeDatabase();
    s.controller.databaseButton(Database1);
    EXPECT_EQ(s.host.superClears, 1);
}

// "Not in this database" speaks of a switch of databases only after the Programmer made one.
TEST(SessionController, OnlyARealChangeOfDatabaseCountsAsASwitch) {
    struct Case {
        const char* what;
        QString nick1, nick2;
        void (*after)(SessionController&);
        bool switched;
    } cases[] = {
        {"opened once", "International", "Israeli", [](SessionController&) {}, false},
        {"first run opens both", "", "", [](SessionController&) {}, false},
        {"change of database cancelled", "International", "Israeli",
         [](SessionController& c) {
             c.ChangeDatabase();
             c.chooserClosed();
         },
         false},
        {"same database chosen again", "International", "Israeli",
         [](SessionController& c) {
             c.ChangeDatabase();
             c.databaseButton(Database1);
         },
         false},
        {"Setup screen saved", "International", "Israeli",
         [](SessionController& c) { c.reopenDatabase(Database1); }, false},
        {"changed to the other database", "International", "Israeli",
         [](SessionController& c) {
             c.ChangeDatabase();
             c.databaseButton(Database2);
         },
         true},
        {"changed and back", "International", "Israeli",
         [](SessionController& c) {
             c.ChangeDatabase();
             c.databaseButton(Database2);
             // Switching back does not undo the first switch: once made, it stays counted.
             c.ChangeDatabase();
             c.databaseButton(Database1);
         },
         true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // An empty first nickname writes no settings file. Start-up then takes the first-run path,
        // which opens both databases, and button 0 is the Guest slot.
        if (!c.nick1.isEmpty())
            writeSettings(dir, c.nick1, c.nick2);
        dir.write("dance_data_int.txt", kDanceLine);
        Session s(dir);
        s.controller.StartUp();
        s.controller.programmerButton(0);
        // With a settings file the database is chosen by button; on a first run it is already
        // open.
        if (!c.nick1.isEmpty())
            s.controller.databaseButton(Database1);
        ASSERT_TRUE(s.controller.databaseOpen()) << c.what;
        c.after(s.controller);
        EXPECT_EQ(s.controller.databaseSwitched(), c.switched) << c.what;
    }
}

// A folder where nothing can be saved is reported at start-up, not discovered at the exit.
TEST(SessionController, AFolderThatCannotBeWrittenIsReportedAtStartUp) {
    const QString notice = QStringLiteral("DunmoPlayer cannot write in its folder");
    {
        TempFolder dir;
        Session s(dir);
        s.controller.StartUp();
        EXPECT_FALSE(s.prompter.saw(notice));
        // After a successful check the probe file is removed again.
        EXPECT_FALSE(dir.exists(".dunmo_write_check.tmp"));
    }
    // Not even root creates files under /proc; a file where the folder should be is no folder.
    TempFolder holder;
    holder.write("plain-file", "x");
    // Session needs a TempFolder, so here the same members are built by hand, in Session's
    // declaration order, for folders that cannot be written.
    for (const QString& folder : {QStringLiteral("/proc/self"), holder.file("plain-file")}) {
        ScriptedPrompter prompter;
        RecordingNoticeBoard board;
        VirtualClock clock;
        RecordingHost host;
        Settings settings;
        SettingsFile settingsFile(folder, prompter, clock);
        DanceDatabase database(folder, prompter, board, clock);
        SingleInstance instance(folder);
        SessionController controller(settings, settingsFile, database, instance, prompter, board,
                                     host);
        // An unwritable folder does not stop start-up: it still reaches the chooser, and the
        // notice is the first prompt shown.
        EXPECT_EQ(controller.StartUp(), SessionController::StartUpResult::ChooserShown)
            << folder.toStdString();
        ASSERT_FALSE(prompter.shown.isEmpty()) << folder.toStdString();
        EXPECT_EQ(prompter.shown.first(), ProgramFolder::notWritableMessage(folder));
        EXPECT_TRUE(prompter.shown.first().startsWith(notice + QStringLiteral(" ") + folder));
    }
}
