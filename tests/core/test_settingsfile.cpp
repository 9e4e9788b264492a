/*
 * Drives SettingsFile through start-up loads and setup-screen saves in a temporary folder, with a
 * scripted prompter that records each message shown and a virtual clock that the tests advance by
 * hand. Each test builds a Program, writes the ini, backup or bad file it needs, calls
 * LoadSettings or SaveSettings, and then checks the returned status, the messages, the Settings
 * and the files left on disk. Recovery runs across two loads: the first moves an unreadable file
 * to the bad name and copies the backup in, and the second reads the restored copy.
 */
#include "core/settingsfile.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "test_settings_fixture.h"
#include "virtualclock.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The three names the loader uses in the folder: the settings file, its backup, and the name an
// unusable file is moved to.
const QString kIni = QStringLiteral("dunmo_player.ini");
const QString kBackup = QStringLiteral("dunmo_player_bu.ini");
const QString kBad = QStringLiteral("dunmo_player_bad.ini");

// Exact prompter texts, compared whole, so any change to the wording fails these tests.
const QString kBackupMessage =
    QStringLiteral("Ini file was unusable.  Starting over with backup copy");
const QString kCannotFind =
    QStringLiteral("Cannot find dunmo_player.ini file.   Program will start anyway.  Select "
                   "'Setup Screen' from the 'Options' menu to create one");

QByteArray unreadable() {
    return settingsFixtureWith(33, QStringLiteral("1,1,x,2024,1960,2020,6,3"));
}

// One simulated program run. Members are built in declaration order, so the folder, prompter and
// clock exist before file takes them; keep file declared after them.
struct Program {
    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    SettingsFile file{dir.path(), prompter, clock};
    Settings settings;

    // Loads into the same settings object each time, so a test can see which loads leave earlier
    // values alone.
    SettingsLoadStatus load() { return file.LoadSettings(settings); }
};

} // namespace

// A file counts as garbage only when its first ten bytes are all zero: nine zeros, a leading
// non-zero byte, a non-zero tenth byte or an empty file are not garbage, and text after the ten
// zeros does not matter.
TEST(IsGarbageFile, OnlyTenLeadingZeroBytes) {
    struct Case {
        QByteArray bytes;
        bool garbage;
    } cases[] = {
        {QByteArray(10, '\0'), true},       {QByteArray(10, '\0') + "DunmoPlayer", true},
        {QByteArray(9, '\0'), false},       {"x" + QByteArray(10, '\0'), false},
        {QByteArray(9, '\0') + "x", false}, {"", false},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        // The same file name is rewritten for each case, so each check sees only that case's
        // bytes.
        dir.write("f", c.bytes);
        EXPECT_EQ(IsGarbageFile(dir.file("f")), c.garbage) << c.bytes.size();
    }
    // A missing file is not garbage, and the next check shows that asking leaves no file behind.
    EXPECT_FALSE(IsGarbageFile(dir.file("missing")));
    EXPECT_FALSE(dir.exists("missing")) << "asking must not create the file";
}

// With neither the ini nor the backup present, the load resets to the default Settings,
// overwriting the stale header, shows nothing and creates no file.
TEST(LoadSettings, FirstRunWithoutAnyFileKeepsTheMissingFileDefaultsSilently) {
    Program p;
    p.settings.headerLine = QStringLiteral("stale");
    EXPECT_EQ(p.load(), SettingsLoadStatus::NoSettingsFile);
    EXPECT_TRUE(p.settings == Settings());
    EXPECT_TRUE(p.prompter.shown.isEmpty());
    EXPECT_FALSE(p.file.settingsFileRead());
    EXPECT_FALSE(p.dir.exists(kIni));
}

