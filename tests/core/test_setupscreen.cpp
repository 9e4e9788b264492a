/*
 * Tests for SetupScreenModel, the logic of the settings screen, driven without any window. Its
 * collaborators are all recorders: RecordingHost stands in for the main window and records each
 * notification, ScriptedPrompter and RecordingNoticeBoard collect messages, VirtualClock moves
 * time by hand, and FakeMeasurer gives fixed text widths. SetupFixture::startWith plays a normal
 * start: it writes a settings file, loads it as the program's settings, prepares the model for
 * start-up, opens the screen and gives it focus. Tests then call the edit, switch and slider
 * methods and check the returned box text, the prompter messages, the host's records, and the file
 * read back after save or quit.
 */
#include "core/settingsfile.h"
#include "core/settingsformat.h"
#include "core/setupscreenhost.h"
#include "core/setupscreenmodel.h"
#include "core/textlines.h"
#include "core/textwidthmeasurer.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <gtest/gtest.h>

using Model = SetupScreenModel;
using Kind = CaptionLengthCheck::Kind;

namespace {

// Every character 100 twips wide, so a limit of 1012 twips lets 10 characters through.
class FakeMeasurer : public TextWidthMeasurer {
public:
    // Only families listed in missing are refused, which is what makes the missing-font notice
    // appear.
    bool canUseFont(const QString& family) const override { return !missing.contains(family); }
    // Font and size are ignored, so width depends only on the number of characters.
    int widthTwips(const QString& text, const QString&, int) const override {
        return int(text.size()) * 100;
    }
    QStringList missing;
};

// Each notification is stored or appended, so tests can check which calls came, in what order and
// how many times.
class RecordingHost : public SetupScreenHost {
public:
    // The running program's values, which a save keeps for everything the screen does not edit
    // (see SaveWritesTheWorkingCopyAndDressesTheMainWindow).
    const Settings& programSettings() const override { return program; }
    // Database1 is open unless a test changes it; reset() means no database is open, as on a first
    // run.
    std::optional<DatabaseIndex> openDatabase() const override { return open; }
    void pauseChanged(double seconds) override { pauses.push_back(seconds); }
    void teaserTimesChanged(double play, double holdoff) override {
        teasers.push_back({play, holdoff});
    }
    void autoTeachingDateChanged(bool on) override { autoTeaching = on; }
    void duplicateWarningChanged(bool on) override { duplicateWarnings.push_back(on); }
    void colourByDifficultyChanged(bool on) override { difficultyColouring.push_back(on); }
    void displayOptionsChanged(const DisplayOptions& options, bool relayout) override {
        display = options;
        relayouts.push_back(relayout);
    }
    void dragIconChanged(int index) override { dragIcons.push_back(index); }
    void musicFolderChanged(DatabaseIndex db, const QString& folder) override {
        musicFolders[db] = folder;
    }
    void cdDriveChanged(const QString& drive) override { cdDrive = drive; }
    void applySavedSettings(const Settings& saved) override {
        applied = saved;
        ++applyCount;
    }
    void reopenDatabase() override { ++reopens; }
    void showChooser() override { ++choosers; }

