/*
 * Tests for MergeSettingsAtExit, the shutdown step that re-reads the settings file as it is now on
 * disk and writes into it only the run's own values, leaving every other line as the file holds
 * it. Each test builds a Shutdown, which writes the fixture file and loads it into memory as a
 * normal start does. It then changes memory or the file, merges, and checks three things: the
 * lines written, the messages the prompter recorded and the bytes left on disk. A file that cannot
 * be read is left alone silently, while a garbage header or a failed write test is reported.
 */
#include "core/settingsfile.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "test_settings_fixture.h"
#include "virtualclock.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kIni = QStringLiteral("dunmo_player.ini");

// The members are built in the order they are declared, so dir, prompter and clock already exist
// when file is built from them.
struct Shutdown {
    TempFolder dir;
    ScriptedPrompter prompter;
    VirtualClock clock;
    SettingsFile file{dir.path(), prompter, clock};
    Settings memory;

    // A run that loaded the fixture.
    Shutdown() {
        // The fixture is written before the load so that memory starts from the file's values, as
        // it does after a real start-up.
        dir.write(kIni, settingsFixtureBytes());
        file.LoadSettings(memory);
    }
    // The file as it stands after the merge, split into lines, so tests can index them from 0.
    QStringList written() const { return TextLines::split(dir.read(kIni)); }
};

} // namespace

TEST(MergeSettingsAtExit, WritesTheRunTimeValuesIntoTheFileAsItStands) {
    Shutdown s;
    // The running program holds other values for things the merge must not write...
    s.memory.databaseNicknames[Database1] = QStringLiteral("Changed in memory");
    s.memory.queueBackColour = 0x000000;
    s.memory.colourByDifficulty = 1;
    s.memory.programmerNames[0] = QStringLiteral("Zed");
    s.memory.dragIconIndex = 9;
    // ...and new values for the ones it writes.
    s.memory.reservedText = QStringLiteral("new reserved");
    s.memory.screenSaverMode = QStringLiteral("ON");
    s.memory.doTradPopups = false;
    s.memory.showDurationOnDisplay = true;
    s.memory.doPathTooltips = false;
    s.memory.wheelScrollAmount = QStringLiteral("25");
    s.memory.displayBandPosition = 0.579;
    s.memory.displayDanceCount = 5;
    s.memory.displaySpareNumber = 0;
    s.memory.hideLegend = true;
    s.memory.higherContrast = false;
    s.memory.regionNames[2] = QStringLiteral(" Alps (Austria, Switzerland)");

    ExitValues run;
    run.repertoireMask = 5; // boxes 0 and 2
    // The expected line keeps -3000 as its first field, while 160000, 7000 and 20000 do not appear
    // in it as given.
    run.displayLeft = -3000;
    run.displayTop = 160000;
    run.displayHeight = 7000;
    run.displayWidth = 20000;
    run.displayOn = true;
    run.displayShowsCountries = false;
    run.searchSubstrings = true;
    run.displayWindowState = 2;

    // The merge succeeds without a prompt and leaves no write-test file behind.
    ASSERT_TRUE(s.file.MergeSettingsAtExit(s.memory, run));
    EXPECT_TRUE(s.prompter.shown.isEmpty());
    EXPECT_FALSE(s.dir.exists("test_file.txt"));

    const QStringList before = settingsFixtureLines();
    const QStringList after = s.written();
    // The fixture's 52 fixed lines; any later "name=value" lines would follow them.
    ASSERT_EQ(after.size(), 52);
    for (int line = 1; line <= 32; ++line)
        EXPECT_EQ(after[line - 1], before[line - 1]) << "line " << line;
    EXPECT_EQ(after[32], "5,1,1950,2024,1960,2020,6,3");
    EXPECT_EQ(after[33], "-3000,0,3,8000,10000,1,2,2");
    // The colour field keeps the file's "15790320" rather than memory's 0, and 0.579 becomes 0.57,
    // which means it is cut rather than rounded.
    EXPECT_EQ(after[34], "\"new reserved\",\"15790320\",\"ON\",#FALSE#,#TRUE#,#FALSE#,\"25\",0.57");
    // The dance count 5 and spare number 0 are written with a leading blank, and the future-use
    // fields keep the file's text exactly, misspelling included.
    EXPECT_EQ(after[35], "\" 5\",\" 0\",#TRUE#,#FALSE#,\"Future_use\",\"Fuuture_use\","
                         "\"Future_use\",\"Future_use\"");
    EXPECT_EQ(after[36], before[36]);
    // The region name is written with its leading blank kept.
    EXPECT_EQ(after[38], " Alps (Austria, Switzerland)");
}

TEST(MergeSettingsAtExit, TheMainWindowPlaceIsALaterLineBesideTheOthers) {
    Shutdown s;
    s.memory.setLaterLine(QStringLiteral("Kept"), QStringLiteral("yes"));
    // ExitValues::from gives run values taken from memory, with an empty main-window geometry
    // here.
    ExitValues run = ExitValues::from(s.memory);
    EXPECT_TRUE(run.mainWindowGeometry.isEmpty());
    ASSERT_TRUE(s.file.MergeSettingsAtExit(s.memory, run));
    // An empty geometry adds no MainWindow line, and the later line already in memory is kept.
    EXPECT_EQ(s.written().mid(52), QStringList{"Kept=yes"});

    s.memory.setLaterLine(QStringLiteral("MainWindow"), QStringLiteral("0,0,800,600"));
    // The run's geometry replaces the 0,0,800,600 that memory held under the same name.
    run.mainWindowGeometry = QStringLiteral("40,30,1500,900");
    ASSERT_TRUE(s.file.MergeSettingsAtExit(s.memory, run));
    EXPECT_EQ(s.written().mid(52), (QStringList{"Kept=yes", "MainWindow=40,30,1500,900"}));
    // The next start reads it back.
    Settings next;
    ASSERT_EQ(s.file.LoadSettings(next), SettingsLoadStatus::Loaded);
    EXPECT_EQ(next.laterLine(u"MainWindow"), "40,30,1500,900");
}

