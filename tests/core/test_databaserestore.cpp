/*
 * Tests DatabaseRestore, which replaces the open records with those in the backup file and, in
 * RestoreDatabaseAndSettings, also copies the settings backup. FakeRestoreHost stands in for the
 * play queue. openWith writes both files, loads the database and clears the recorded prompts and
 * notices, so each test sees only what the restore shows. The tests check the records in memory,
 * the files on disk, the queue rows and reports, and the prompts.
 */
#include "core/databaserestore.h"
#include "core/settingsfile.h"
#include "test_dancedatabase_fixture.h"

#include <QDir>
#include <QFile>
#include <random>

namespace {

// The queue's visible rows as a plain list; removing a row pulls the rest up.
class FakeRestoreHost : public DatabaseRestoreHost {
public:
    // The fake keeps the queue rows, counts selector refreshes and collects queue reports so the
    // tests can inspect them.
    QStringList visibleQueueEntries() const override { return rows; }
    void removeQueueEntry(int row) override { rows.removeAt(row); }
    void refreshSelector() override { ++refreshes; }
    void showQueueReport(const QString& text) override { reports << text; }

    QStringList rows;
    int refreshes = 0;
    QStringList reports;
};

class DatabaseRestoreTest : public DanceDatabaseTest {
protected:
    // Writes both files and loads, then clears prompts and notices so only the restore's own
    // output is recorded.
    void openWith(const QList<QByteArray>& dbLines, const QList<QByteArray>& backupLines) {
        writeDb(dbLines);
        folder.write(kBackup, crlf(backupLines));
        ASSERT_EQ(load(), LoadResult::Loaded);
        prompter.shown.clear();
        notice.shown.clear();
    }
    bool restore() { return DatabaseRestore(db, prompter, notice, clock, host).RestoreDatabase(); }

    FakeRestoreHost host;
};

// The open file holds Hora and Waltz, the backup Hora and Mayim. The restore gives Hora and Mayim,
// keeps Hora's played mark, copies the old file to the backout file and refreshes the selector
// once.
TEST_F(DatabaseRestoreTest, BackupComesBackAndTheOldFileIsKeptAsBackout) {
    openWith({danceLine("Hora"), danceLine("Waltz")}, {danceLine("Hora"), danceLine("Mayim")});
    db[0].playedThisSession = true;
    const QByteArray before = folder.read(kDb);

    EXPECT_TRUE(restore());

    EXPECT_EQ(names(), (QStringList{"Hora", "Mayim"}));
    EXPECT_TRUE(db[0].playedThisSession) << "played marks carry over by name";
    EXPECT_EQ(folder.read("dance_data_int--backout_bu.txt"), before);
    EXPECT_EQ(folder.read(kDb), before) << "a restore lives in memory until the next save";
    EXPECT_EQ(host.refreshes, 1);
    // The thinking notice shows during the restore and is hidden afterwards.
    EXPECT_EQ(notice.shown, QStringList{"... Thinking ... thinking ..."});
    EXPECT_FALSE(notice.visible);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

struct FailedRestoreCase {
    const char* name;
    QByteArray backup; // null: no backup file
    QString message;
};

class FailedRestore : public DatabaseRestoreTest,
                      public ::testing::WithParamInterface<FailedRestoreCase> {};

TEST_P(FailedRestore, KeepsTheOpenDatabaseAndSaysWhy) {
    const FailedRestoreCase& c = GetParam();
    writeDb({danceLine("Hora"), danceLine("Waltz")});
    // A null QByteArray means no file is written, while QByteArray("") writes an empty one.
    if (!c.backup.isNull())
        folder.write(kBackup, c.backup);
    ASSERT_EQ(load(), LoadResult::Loaded);
    const std::vector<DanceRecord> before = db.records();
    host.rows = {"Nowhere"};

    EXPECT_FALSE(restore());

    EXPECT_EQ(db.records(), before);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].startsWith(c.message)) << prompter.shown[0].toStdString();
    EXPECT_EQ(host.rows, QStringList{"Nowhere"}) << "the queue is left alone";
    EXPECT_FALSE(notice.visible);
}