    // This default is replaced by the loaded file in startWith.
    Settings program = Settings::unusableFileDefaults();
    std::optional<DatabaseIndex> open = Database1;
    std::vector<double> pauses;
    std::vector<std::pair<double, double>> teasers;
    std::optional<bool> autoTeaching;
    std::vector<bool> duplicateWarnings, difficultyColouring, relayouts;
    DisplayOptions display;
    std::vector<int> dragIcons;
    PerDatabase<QString> musicFolders;
    QString cdDrive;
    Settings applied;
    int applyCount = 0, reopens = 0, choosers = 0;
};

// A settings file that passes every check of the save: two nicknames, type colours far from a
// white background.
Settings sampleSettings() {
    // Starts from the defaults for an unusable file, then fills in what the save checks look at.
    Settings s = Settings::unusableFileDefaults();
    s.headerLine = QStringLiteral("DunmoPlayer settings");
    s.databaseNicknames = {QStringLiteral("Intl"), QStringLiteral("Isr")};
    for (DatabaseIndex db : {Database1, Database2}) {
        for (int i = 0; i < 8; ++i) {
            s.typeCaptions[db][i] = QStringLiteral("Type%1").arg(i + 1);
            s.styleCaptions[db][i] = QStringLiteral("Style%1").arg(i + 1);
            s.typeColours[db][i] = 0x000080 + Colour(i); // dark reds
        }
        s.yearSliderMin[db] = 1950;
        s.yearSliderMax[db] = 2025;
    }
    // The caption that appears in the colour-closeness message.
    s.typeCaptions[Database2][3] = QStringLiteral("Hora");
    s.programmerNames[0] = QStringLiteral("Ann");
    // A white background stays well away from the dark type colours, so the colour check passes.
    s.queueBackColour = 0xFFFFFF;
    s.dragIconIndex = 3;
    s.recentlyTaughtWeeks = 8;
    s.screenSaverMode = QStringLiteral("OFF");
    return s;
}

void writeSettings(const TempFolder& dir, const Settings& s) {
    dir.write(QStringLiteral("dunmo_player.ini"), TextLines::join(SettingsFormat::format(s, true)));
}

struct SetupFixture : ::testing::Test {
    SetupFixture() { recreate(); }
    // The model is destroyed before the file is replaced, because it is built on *file and must
    // not outlive it.
    void recreate() {
        model.reset();
        file = std::make_unique<SettingsFile>(dir.path(), prompter, clock);
        model = std::make_unique<Model>(*file, host, prompter, notices, clock, measurer);
    }
    // The start-up load followed by the screen opened from the menu.
    void startWith(const Settings& s) {
        writeSettings(dir, s);
        recreate();
        Settings loaded;
        // The load status is ignored; whatever it read becomes the program's settings.
        file->LoadSettings(loaded);
        host.program = loaded;
        model->prepare(Model::Prepare::StartUp);
        model->open();
        // Caption-length warnings are given only while the screen has focus.
        model->setScreenHasFocus(true);
    }
    // Reads the file back from disk, to check what a save or quit actually left there.
    Settings readBack() {
        Settings s;
        EXPECT_TRUE(file->ReadSettings(s, NameRepairNotice::StartUp));
        return s;
    }

    TempFolder dir;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notices;
    VirtualClock clock;
    FakeMeasurer measurer;
    RecordingHost host;
    std::unique_ptr<SettingsFile> file;
    // It is declared last, so it is destroyed first, before the file, host and recorders it uses.
    std::unique_ptr<Model> model;
};

} // namespace