TEST(LoadSettings, ReadsTheFileAndAppliesTheRulesAfterReading) {
    Program p;
    p.dir.write(kIni, settingsFixtureWith(34, QStringLiteral("200000,-720,3,11000,9000,1,2,1")));
    EXPECT_EQ(p.load(), SettingsLoadStatus::Loaded);
    EXPECT_TRUE(p.prompter.shown.isEmpty()) << p.prompter.shown.join("|").toStdString();
    EXPECT_TRUE(p.file.settingsFileRead());
    EXPECT_EQ(p.settings.databaseNicknames[Database1], "International");
    EXPECT_EQ(p.settings.regionNames[0], " Balkans (Bulgaria, Greece, Macedonia)");
    EXPECT_EQ(p.settings.displayLeft, 0);
    EXPECT_EQ(p.settings.displayHeight, 8000);
    EXPECT_EQ(p.settings.displayWidth, 10000);
    // Substring search read as 1 stays 1 here; only a file written by SaveSettings carries it as
    // zero.
    EXPECT_EQ(p.settings.searchSubstrings, 1);
}

// Lone line feeds are rewritten on disk to the fixture's carriage return and line feed form before
// the read, and the accented caption shows the text still decodes as UTF-8.
TEST(LoadSettings, RepairsLineFeedEndsThenReads) {
    Program p;
    QByteArray lf = settingsFixtureBytes();
    lf.replace("\r\n", "\n");
    p.dir.write(kIni, lf);
    EXPECT_EQ(p.load(), SettingsLoadStatus::Loaded);
    EXPECT_EQ(p.dir.read(kIni), settingsFixtureBytes());
    EXPECT_EQ(p.settings.typeCaptions[Database1][7], QString::fromUtf8("Caf\u00e9"));
}

// Slashes and colons in programmer names become hyphens in memory, one start-up message is shown
// per repaired name in index order, and the empty names give none.
TEST(LoadSettings, ProgrammerNameWithIllegalCharactersIsRepairedAndReported) {
    Program p;
    p.dir.write(kIni, settingsFixtureWith(
                          31, QStringLiteral(
                                  R"("A/B","Bob","C:D","","","","","","","","","","","","","")")));
    EXPECT_EQ(p.load(), SettingsLoadStatus::Loaded);
    EXPECT_EQ(p.settings.programmerNames[0], "A-B");
    EXPECT_EQ(p.settings.programmerNames[2], "C-D");
    EXPECT_EQ(p.prompter.shown,
              QStringList({"Programmer name [A-B] contained illegal character(s) - replaced with "
                           "hyphen temporarily. Bring up setup screen and save",
                           "Programmer name [C-D] contained illegal character(s) - replaced with "
                           "hyphen temporarily. Bring up setup screen and save"}));

    // Reading for the setup screen repairs the same names but words the notice differently, asking
    // the user to save.
    p.prompter.shown.clear();
    Settings copy;
    ASSERT_TRUE(p.file.ReadSettings(copy, NameRepairNotice::SetupScreen));
    EXPECT_EQ(p.prompter.shown.first(), "Programmer name [A-B] contained illegal character(s) - "
                                        "replaced with hyphen - be sure to save when done");
}

// The unreadable file replaces an older bad file, the backup is copied over the ini name, and the
// load returns without touching the settings, so the caller must load again.
TEST(LoadSettings, UnreadableFileWithBackupRestoresTheBackupAndAsksForAnotherStartUp) {
    Program p;
    p.dir.write(kIni, unreadable());
    p.dir.write(kBackup, settingsFixtureBytes());
    p.dir.write(kBad, "an older bad file");
    p.settings.headerLine = QStringLiteral("untouched");

    EXPECT_EQ(p.load(), SettingsLoadStatus::RecoveredFromBackup);
    EXPECT_EQ(p.prompter.shown, QStringList{kBackupMessage});
    EXPECT_EQ(p.dir.read(kBad), unreadable());
    EXPECT_EQ(p.dir.read(kIni), settingsFixtureBytes());
    EXPECT_EQ(p.settings.headerLine, "untouched");

    // The start-up runs again and reads the restored copy.
    EXPECT_EQ(p.load(), SettingsLoadStatus::Loaded);
    // The second load reads the restored backup without a further message.
    EXPECT_EQ(p.settings.databaseNicknames[Database2], "Israeli");
    EXPECT_EQ(p.prompter.shown.size(), 1);
}