// A missing backup and one with a bad record give the same message. A file of only blank lines
// counts as empty, and zero bytes count as garbage.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRestore,
    ::testing::Values(
        FailedRestoreCase{"Missing", QByteArray(), "Error loading backup database. File missing?"},
        FailedRestoreCase{"Empty", QByteArray(""), "Backup file is empty"},
        FailedRestoreCase{"OnlyBlankLines", QByteArray("\r\n\r\n"), "Backup file is empty"},
        FailedRestoreCase{"Zeros", QByteArray(20, '\0'),
                          "Contents of database file backup are garbage!"},
        // The first lines read, the third does not: none of them may replace the open database.
        FailedRestoreCase{"BadRecordAfterGoodOnes",
                          crlf({danceLine("A"), danceLine("B"), "\"x\",\"y\",bad"}),
                          "Error loading backup database. File missing?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three backup records have neither file nor folder, and none of them is loaded. Only "Lost" and
// "#" are written to db_probs.txt and counted in the prompt; "#03" is dropped without mention.
TEST_F(DatabaseRestoreTest, RecordsWithoutFileAreDroppedAndNamedOnesReported) {
    openWith({danceLine("Hora")}, {danceLine("Hora"), danceLine("#03", "", ""),
                                   danceLine("Lost", "", ""), danceLine("#", "", "")});
    EXPECT_TRUE(restore());

    EXPECT_EQ(names(), QStringList{"Hora"});
    // Split on CR LF, the report reads: a line ending in 50 dashes, a heading, then each name
    // after a blank line.
    const QStringList report = QString::fromLatin1(folder.read("db_probs.txt")).split("\r\n");
    ASSERT_GE(report.size(), 6);
    EXPECT_TRUE(report[0].endsWith(QString(50, u'-')));
    EXPECT_EQ(report[1], "There were no files given for the following rows.");
    EXPECT_EQ(report.mid(2, 4),
              (QStringList{"", "\"Lost\",\" no file given\"", "", "\"#\",\" no file given\""}));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].startsWith(
        "2 dances with no file name were found and not loaded. \r  Check the file: "));
}

// The backup holds only C. Rows A and B and the row Elsewhere leave the queue while the blank row
// stays, and the report names them in reverse queue order.
TEST_F(DatabaseRestoreTest, QueueEntriesMissingFromTheBackupLeaveTheQueue) {
    openWith({danceLine("A"), danceLine("B"), danceLine("C")}, {danceLine("C")});
    host.rows = {"A", "", "C", "B", "Elsewhere"};

    EXPECT_TRUE(restore());

    EXPECT_EQ(host.rows, (QStringList{"", "C"}));
    EXPECT_EQ(host.reports, QStringList{"Elsewhere -- B -- A -- not contained in backup copy of "
                                        "database.\nTo play, add again to database."});
}

TEST_F(DatabaseRestoreTest, NoReportWhenEveryQueueEntryIsThere) {
    openWith({danceLine("A")}, {danceLine("A")});
    host.rows = {"A", ""};
    EXPECT_TRUE(restore());
    EXPECT_TRUE(host.reports.isEmpty());
    EXPECT_EQ(host.rows, (QStringList{"A", ""}));
}

// A folder blocks the backout copy, so the restore asks first. No keeps Hora and returns false;
// yes loads Mayim. The folder is removed so each round starts clear.
TEST_F(DatabaseRestoreTest, BackoutCopyThatCannotBeMadeAsksFirst) {
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn);
        openWith({danceLine("Hora")}, {danceLine("Mayim")});
        // A folder in the way: the copy cannot replace it.
        QDir(folder.path()).mkpath("dance_data_int--backout_bu.txt/x");
        prompter.answer(goOn);

        EXPECT_EQ(restore(), goOn);

        EXPECT_EQ(prompter.shown.value(0), "Could not create backout file. Continue load?");
        EXPECT_EQ(names(), QStringList{goOn ? "Mayim" : "Hora"});
        QDir(folder.file("dance_data_int--backout_bu.txt")).removeRecursively();
    }
}

// Zeros are written over the open file after it was loaded. The restore warns with debug number
// 15, makes no backout copy, and still loads the backup.
TEST_F(DatabaseRestoreTest, GarbageDatabaseFileGetsNoBackoutButTheRestoreGoesOn) {
    openWith({danceLine("Hora")}, {danceLine("Mayim")});
    folder.write(kDb, QByteArray(16, '\0'));
    EXPECT_TRUE(restore());
    EXPECT_TRUE(prompter.saw("Contents of Int database file are garbage!"));
    EXPECT_TRUE(prompter.saw("Debug number 15"));
    EXPECT_FALSE(folder.exists("dance_data_int--backout_bu.txt"));
    EXPECT_EQ(names(), QStringList{"Mayim"});
}