// Traced rules: both nicknames blank (spaces count as blank) asks for at least one. A blank
// nickname whose database file has content is refused for that database. A blank one whose file is
// missing or empty is saved.
TEST_F(SetupFixture, NicknameChecksDecideWhetherTheSaveGoesAhead) {
    struct Case {
        const char* nick1;
        const char* nick2;
        const char* intFile; // nullptr: no database file
        const char* isrFile;
        const char* message; // nullptr: saved
    } cases[] = {
        {"", "", nullptr, nullptr, "Please enter a Nickname for at least one of the databases"},
        {" ", "  ", nullptr, nullptr, "Please enter a Nickname for at least one of the databases"},
        {" ", "Isr", "\"a\"\r\n", nullptr, "Must have a Nickname for Database 1"},
        {"Intl", "", nullptr, "\"a\"\r\n", "Must have a Nickname for Database 2"},
        {"Intl", "", nullptr, nullptr, nullptr},
        {"Intl", "", nullptr, "", nullptr},
        {"", "Isr", "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nick1) + "|" + c.nick2);
        // Both database files are removed so each case starts with only the files it names.
        QFile::remove(dir.file("dance_data_int.txt"));
        QFile::remove(dir.file("dance_data_isr.txt"));
        if (c.intFile)
            dir.write("dance_data_int.txt", c.intFile);
        if (c.isrFile)
            dir.write("dance_data_isr.txt", c.isrFile);
        startWith(sampleSettings());
        prompter.shown.clear();
        model->editNickname(Database1, QString::fromLatin1(c.nick1));
        model->editNickname(Database2, QString::fromLatin1(c.nick2));

        const Model::Result result = model->save();
        if (c.message) {
            EXPECT_EQ(result, Model::Result::StaysOpen);
            EXPECT_EQ(prompter.shown, QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(model->isShown());
            // The refused save left the file with the sample's nicknames.
            EXPECT_EQ(readBack().databaseNicknames, sampleSettings().databaseNicknames);
            // Quitting applies the same checks.
            prompter.shown.clear();
            EXPECT_EQ(model->quitWithoutSaving(), Model::Result::StaysOpen);
            EXPECT_EQ(prompter.shown, QStringList{QString::fromLatin1(c.message)});
        } else {
            EXPECT_EQ(result, Model::Result::Closed);
            EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join('|').toStdString();
            // The saved Database 2 nickname is what was typed, even when it was empty.
            EXPECT_EQ(readBack().databaseNicknames[Database2], QString::fromLatin1(c.nick2));
        }
    }
}

// With background (100,50,0), a colour 100 apart in red and 50 in green is refused. A colour 120
// apart in red alone, 90 in green alone or 120 in blue alone is accepted.
TEST_F(SetupFixture, TypeColoursTooCloseToTheBackgroundRefuseTheSave) {
    struct Case {
        Colour background;
        Colour colour; // given to type 4 of Database 2 ("Hora")
        bool refused;
    } cases[] = {
        {0xFFFFFF, 0xFFFFFF, true},
        {SetupColours::join({100, 50, 0}), SetupColours::join({200, 0, 0}), true},
        {SetupColours::join({100, 50, 0}), SetupColours::join({220, 50, 0}),
         false}, // red 120 apart
        {SetupColours::join({100, 50, 0}), SetupColours::join({100, 140, 0}), false},  // green 90
        {SetupColours::join({100, 50, 0}), SetupColours::join({100, 50, 120}), false}, // blue 120
    };
    for (const Case& c : cases) {
        Settings s = sampleSettings();
        s.queueBackColour = c.background;
        for (DatabaseIndex db : {Database1, Database2})
            s.typeColours[db].fill(c.background ^ 0xFFFFFF); // the opposite colour: far away
        // Only this entry can be close to the background, so any refusal names it.
        s.typeColours[Database2][3] = c.colour;
        startWith(s);
        prompter.shown.clear();

        const Model::Result result = model->save();
        EXPECT_EQ(result, c.refused ? Model::Result::StaysOpen : Model::Result::Closed);
        if (c.refused) {
            EXPECT_EQ(prompter.shown, QStringList{"Color chosen for Hora dances in Database 2  is "
                                                  "too close to the background color. Settings "
                                                  "will not be saved"});
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty());
        }
    }
}

TEST_F(SetupFixture, BoxesKeepTheirValuesInRange) {
    startWith(sampleSettings());
    struct Case {
        // A pointer to one of the model's edit methods, each of which takes the typed text and
        // returns what the box shows.
        QString (Model::*edit)(const QString&);
        QString typed, shown;
    } cases[] = {
        {&Model::editTeaserPlay, "80", "50"},
        {&Model::editTeaserPlay, "12.5", "12.5"},
        {&Model::editTeaserHoldoff, "-4", "0"},
        {&Model::editWeeks, "120", "99"},
        {&Model::editWeeks, "-4", "0"},
        {&Model::editWeeks, "12.7", "12"},
        {&Model::editWeeks, "", ""},
        {&Model::editWheel, "1", "2"},
        {&Model::editWheel, "0", "2"},
        {&Model::editWheel, "1500", "999"},
        {&Model::editWheel, "-5", "-5"},
        {&Model::editWheel, "25", "25"},
    };
    // Traced results: teaser play stops at 50 and holdoff at 0, weeks are kept between 0 and 99
    // and cut to a whole number, and a wheel amount from 0 to 1 becomes 2 while 1500 becomes 999.
    // Yet -5 is shown unchanged.
    for (const Case& c : cases)
        EXPECT_EQ((model.get()->*c.edit)(c.typed), c.shown) << c.typed.toStdString();
    EXPECT_EQ(model->working().wheelScrollAmount, "25");
    // The empty weeks box leaves 0 in the working copy although the box shows nothing.
    EXPECT_EQ(model->working().recentlyTaughtWeeks, 0);
    ASSERT_FALSE(host.teasers.empty());
    // The host got the last teaser pair: play 12.5 and holdoff 0.
    EXPECT_EQ(host.teasers.back(), std::make_pair(12.5, 0.0));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Text that is not a number is shown as typed with a message, and the working value stays at
    // the last good one, "25".
    EXPECT_EQ(model->editWheel("abc"), "abc");
    EXPECT_EQ(prompter.shown, QStringList{"Value not a number - please fix"});
    EXPECT_EQ(model->working().wheelScrollAmount, "25");
}

TEST_F(SetupFixture, PauseIsClampedAndFollowedByTheOpenDatabaseOnly) {
    startWith(sampleSettings());
    host.open = Database2;
    // Each value is kept between 0 and 50, and the host is told only for the open database,
    // Database2.
    EXPECT_EQ(model->editPause(Database2, "75"), "50");
    EXPECT_EQ(model->editPause(Database2, "-3"), "0");
    EXPECT_EQ(model->editPause(Database2, "7.5"), "7.5");
    EXPECT_EQ(host.pauses, (std::vector<double>{50, 0, 7.5}));
    // Database1 is not open, so the host hears nothing; the working copy keeps only the leading
    // number "12".
    EXPECT_EQ(model->editPause(Database1, "12abc"), "12abc");
    EXPECT_EQ(model->working().pauseSeconds, (PerDatabase<QString>{"12", "7.5"}));
    EXPECT_EQ(host.pauses.size(), 3u);
}

TEST_F(SetupFixture, IllegalCharactersNeverReachAProgrammerName) {
    startWith(sampleSettings());
    // The illegal character is dropped and named in a message.
    EXPECT_EQ(model->editProgrammerName(2, "Bo/b"), "Bob");
    EXPECT_EQ(prompter.shown,
              QStringList{"'/' is an illegal character for Programmer name - ignored"});
    prompter.shown.clear();
    // A paste with several: one message, every one dropped.
    EXPECT_EQ(model->editProgrammerName(2, "a\\b|c:d<e>f*g?h\"i"), "abcdefghi");
    EXPECT_EQ(prompter.shown,
              QStringList{"'\\' is an illegal character for Programmer name - ignored"});
    EXPECT_EQ(model->working().programmerNames[2], "abcdefghi");
}

TEST_F(SetupFixture, DoubleQuotesAreDroppedFromQuotedValues) {
    startWith(sampleSettings());
    // Quotes are stripped from each of these quoted values, and the area heading follows the
    // edited nickname.
    EXPECT_EQ(model->editNickname(Database1, "The \"Big\" one"), "The Big one");
    EXPECT_EQ(model->editStyleCaption(Database1, 0, "a\"b"), "ab");
    EXPECT_EQ(model->editRepertoireCaption(Database2, 7, "\"x\""), "x");
    EXPECT_EQ(model->areaHeading(Database1), "The Big one");
    ASSERT_EQ(model->save(), Model::Result::Closed);
    const Settings back = readBack();
    EXPECT_EQ(back.databaseNicknames[Database1], "The Big one");
    EXPECT_EQ(back.repertoireCaptions[Database2][7], "x");
}

TEST_F(SetupFixture, DragIconCyclesThroughAllFourteenAndQuitPutsTheFilesOneBack) {
    startWith(sampleSettings());
    // Fourteen clicks from index 3 come back to 3. Click ten wraps from 13 to 0, which is why
    // host.dragIcons[9] is 13 and [10] is 0.
    for (int i = 0; i < 14; ++i)
        model->clickDragIcon();
    EXPECT_EQ(model->working().dragIconIndex, 3);
    ASSERT_EQ(host.dragIcons.size(), 14u);
    EXPECT_EQ(host.dragIcons[10], 0); // after 13 comes 0
    EXPECT_EQ(host.dragIcons[9], 13);

    model->clickDragIcon();
    EXPECT_EQ(host.dragIcons.back(), 4);
    // Quitting sends the host the index the screen opened with, 3, undoing the one click to 4.
    EXPECT_EQ(model->quitWithoutSaving(), Model::Result::Closed);
    EXPECT_EQ(host.dragIcons.back(), 3);
}

TEST_F(SetupFixture, QuitThrowsTheEditsAwayAndTheNextOpeningShowsTheFile) {
    startWith(sampleSettings());
    model->editTypeCaption(Database1, 0, "Changed");
    model->editPause(Database1, "20");
    EXPECT_EQ(model->quitWithoutSaving(), Model::Result::Closed);
    EXPECT_FALSE(model->isShown());
    // Quitting never applies settings to the program.
    EXPECT_EQ(host.applyCount, 0);

    // Reopening rereads the file, so the pause box shows the file's 5 and not the typed 20.
    model->open();
    EXPECT_EQ(model->working().typeCaptions[Database1][0], "Type1");
    EXPECT_EQ(model->pauseText(Database1), "5");
    EXPECT_EQ(readBack().typeCaptions[Database1][0], "Type1");
}

TEST_F(SetupFixture, SaveWritesTheWorkingCopyAndDressesTheMainWindow) {
    Settings program = sampleSettings();
    startWith(program);
    // Values the screen does not edit are set on the program only after startWith, to show that
    // save takes them from the host.
    host.program.displayLeft = 1234;
    host.program.displayFlags = 2;
    host.program.regionNames[0] = QStringLiteral("Balkans");

    model->editTypeCaption(Database2, 0, "Circle");
    model->editProgrammerName(5, "Zoe");
    model->editYearSlider(Database1, true, "2030");
    model->setMusicFolder(Database2, "/music/isr");
    model->setDisplayShowsComplexity(true);
    model->setScreenSaver(true);
    model->setRememberRepertoire(false);
    // A normal save applies the settings, reopens the database and does not show the chooser.
    ASSERT_EQ(model->save(), Model::Result::Closed);

    EXPECT_FALSE(model->isShown());
    EXPECT_EQ(host.applyCount, 1);
    EXPECT_EQ(host.reopens, 1);
    EXPECT_EQ(host.choosers, 0);
    // The running program's own values survive; the screen's values are taken.
    EXPECT_EQ(host.applied.displayLeft, 1234);
    // The complexity switch turns the program's flags of 2 into 3.
    EXPECT_EQ(host.applied.displayFlags, 3);
    EXPECT_EQ(host.applied.regionNames[0], "Balkans");
    EXPECT_EQ(host.applied.typeCaptions[Database2][0], "Circle");

    const Settings back = readBack();
    EXPECT_EQ(back.typeCaptions[Database2][0], "Circle");
    EXPECT_EQ(back.programmerNames[5], "Zoe");
    EXPECT_EQ(back.yearSliderMax[Database1], 2030);
    EXPECT_EQ(back.musicFolder[Database2], "/music/isr");
    EXPECT_EQ(back.screenSaverMode, "ON");
    // Switching off remembered repertoire writes -1.
    EXPECT_EQ(back.rememberedRepertoire, -1);
    EXPECT_TRUE(back.displayShowsComplexity());
    // The program's region name reaches the file as well, not just the applied settings.
    EXPECT_EQ(back.regionNames[0], "Balkans");
}

TEST_F(SetupFixture, SaveWithinAChangeOfDatabaseDoesNotReopenIt) {
    startWith(sampleSettings());
    // Settings are still applied once, but the database is not reopened.
    ASSERT_EQ(model->save(Model::SaveMode::WithinDatabaseChange), Model::Result::Closed);
    EXPECT_EQ(host.applyCount, 1);
    EXPECT_EQ(host.reopens, 0);
}

TEST_F(SetupFixture, FirstRunSaveShowsTheChooser) {
    // No settings file at all: the controls are empty and the save leads to the chooser.
    host.program = Settings();
    host.open.reset();
    model->prepare(Model::Prepare::StartUp);
    EXPECT_FALSE(model->settingsFileOpenedAtPrepare());
    EXPECT_EQ(model->working().databaseNicknames, (PerDatabase<QString>{}));
    // With no file the weeks box shows 6 and the pause box 0.
    EXPECT_EQ(model->weeksText(), "6");
    EXPECT_EQ(model->pauseText(Database1), "0");

    EXPECT_EQ(model->save(), Model::Result::StaysOpen);
    EXPECT_EQ(prompter.shown.last(), "Please enter a Nickname for at least one of the databases");
    model->editNickname(Database1, "Folk");
    // After a first-run save the chooser is shown instead of reopening a database.
    ASSERT_EQ(model->save(), Model::Result::Closed);
    EXPECT_EQ(host.choosers, 1);
    EXPECT_EQ(host.reopens, 0);
    EXPECT_EQ(host.applied.databaseNicknames[Database1], "Folk");
    EXPECT_EQ(readBack().databaseNicknames[Database1], "Folk");
    EXPECT_EQ(readBack().recentlyTaughtWeeks, 6);

    // Opened again, it reads the file it wrote.
    model->open();
    EXPECT_TRUE(model->settingsFileOpenedAtPrepare());
}

TEST_F(SetupFixture, AFailedWriteKeepsTheScreenAndItsEdits) {
    startWith(sampleSettings());
    model->editTypeCaption(Database1, 1, "Kept");
    // A folder where the write test wants its file makes every write fail.
    QDir(dir.path()).mkdir("test_file.txt");

    // The failed save shows the message, keeps the screen open with its edits and applies nothing.
    EXPECT_EQ(model->save(), Model::Result::StaysOpen);
    EXPECT_TRUE(prompter.saw("Could not save .ini file."));
    EXPECT_TRUE(model->isShown());
    EXPECT_EQ(host.applyCount, 0);
    EXPECT_EQ(model->working().typeCaptions[Database1][1], "Kept");

    QDir(dir.path()).rmdir("test_file.txt");
    // Once the folder is gone the same edits save normally.
    EXPECT_EQ(model->save(), Model::Result::Closed);
    EXPECT_EQ(readBack().typeCaptions[Database1][1], "Kept");
}

TEST_F(SetupFixture, PreparingReportsAGarbageFileAndShowsEmptyControls) {
    startWith(sampleSettings());
    ASSERT_EQ(model->save(), Model::Result::Closed); // the next opening prepares again
    // Sixteen zero bytes replace the file after the save.
    dir.write("dunmo_player.ini", QByteArray(16, '\0'));
    prompter.shown.clear();

    model->open();
    const QString start =
        "Contents of Ini file are garbage!  Do you remember doing anything unusual "
        "in the Player?? Tell DunmoPlayer developers Debug number ";
    // Preparing reports the garbage file twice, with Debug numbers 4 and 5, and the controls stay
    // empty.
    EXPECT_EQ(prompter.shown, (QStringList{start + "4", start + "5"}));
    EXPECT_FALSE(model->settingsFileOpenedAtPrepare());
    EXPECT_TRUE(model->working().typeCaptions[Database1][0].isEmpty());
}

TEST_F(SetupFixture, OpeningFromTheMenuReportsRepairedProgrammerNames) {
    Settings s = sampleSettings();
    s.programmerNames[1] = QStringLiteral("A/B");
    startWith(s);
    // Only the start-up load reported the repaired name. The save then writes the repaired "A-B",
    // so the bad name is written again before reopening.
    EXPECT_EQ(prompter.shown.size(), 1); // the start-up load's report only
    model->save();
    prompter.shown.clear();

    writeSettings(dir, s);
    model->open();
    // Reading replaces the slash with a hyphen and says to save.
    EXPECT_EQ(model->working().programmerNames[1], "A-B");
    EXPECT_EQ(prompter.shown, QStringList{"Programmer name [A-B] contained illegal character(s) - "
                                          "replaced with hyphen - be sure to save when done"});
}

TEST_F(SetupFixture, SwitchesActOnTheMainWindowAtOnce) {
    startWith(sampleSettings());
    host.open = Database2;
    model->setDuplicateWarning(Database1, true);
    model->setDuplicateWarning(Database2, true);
    model->setColourByDifficulty(Database1, true);
    model->setColourByDifficulty(Database2, true);
    // Each switch is sent to the host only for the open database, Database2, hence one record
    // each.
    EXPECT_EQ(host.duplicateWarnings, std::vector<bool>{true});
    EXPECT_EQ(host.difficultyColouring, std::vector<bool>{true});
    // Both databases on give 3. Turning Database1 off leaves 1, so Database1 accounts for 2 and
    // Database2 for 1.
    EXPECT_EQ(model->working().colourByDifficulty, 3);
    model->setColourByDifficulty(Database1, false);
    EXPECT_EQ(model->working().colourByDifficulty, 1);

    model->setShowDuration(true);
    model->setHigherContrast(true);
    model->setDisplayShowsComplexity(true);
    model->setHideLegend(true);
    // Of these four switches, only hiding the legend asks the main window to lay itself out again.
    EXPECT_EQ(host.relayouts, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(host.display, (SetupScreenHost::DisplayOptions{true, true, true, true}));

    model->setAutoTeachingDate(true);
    model->setCdDrive("/dev/sr1");
    model->setMusicFolder(Database1, "/m");
    EXPECT_EQ(host.autoTeaching, true);
    EXPECT_EQ(host.cdDrive, "/dev/sr1");
    EXPECT_EQ(host.musicFolders[Database1], "/m");
}

TEST_F(SetupFixture, ShowWideTradesOneListForAnother) {
    startWith(sampleSettings());
    using L = Model::FolderList;
    // Music list widths: 1935 narrow and 3950 wide. Going wide hides that database's played-log
    // list, and going back shows it again.
    EXPECT_EQ(model->folderListWidthTwips(Database1, L::Music), 1935);
    model->setShowWide(Database1, L::Music, true);
    EXPECT_EQ(model->folderListWidthTwips(Database1, L::Music), 3950);
    EXPECT_FALSE(model->playedLogListVisible(Database1));
    EXPECT_TRUE(model->playedLogListVisible(Database2));
    model->setShowWide(Database2, L::PlayedLog, true);
    // A wide played-log list, 3255 wide, hides that database's type captions.
    EXPECT_EQ(model->folderListWidthTwips(Database2, L::PlayedLog), 3255);
    EXPECT_FALSE(model->typeCaptionsVisible(Database2));
    model->setShowWide(Database1, L::Music, false);
    EXPECT_EQ(model->folderListWidthTwips(Database1, L::Music), 1935);
    EXPECT_TRUE(model->playedLogListVisible(Database1));
}

TEST_F(SetupFixture, LongCaptionsWarnOnceWhileTheScreenHasTheFocus) {
    startWith(sampleSettings());
    struct Case {
        Kind kind;
        int fits; // characters that still fit at 100 twips each
        const char* warning;
    } cases[] = {
        {Kind::TypeCaption, 10, "Type name might be too long.  May not fit on main program screen"},
        {Kind::StyleCaption, 10,
         "Style name might be too long.  May  not fit on main program screen"},
        {Kind::RepertoireCaption, 15,
         "Repertoire name might be too long.  May not fit on main program screen"},
        {Kind::ProgrammerName, 19,
         "Programmer name might be too long.  May  not fit on selector buttons"},
        {Kind::Nickname, 37, "Database name might be too long.  May  not fit on button"},
    };
    // Sends the text to the edit box of the given kind, using Database1 and entry 2 where one is
    // needed.
    auto edit = [&](Kind kind, const QString& text) {
        switch (kind) {
        case Kind::TypeCaption:
            model->editTypeCaption(Database1, 2, text);
            break;
        case Kind::StyleCaption:
            model->editStyleCaption(Database1, 2, text);
            break;
        case Kind::RepertoireCaption:
            model->editRepertoireCaption(Database1, 2, text);
            break;
        case Kind::ProgrammerName:
            model->editProgrammerName(2, text);
            break;
        case Kind::Nickname:
            model->editNickname(Database1, text);
            break;
        }
    };
    // For each kind, text that fits gives no warning, and the first text too long warns once with
    // no repeat for longer text. Coming back within the limit re-arms the warning, which is why
    // the count reaches 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        prompter.shown.clear();
        edit(c.kind, QString(c.fits, 'w') + "  "); // trailing blanks do not count
        EXPECT_TRUE(prompter.shown.isEmpty());
        edit(c.kind, QString(c.fits + 1, 'w'));
        edit(c.kind, QString(c.fits + 2, 'w'));
        EXPECT_EQ(prompter.shown, QStringList{c.warning});
        edit(c.kind, QString(c.fits, 'w'));
        edit(c.kind, QString(c.fits + 1, 'w'));
        EXPECT_EQ(prompter.shown.size(), 2);
    }
    prompter.shown.clear();
    model->setScreenHasFocus(false);
    // Without focus even 30 characters give no warning.
    model->editTypeCaption(Database1, 5, QString(30, 'w'));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(SetupFixture, AMissingMeasuringFontIsNotedOnceForSevenSeconds) {
    measurer.missing = {"MS Sans Serif"};
    startWith(sampleSettings());
    // Two edits with the measuring font missing give a single notice.
    model->editTypeCaption(Database1, 0, "a");
    model->editTypeCaption(Database1, 0, "ab");
    EXPECT_EQ(notices.shown, QStringList{"NOTE!! Your computer can't check text length. Tell Dunmo "
                                         "folks you got this msg"});
    EXPECT_TRUE(notices.visible);
    // The notice stays up at 6.9 seconds and is gone at 7.1.
    clock.advance(std::chrono::milliseconds(6900));
    EXPECT_TRUE(notices.visible);
    clock.advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(notices.visible);
    // Measuring goes on.
    model->editTypeCaption(Database1, 0, QString(11, 'w'));
    EXPECT_TRUE(prompter.saw("Type name might be too long."));
    EXPECT_EQ(notices.shown.size(), 1);
}

TEST_F(SetupFixture, SlidersAdjustTheSelectedColour) {
    startWith(sampleSettings());
    const SetupColours& colours = model->colours();
    EXPECT_EQ(colours.sampleText(), "Click  here or a type caption");

    // Nothing selected: only the sample's text colour follows.
    model->moveSliders({10, 20, 30});
    EXPECT_EQ(colours.sampleTextColour(), SetupColours::join({10, 20, 30}));
    EXPECT_EQ(model->working().queueBackColour, 0xFFFFFFu);

    // Selecting a type caption loads its colour into the sliders and changes the sample text.
    model->selectTypeCaption(Database2, 3);
    EXPECT_EQ(colours.sampleText(), "Color will look like this");
    EXPECT_EQ(colours.sliders(), SetupColours::split(sampleSettings().typeColours[Database2][3]));
    model->moveSliders({250, 250, 200});
    EXPECT_EQ(model->working().typeColours[Database2][3], SetupColours::join({250, 250, 200}));
    // A light colour gives black caption text.
    EXPECT_EQ(colours.typeCaptionTextColour(Database2, 3), SetupColours::kBlack);
    EXPECT_EQ(colours.sampleTextColour(), SetupColours::join({250, 250, 200}));
    model->moveSliders({40, 40, 40}); // 0.299*40 + 0.587*40 + 0.114*40 = 40: dark
    EXPECT_EQ(colours.typeCaptionTextColour(Database2, 3), SetupColours::kWhite);

    // The sample box selects the background, and the sliders show its white.
    model->selectSampleBox();
    EXPECT_EQ(colours.sampleText(), "Use sliders to adjust backcolor");
    EXPECT_EQ(colours.sliders(), (SetupColours::Rgb{255, 255, 255}));
    // Grey at 128 gives white text and at 129 black; the type colour set earlier stays as it was.
    model->moveSliders({128, 128, 128}); // exactly 128: white text
    EXPECT_EQ(model->working().queueBackColour, SetupColours::join({128, 128, 128}));
    EXPECT_EQ(colours.sampleTextColour(), SetupColours::kWhite);
    model->moveSliders({129, 129, 129});
    EXPECT_EQ(colours.sampleTextColour(), SetupColours::kBlack);
    EXPECT_EQ(model->working().typeColours[Database2][3], SetupColours::join({40, 40, 40}));
}