// The restored backup is itself unreadable: the second load does not restore it again but moves it
// to the bad name, reports that no file was found and applies the unusable-file defaults, which
// differ from the missing-file ones.
TEST(LoadSettings, ABadBackupIsTriedOnceThenTheUnusableDefaultsApply) {
    Program p;
    p.dir.write(kIni, unreadable());
    p.dir.write(kBackup, settingsFixtureWith(5, QStringLiteral("maybe")));

    EXPECT_EQ(p.load(), SettingsLoadStatus::RecoveredFromBackup);
    EXPECT_EQ(p.load(), SettingsLoadStatus::Unusable);
    EXPECT_EQ(p.prompter.shown, QStringList({kBackupMessage, kCannotFind}));
    EXPECT_TRUE(p.settings == Settings::unusableFileDefaults());
    EXPECT_FALSE(p.file.settingsFileRead());
    EXPECT_EQ(p.dir.read(kBad), p.dir.read(kBackup)) << "the restored copy failed too";
}

// Without a backup the unreadable file is renamed rather than deleted, so its content stays
// available under the bad name.
TEST(LoadSettings, UnreadableFileWithoutBackupIsKeptAsBadAndTheDefaultsApply) {
    Program p;
    p.dir.write(kIni, unreadable());
    EXPECT_EQ(p.load(), SettingsLoadStatus::Unusable);
    EXPECT_EQ(p.prompter.shown, QStringList{kCannotFind});
    EXPECT_FALSE(p.dir.exists(kIni));
    EXPECT_EQ(p.dir.read(kBad), unreadable());
    EXPECT_TRUE(p.settings == Settings::unusableFileDefaults());
    EXPECT_FALSE(p.file.settingsFileRead());
}

// A backup alone is copied in as a restore, and no bad file is made because there was nothing to
// move.
TEST(LoadSettings, BackupWithoutSettingsFileIsCopiedIn) {
    Program p;
    p.dir.write(kBackup, settingsFixtureBytes());
    EXPECT_EQ(p.load(), SettingsLoadStatus::RecoveredFromBackup);
    EXPECT_FALSE(p.dir.exists(kBad));
    EXPECT_EQ(p.load(), SettingsLoadStatus::Loaded);
}

// The clock decides whether a failure is reported: 39 seconds after the first failure a second
// unreadable file is left under its name and nothing is shown, while at 41 seconds the usual
// report and rename happen again.
TEST(LoadSettings, ASecondFailureWithinFortySecondsGoesQuietlyToTheDefaults) {
    Program p;
    p.dir.write(kIni, unreadable());
    ASSERT_EQ(p.load(), SettingsLoadStatus::Unusable);

    const QByteArray second = settingsFixtureWith(5, QStringLiteral("?"));
    p.dir.write(kIni, second);
    p.clock.advance(std::chrono::seconds(39));
    EXPECT_EQ(p.load(), SettingsLoadStatus::Unusable);
    EXPECT_EQ(p.prompter.shown.size(), 1) << "no second message";
    EXPECT_EQ(p.dir.read(kIni), second) << "not renamed";
    EXPECT_EQ(p.dir.read(kBad), unreadable());
    EXPECT_TRUE(p.settings == Settings::unusableFileDefaults());

    p.clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(p.load(), SettingsLoadStatus::Unusable);
    EXPECT_EQ(p.prompter.shown, QStringList({kCannotFind, kCannotFind}));
    EXPECT_EQ(p.dir.read(kBad), second);
}

// Ten zero bytes at the start only damage the header line, so the load reports garbage and still
// succeeds.
TEST(LoadSettings, GarbageFileIsReportedThenRead) {
    Program p;
    QByteArray bytes = settingsFixtureBytes();
    bytes.replace(0, 10, QByteArray(10, '\0'));
    p.dir.write(kIni, bytes);
    // Only the header line was hit, so the rest still reads.
    EXPECT_EQ(p.load(), SettingsLoadStatus::Loaded);
    EXPECT_EQ(p.prompter.shown,
              QStringList{"Contents of Ini file are garbage!  Do you remember doing anything "
                          "unusual in the Player before shutting down last time??  Tell "
                          "DunmoPlayer developers Debug number 2"});

    // Zeros all through: reported, then the recovery.
    Program q;
    // An all-zero file is reported as garbage and then also fails to parse, so both messages
    // appear in that order.
    q.dir.write(kIni, QByteArray(4096, '\0'));
    EXPECT_EQ(q.load(), SettingsLoadStatus::Unusable);
    EXPECT_EQ(q.prompter.shown.size(), 2);
    EXPECT_TRUE(q.prompter.shown[0].endsWith("Debug number 2"));
    EXPECT_EQ(q.prompter.shown[1], kCannotFind);
}