// A fixed seed gives 100 repeatable rounds. Every fourth round truncates the three-record backup,
// and the rest change one to four bytes. A failed restore must leave the open records as they
// were, and a successful one holds at most three.
TEST_F(DatabaseRestoreTest, DamagedBackupsNeverCrashAndNeverLeaveHalfADatabase) {
    const QByteArray good = crlf({danceLine("Hora"), danceLine("Mayim"), danceLine("Zemer")});
    std::mt19937 random(1804);
    for (int round = 0; round < 100; ++round) {
        QByteArray damaged = good;
        if (round % 4 == 0) {
            damaged.truncate(qsizetype(random() % std::uint32_t(good.size())));
        } else {
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                damaged[qsizetype(random() % std::uint32_t(good.size()))] = char(random() % 256);
        }
        openWith({danceLine("Open1"), danceLine("Open2")}, {});
        folder.write(kBackup, damaged);
        const std::vector<DanceRecord> before = db.records();
        if (!restore()) {
            EXPECT_EQ(db.records(), before) << "round " << round;
        } else {
            EXPECT_LE(db.count(), 3) << "round " << round;
        }
    }
}

// Adds a SettingsFile on the same folder for RestoreDatabaseAndSettings.
class SettingsRestoreTest : public DatabaseRestoreTest {
protected:
    bool restoreBoth() {
        return DatabaseRestore(db, prompter, notice, clock, host)
            .RestoreDatabaseAndSettings(settingsFile);
    }
    SettingsFile settingsFile{folder.path(), prompter, clock};
};

// On the first call no answer is queued, so nothing changes. After a yes, the settings file gets
// the backup's bytes and the database gets the backup's records. The warning question is always
// the first prompt.
TEST_F(SettingsRestoreTest, AsksWithNoAsDefaultAndCopiesTheSettingsBackup) {
    openWith({danceLine("Hora")}, {danceLine("Mayim")});
    folder.write("dunmo_player.ini", "now\r\n");
    folder.write("dunmo_player_bu.ini", "then\r\n");

    EXPECT_FALSE(restoreBoth()) << "the unanswered question takes its default, No";
    EXPECT_EQ(folder.read("dunmo_player.ini"), "now\r\n");
    EXPECT_EQ(names(), QStringList{"Hora"});

    prompter.answer(true);
    EXPECT_TRUE(restoreBoth());
    EXPECT_EQ(folder.read("dunmo_player.ini"), "then\r\n");
    EXPECT_EQ(names(), QStringList{"Mayim"});
    EXPECT_EQ(prompter.shown.first(),
              "This routine will restore from prior .ini file.  Do ONLY if current setup file is "
              "trashed.  Continue with restore?");
}

struct SettingsFailureCase {
    const char* name;
    QByteArray backup; // null: none
    QString message;
};

class SettingsRestoreFailure : public SettingsRestoreTest,
                               public ::testing::WithParamInterface<SettingsFailureCase> {};

TEST_P(SettingsRestoreFailure, LeavesBothFilesAndTheDatabase) {
    const SettingsFailureCase& c = GetParam();
    openWith({danceLine("Hora")}, {danceLine("Mayim")});
    folder.write("dunmo_player.ini", "now\r\n");
    if (!c.backup.isNull())
        folder.write("dunmo_player_bu.ini", c.backup);
    // Yes to the opening question, so the second prompt is the failure message, and the settings
    // and the database both stay as they were.
    prompter.answer(true);

    EXPECT_FALSE(restoreBoth());

    EXPECT_TRUE(prompter.shown.value(1).startsWith(c.message))
        << prompter.shown.value(1).toStdString();
    EXPECT_EQ(folder.read("dunmo_player.ini"), "now\r\n");
    EXPECT_EQ(names(), QStringList{"Hora"});
}

// Missing, zero-filled and empty settings backups each give their own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRestoreFailure,
    ::testing::Values(SettingsFailureCase{"Missing", QByteArray(),
                                          "Did not find a backup .ini file; cannot restore."},
                      SettingsFailureCase{"Zeros", QByteArray(12, '\0'),
                                          "Contents of Ini backup file are garbage"},
                      SettingsFailureCase{"Empty", QByteArray(""),
                                          "Error reading backup .ini file."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
