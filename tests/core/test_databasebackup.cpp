/*
 * Tests BackupDatabase, which copies dance_data_int.txt to dance_data_int_bu.txt and
 * dunmo_player.ini to dunmo_player_bu.ini. Each BackupCase runs in a fresh temporary folder. It
 * checks which copies exist, that they match byte for byte, and what was said: the confirmation
 * handed to the callback, the notices and any prompt. A separate test blocks the database copy and
 * checks that no file changes.
 */
#include "core/dancedatabase.h"
#include "core/databasebackup.h"
#include "core/settingsfile.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kDatabase =
    "\"a.mp3\",\"/music\",1,0,120,\"Greece\",1,1,1,#1900-01-01#,\"\",0,0,#1900-01-01#,0,0,"
    "\"\",\"Hasapiko\"\r\n";
const QByteArray kSettings = "Dunmo settings\r\nline two\r\n";

// One scenario: the bytes of both source files, which copies should exist, and the texts expected.
struct BackupCase {
    const char* name;
    QByteArray database;
    QByteArray settings;
    bool databaseCopied;
    bool settingsCopied;
    QString confirmation; // empty: none
    QString notice;       // empty: none
    QString debugNumber;  // empty: no prompt
};

class DatabaseBackup : public ::testing::TestWithParam<BackupCase> {};

TEST_P(DatabaseBackup, CopiesWhatCanBeCopiedAndSaysWhatHappened) {
    const BackupCase& c = GetParam();
    TempFolder dir;
    dir.write("dance_data_int.txt", c.database);
    dir.write("dunmo_player.ini", c.settings);
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase database(dir.path(), prompter, notice, clock);
    database.setIdentity(Database1);
    SettingsFile settingsFile(dir.path(), prompter, clock);

    QStringList confirmations;
    // The callback gathers confirmations so the test can compare them.
    BackupDatabase(database, settingsFile, prompter, notice,
                   [&](const QString& text) { confirmations << text; });

    EXPECT_EQ(dir.exists("dance_data_int_bu.txt"), c.databaseCopied);
    if (c.databaseCopied) {
        EXPECT_EQ(dir.read("dance_data_int_bu.txt"), c.database);
    }
    EXPECT_EQ(dir.exists("dunmo_player_bu.ini"), c.settingsCopied);
    if (c.settingsCopied) {
        EXPECT_EQ(dir.read("dunmo_player_bu.ini"), c.settings);
    }
    EXPECT_EQ(confirmations,
              c.confirmation.isEmpty() ? QStringList() : QStringList{c.confirmation});
    EXPECT_EQ(notice.shown, c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
    if (c.debugNumber.isEmpty()) {
        EXPECT_TRUE(prompter.shown.isEmpty());
    } else {
        ASSERT_EQ(prompter.shown.size(), 1);
        // Only the end of the prompt is fixed: its debug number.
        EXPECT_TRUE(prompter.shown[0].endsWith(c.debugNumber)) << prompter.shown[0].toStdString();
    }
}

// A backup that cannot be written (here a folder stands where the backup goes) says so and
// leaves every file as it was, the earlier backup of the settings included.
TEST(DatabaseBackupFailure, LeavesEveryFileWholeAndSaysWhichOneFailed) {
    TempFolder dir;
    dir.write("dance_data_int.txt", kDatabase);
    dir.write("dunmo_player.ini", kSettings);
    dir.write("dunmo_player_bu.ini", "earlier\r\n");
    // The child x keeps the folder non-empty, so no file can take its place.
    ASSERT_TRUE(QDir(dir.path()).mkpath("dance_data_int_bu.txt/x"));
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase database(dir.path(), prompter, notice, clock);
    SettingsFile settingsFile(dir.path(), prompter, clock);

    QStringList confirmations;
    BackupDatabase(database, settingsFile, prompter, notice,
                   [&](const QString& text) { confirmations << text; });

    EXPECT_EQ(notice.shown, QStringList{"Cannot write dance_data_int_bu.txt. File locked, "
                                        "read-only, or another program is accessing this file"});
    EXPECT_TRUE(confirmations.isEmpty());
    EXPECT_EQ(dir.read("dance_data_int.txt"), kDatabase);
    EXPECT_EQ(dir.read("dunmo_player.ini"), kSettings);
    // The settings backup keeps its earlier bytes, not those of kSettings.
    EXPECT_EQ(dir.read("dunmo_player_bu.ini"), "earlier\r\n");
}

// The two leading spaces are part of the expected text.
const QString kCreated = QStringLiteral("  Backup file created (dance_data_int_bu.txt)");

// EmptyDatabase copies neither file, even though the settings are readable. SettingsOfZeros copies
// the database but refuses settings of 16 zero bytes, with a prompt ending "Debug number 7".
// EmptySettings copies the database but not the settings, and shows the same notice as an empty
// database. Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseBackup,
    ::testing::Values(BackupCase{"BothFiles", kDatabase, kSettings, true, true, kCreated, {}, {}},
                      BackupCase{"EmptyDatabase",
                                 QByteArray(),
                                 kSettings,
                                 false,
                                 false,
                                 {},
                                 QStringLiteral("No records to write to backup"),
                                 {}},
                      BackupCase{"SettingsOfZeros",
                                 kDatabase,
                                 QByteArray(16, '\0'),
                                 true,
                                 false,
                                 kCreated,
                                 {},
                                 QStringLiteral("Debug number 7")},
                      BackupCase{"EmptySettings",
                                 kDatabase,
                                 QByteArray(),
                                 true,
                                 false,
                                 kCreated,
                                 QStringLiteral("No records to write to backup"),
                                 {}}),
    [](const ::testing::TestParamInfo<BackupCase>& info) { return std::string(info.param.name); });

} // namespace