// Traced cases: a file value of 1 becomes the mask 5, -1 stays -1 whatever the mask, 0 with mask 0
// stays 0, and 3 with mask 255 becomes 255.
TEST(MergeSettingsAtExit, RememberedRepertoireBecomesTheMaskUnlessSwitchedOff) {
    struct Case {
        const char* firstValue;
        int mask;
        const char* written;
    } cases[] = {{"1", 5, "5"}, {"-1", 5, "-1"}, {"0", 0, "0"}, {"3", 255, "255"}};
    for (const auto& c : cases) {
        Shutdown s;
        s.dir.write(kIni, settingsFixtureWith(33, QLatin1String(c.firstValue) +
                                                      QLatin1String(",1,1950,2024,1960,2020,6,3")));
        ExitValues run = ExitValues::from(s.memory);
        run.repertoireMask = c.mask;
        ASSERT_TRUE(s.file.MergeSettingsAtExit(s.memory, run));
        EXPECT_EQ(s.written()[32].section(',', 0, 0), c.written) << c.firstValue;
    }
}

// 0.999 gives 0.99 and not 1, 0.5 gives no trailing zero, and 0 gives "0".
TEST(MergeSettingsAtExit, BandPositionIsCutToTwoDecimals) {
    struct Case {
        double position;
        const char* written;
    } cases[] = {{0.579, "0.57"}, {0.29, "0.29"}, {0.5, "0.5"}, {0.999, "0.99"}, {0, "0"}};
    for (const auto& c : cases) {
        Shutdown s;
        s.memory.displayBandPosition = c.position;
        ASSERT_TRUE(s.file.MergeSettingsAtExit(s.memory, ExitValues::from(s.memory)));
        // From the eighth field to the end of the line, which is the band position alone.
        EXPECT_EQ(s.written()[34].section(',', 7), c.written) << c.position;
    }
}

TEST(MergeSettingsAtExit, AFileRestoredDuringTheRunKeepsItsValues) {
    Shutdown s;
    // The user restored an older settings backup while the program ran.
    QStringList restored = settingsFixtureLines();
    // Changed on disk after the load, so only a merge that builds on the current file keeps them.
    restored[2] = QStringLiteral("\"Old Israeli\",\"Old International\"");
    restored[8] = QStringLiteral("\"9\",\"9\"");
    s.dir.write(kIni, TextLines::join(restored));
    ASSERT_TRUE(s.file.MergeSettingsAtExit(s.memory, ExitValues::from(s.memory)));
    EXPECT_EQ(s.written()[2], restored[2]);
    EXPECT_EQ(s.written()[8], restored[8]);
}

// Returns false, leaves the bytes untouched and shows nothing, whether the file is 35 lines short,
// holds a value that does not parse, or is gone; a missing file is not recreated.
TEST(MergeSettingsAtExit, AFileThatCannotBeReadIsLeftAloneSilently) {
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"short", TextLines::join(settingsFixtureLines().mid(0, 35))},
        {"bad value", settingsFixtureWith(34, QStringLiteral("a,b"))},
    };
    for (const auto& c : cases) {
        Shutdown s;
        s.dir.write(kIni, c.bytes);
        EXPECT_FALSE(s.file.MergeSettingsAtExit(s.memory, ExitValues::from(s.memory))) << c.what;
        EXPECT_EQ(s.dir.read(kIni), c.bytes) << c.what;
        EXPECT_TRUE(s.prompter.shown.isEmpty()) << c.what;
    }
    Shutdown gone;
    QFile::remove(gone.dir.file(kIni));
    EXPECT_FALSE(gone.file.MergeSettingsAtExit(gone.memory, ExitValues::from(gone.memory)));
    EXPECT_FALSE(gone.dir.exists(kIni));
}

// The first ten bytes zeroed give two messages: Debug number 6 when reading and Debug number 3
// from the write test. The file is not rewritten.
TEST(MergeSettingsAtExit, GarbageFileIsReportedWhenSettingsWereRead) {
    Shutdown s;
    QByteArray zeroed = settingsFixtureBytes();
    zeroed.replace(0, 10, QByteArray(10, '\0'));
    s.dir.write(kIni, zeroed);
    EXPECT_FALSE(s.file.MergeSettingsAtExit(s.memory, ExitValues::from(s.memory)));
    // The header still holds the zeros, so the write test then refuses too.
    EXPECT_EQ(s.prompter.shown,
              QStringList({"Contents of Ini file are garbage!  Do you remember doing anything "
                           "unusual in the Player?? Tell DunmoPlayer developers Debug number 6",
                           "Ini file contents would be garbage!  Do you remember doing anything "
                           "unusual in the Player??  Tell DunmoPlayer developers Debug number 3"}));
    EXPECT_EQ(s.dir.read(kIni), zeroed);
}

TEST(MergeSettingsAtExit, AFailedWriteIsReported) {
    Shutdown s;
    // A folder with the write test's file name makes that test fail, so the merge stops with the
    // save message and writes nothing.
    QDir(s.dir.path()).mkdir(QStringLiteral("test_file.txt"));
    EXPECT_FALSE(s.file.MergeSettingsAtExit(s.memory, ExitValues::from(s.memory)));
    EXPECT_EQ(s.prompter.shown,
              QStringList{"Could not save .ini file. File locked, read only or another program is "
                          "accessing the file"});
    EXPECT_EQ(s.dir.read(kIni), settingsFixtureBytes());
}
