/*
 * Tests of saving, sorting, searching and loading a DanceDatabase through the DanceDatabaseTest
 * fixture. Each test prepares the file or db.records(), calls one operation, then compares the
 * records, the file bytes and the texts recorded in prompter.shown. A queued prompter answer waits
 * until a question takes it, so a loop clears any answer a case left unused.
 */
#include "test_dancedatabase_fixture.h"

#include <QDir>
#include <algorithm>
#include <random>

namespace {

const QString kCorrupt =
    QStringLiteral("It looks like your database is corrupt.  Would you like to "
                   "try loading the database from the backup file?");
const QString kNoDancesAtAll = QStringLiteral(
    "It appears you have no dances in the database. Use the Add Dances menu options or add via "
    "drag and drop");
const QString kCannotSave = QStringLiteral(
    "Cannot save. Dance db file locked, read-only, or another program is accessing this file");

} // namespace

// A saved line ends in CR LF, texts are quoted, dates are written as #yyyy-MM-dd#, and a double
// quote inside a text is stored as byte 0x0F. So A "quoted" name becomes "A \x0Fquoted\x0F name",
// and a comment of one quote becomes "\x0F".
TEST_F(DanceDatabaseTest, SaveWritesEveryRecordAndReadsBackTheSame) {
    writeDb({danceLine(QStringLiteral("A")), danceLine(QStringLiteral("B"))});
    load();
    db[0].displayName = QStringLiteral("A \"quoted\" name");
    db[0].comment = QStringLiteral("\"");
    db[1].speedFactor = 0.95;
    db[1].lastPlayed = QDate(2026, 3, 14);
    // Snapshot that shows the save leaves memory untouched and that a reload reproduces it.
    const std::vector<DanceRecord> before = db.records();

    ASSERT_EQ(db.SaveDatabase(false), SaveResult::Saved);
    const QByteArray file = folder.read(kDb);
    EXPECT_TRUE(file.startsWith(
        "\"a.mp3\",\"/music/dances\",1.05,0,187.4,\"Sample Country\",1,3,2,#2024-05-12#,"
        "\"Sample Teacher\",1988,2,#1900-01-01#,5,1,\"\x0F\",\"A \x0Fquoted\x0F name\"\r\n"));
    EXPECT_TRUE(file.contains(",0.95,0,187.4,"));
    EXPECT_TRUE(file.contains("#2026-03-14#"));
    EXPECT_TRUE(file.endsWith("\"B\"\r\n"));
    // Quotes are stored as 0x0F only in the file, never in memory.
    EXPECT_EQ(db.records(), before);

    load();
    EXPECT_EQ(db.records(), before);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// With no records nothing is written, even when the save could be cancelled, so the existing file
// keeps its bytes.
TEST_F(DanceDatabaseTest, SaveOfAnEmptyDatabaseLeavesTheFileAlone) {
    folder.write(kDb, "not touched");
    EXPECT_EQ(db.SaveDatabase(true), SaveResult::NothingToSave);
    EXPECT_EQ(folder.read(kDb), "not touched");
}

// Without cancel, Database1 fails silently. With cancel it asks, and OK gives FailedDiscardOk
// while Cancel gives FailedCancel. Database2 fails without asking even when cancellable. Each case
// shows exactly one message.
TEST_F(DanceDatabaseTest, FailedSaveIsReportedNeverSuccess) {
    struct Case {
        DatabaseIndex identity;
        bool cancellable;
        bool answer;
        SaveResult result;
        bool asked;
    } cases[] = {
        {Database1, false, true, SaveResult::Failed, false},
        {Database1, true, true, SaveResult::FailedDiscardOk, true},
        {Database1, true, false, SaveResult::FailedCancel, true},
        {Database2, true, false, SaveResult::Failed, false},
    };
    for (const Case& c : cases) {
        // A database file that cannot be replaced: a folder stands in its place.
        db.setIdentity(c.identity);
        // A folder bearing the database file's name makes the save fail.
        ASSERT_TRUE(QDir(folder.path()).mkpath(DanceDatabase::databaseFileName(c.identity)));
        // One record is needed, since an empty database returns NothingToSave before trying to
        // write.
        db.records().assign(1, DanceRecord());
        prompter.shown.clear();
        prompter.answer(c.answer);
        EXPECT_EQ(db.SaveDatabase(c.cancellable), c.result);
        EXPECT_EQ(prompter.shown,
                  QStringList{c.asked ? kCannotSave + ". \n\n Pressing OK will discard all "
                                                      "changes. Cancel remains on this screen"
                                      : kCannotSave});
        EXPECT_TRUE(QFileInfo(folder.file(DanceDatabase::databaseFileName(c.identity))).isDir());
        // Cases that do not ask leave their answer queued; clearing it keeps it from answering the
        // next case's question.
        prompter.answers.clear();
    }
}

// A fixed shuffle seed gives every run the same input order, and sorting must restore the listed
// order.
TEST_F(DanceDatabaseTest, SortPutsAShuffledDatabaseInCollationOrder) {
    // Accents and case count only between names that are otherwise equal; a blank sorts
    // before "#".
    QStringList ordered{QStringLiteral("Alunelul"),   QString::fromUtf8("\u00c7i\u00e7ek"),
                        QStringLiteral("ciuleandra"), QStringLiteral("Hora"),
                        QStringLiteral("hora mare"),  QStringLiteral("Hora#01"),
                        QStringLiteral("Hora#02"),    QString::fromUtf8("\u00d6rnek"),
                        QStringLiteral("Zorba")};
    std::vector<DanceRecord>& records = db.records();
    for (const QString& name : ordered) {
        records.emplace_back();
        records.back().displayName = name;
    }
    std::shuffle(records.begin(), records.end(), std::mt19937(7));
    db.SortDatabase();
    EXPECT_EQ(names(), ordered);
}

// FindDance gives the index of the match, or the record count (here 5) when there is none. Exact
// search is case-sensitive, so "hora" gives 5. Prefix search matches the text as given against
// upper-cased names: "MAY" finds MAYIM at 3, ahead of Mayim#01, while "Ma" finds nothing.
TEST_F(DanceDatabaseTest, FindDanceExactlyOrByUpperCasedPrefix) {
    for (const char* name : {"Alunelul", "Hora", "ma Belle", "MAYIM", "Mayim#01"}) {
        db.records().emplace_back();
        db.records().back().displayName = QString::fromUtf8(name);
    }
    struct Case {
        const char* name;
        bool prefix;
        int index;
    } cases[] = {
        {"Hora", false, 1}, {"hora", false, 5},     {"Hor", false, 5}, {"Nothing", false, 5},
        {"MA", true, 2},    {"MAY", true, 3},       {"HORA", true, 1}, {"HORAX", true, 5},
        {"Ma", true, 5},    {"Mayim#01", false, 4}, {"", false, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.FindDance(QString::fromUtf8(c.name), c.prefix), c.index) << c.name;
}

// Two loads without a file give zero records, show the message only once and create no file.
TEST_F(DanceDatabaseTest, MissingFileIsAnEmptyDatabaseToldOncePerRun) {
    EXPECT_EQ(load(), LoadResult::Loaded);
    load();
    EXPECT_EQ(db.count(), 0);
    EXPECT_EQ(prompter.shown, QStringList{kNoDancesAtAll});
    EXPECT_FALSE(folder.exists(kDb));
}

// The question comes whether adding or not. Only a yes with a backup present loads records.
TEST_F(DanceDatabaseTest, EmptyFileOffersTheBackupEvenWhenAdding) {
    struct Case {
        bool adding;
        bool answer;
        bool backupExists;
        int count;
    } cases[] = {
        {false, false, true, 0},
        {true, true, false, 0},
        {true, true, true, 2},
    };
    const QByteArray backup =
        crlf({danceLine(QStringLiteral("Hora")), danceLine(QStringLiteral("Hora"))});
    for (const Case& c : cases) {
        folder.write(kDb, "");
        QFile::remove(folder.file(kBackup));
        if (c.backupExists)
            folder.write(kBackup, backup);
        prompter.shown.clear();
        prompter.answer(c.answer);
        load(c.adding);
        EXPECT_EQ(prompter.shown, QStringList{noDancesQuestion(folder.file(kDb))});
        // The backup's two "Hora" lines come back as Hora and Hora#01, and those are what get
        // written over the empty file.
        EXPECT_EQ(db.count(), c.count);
        // Only records restored from the backup are written over the database file.
        EXPECT_EQ(folder.read(kDb), c.count ? crlf({danceLine(QStringLiteral("Hora")),
                                                    danceLine(QStringLiteral("Hora#01"))})
                                            : QByteArray());
    }
}

// 19x8 makes B's line unreadable. The first backup loads out of order, so a sort question follows.
// The second holds the same broken line, so the restore fails and no records remain.
TEST_F(DanceDatabaseTest, UnparsableRecordOffersTheBackup) {
    const QByteArray broken = QByteArray(danceLine(QStringLiteral("B"))).replace("1988", "19x8");
    const QList<QByteArray> file{danceLine(QStringLiteral("A")), broken};
    struct Case {
        QByteArray backup;
        QStringList names;
        QString finalMessage;
    } cases[] = {
        // LF line ends and blank lines in a backup are tolerated.
        {danceLine(QStringLiteral("Zeta")) + "\n\n" + danceLine(QStringLiteral("Alpha")) + "\n",
         {QStringLiteral("Alpha"), QStringLiteral("Zeta")},
         QStringLiteral("Database is not in alphabetic order.  Would you like to fix that now?  If "
                        "you have a large db, may take a while to start [you could fix it later "
                        "via the Cntl-R/Recheck Database]")},
        {crlf({danceLine(QStringLiteral("A")), broken}),
         {},
         QStringLiteral("Error loading backup database. File missing?")},
    };
    for (const Case& c : cases) {
        writeDb(file);
        folder.write(kBackup, c.backup);
        prompter.shown.clear();
        // Yes to taking the backup, then yes to sorting in the first case.
        prompter.answer(true);
        prompter.answer(true);
        load();
        EXPECT_EQ(prompter.shown, (QStringList{kCorrupt, c.finalMessage}));
        EXPECT_EQ(names(), c.names);
        // Restored records replace the database file; a failed restore leaves it as it was.
        EXPECT_EQ(folder.read(kDb).contains("19x8"), c.names.isEmpty());
    }
}

// Country names gathered by each load stay in the list across loads, until clearNameLists empties
// it along with the choreographers.
TEST_F(DanceDatabaseTest, NameListsGrowOverLoadsUntilCleared) {
    QByteArray a = danceLine(QStringLiteral("A"));
    a.replace("Sample Country", "Greece");
    writeDb({a});
    load();
    writeDb({danceLine(QStringLiteral("B"))});
    load();
    EXPECT_EQ(db.countries(),
              (QStringList{QStringLiteral("Greece"), QStringLiteral("Sample Country")}));
    db.clearNameLists();
    EXPECT_TRUE(db.countries().isEmpty());
    EXPECT_TRUE(db.choreographers().isEmpty());
}