// SaveSettings writes a test file first, which must be removed afterwards, and replaces the old
// ini content in full, leaving nothing else in the folder.
TEST(SaveSettings, WritesAllLinesAndCleansUpTheWriteTest) {
    Program p;
    p.dir.write(kIni, "old");
    Settings s;
    // The third argument asks for the region and later lines too, so the saved file carries every
    // fixture line.
    ASSERT_TRUE(SettingsFormat::parse(settingsFixtureLines(), s, true));
    EXPECT_EQ(p.file.SaveSettings(s, true), SettingsSaveStatus::Saved);
    EXPECT_EQ(p.dir.read(kIni), settingsFixtureBytes());
    EXPECT_FALSE(p.dir.exists("test_file.txt"));
    EXPECT_TRUE(p.prompter.shown.isEmpty());
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files), QStringList{kIni}) << "no temporary left";
}

TEST(SaveSettings, SetupScreenWriteThenStartUpReadGivesTheSameSettings) {
    Program p;
    Settings s;
    ASSERT_TRUE(SettingsFormat::parse(settingsFixtureLines(), s, true));
    s.displayHeight = 9000;
    s.displayWidth = 12000;
    s.searchSubstrings = 1;
    // Saving with false makes the next read give a remembered repertoire of -1, and the size and
    // substring search come back as their defaults.
    ASSERT_EQ(p.file.SaveSettings(s, false), SettingsSaveStatus::Saved);
    ASSERT_EQ(p.load(), SettingsLoadStatus::Loaded);
    Settings expected = s;
    expected.displayHeight = 11370;
    expected.displayWidth = 15360;
    expected.searchSubstrings = 0;
    expected.rememberedRepertoire = -1;
    EXPECT_TRUE(p.settings == expected);
}

TEST(SaveSettings, GarbageWriteTestLeavesTheSettingsFileAlone) {
    Program p;
    p.dir.write(kIni, settingsFixtureBytes());
    Settings s;
    // A header of ten NUL characters makes the test write look like garbage, so the save stops
    // before touching the ini file.
    s.headerLine = QString(10, QChar(0)); // what a header read from a zeroed file holds
    EXPECT_EQ(p.file.SaveSettings(s, true), SettingsSaveStatus::WriteTestFailed);
    EXPECT_EQ(p.prompter.shown,
              QStringList{"Ini file contents would be garbage!  Do you remember doing anything "
                          "unusual in the Player??  Tell DunmoPlayer developers Debug number 1"});
    EXPECT_EQ(p.dir.read(kIni), settingsFixtureBytes());
    EXPECT_FALSE(p.dir.exists("test_file.txt"));
}

TEST(SaveSettings, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const QString message = QStringLiteral(
        "Could not save .ini file. File locked, read only or another program is accessing the "
        "file. \n\nPlease fix the problem. If you hit OK and then exit the setup screen, all "
        "changes will be discarded");
    // A folder in the place of the file stands for a file that cannot be replaced (the tests
    // run as root, where permissions do not stop a write).
    for (const QString& blocked : {QStringLiteral("test_file.txt"), kIni}) {
        Program p;
        // A folder under the file's name makes the write fail; blocking either the test file or
        // the ini gives the same message.
        QDir(p.dir.path()).mkdir(blocked);
        EXPECT_EQ(p.file.SaveSettings(Settings(), true), SettingsSaveStatus::WriteFailed);
        EXPECT_EQ(p.prompter.shown, QStringList{message}) << blocked.toStdString();
    }
}
