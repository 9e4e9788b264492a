/*
 * Checks the editor's add-folder mode, which adds a dance for each new music file in a chosen
 * folder, taking country, choreographer and option values from the editor. The fixture's database
 * starts with a Hora stored elsewhere, and the music folder holds three music files and a text
 * file. run() presses Add, then advances the virtual clock until the sliced run reports it has
 * finished. The tests cover name clashes, refusing and skipping material already added,
 * subfolders, the blank-country and backup questions, and how lengths are taken while the player
 * is busy.
 */
#include "editorfixture.h"
#include "maintenance/addingreport.h"
#include "maintenance/folderaddrun.h"

namespace {

class FolderAdd : public EditorFixture {
protected:
    // Hora is loaded with the folder /old/place, so the Hora.wav found here is a different file
    // with a clashing name.
    void SetUp() override {
        load({dance(QStringLiteral("Hora"), QStringLiteral("/old/place"))});
        musicFile(QStringLiteral("Alunelul.mp3"), 150);
        musicFile(QStringLiteral("Hora.wav"), 210);
        musicFile(QStringLiteral("Sirba.flac"), 95);
        musicFile(QStringLiteral("notes.txt"), 1);
        open();
    }
    void open() {
        // Opening must succeed; Romania is typed so that only the test that clears the country
        // meets the blank-country question.
        ASSERT_TRUE(editor.openAdding(EditorMode::AddFolder));
        editor.countryTyped(QStringLiteral("Romania"));
    }
    // The run goes in slices on the window's timer.
    void run() {
        // At most 1000 ticks of 10 ms, ten virtual seconds; the assertion afterwards fails any run
        // that never ends.
        editor.addFolderPressed();
        for (int i = 0; i < 1000 && editor.state().folderRunActive; ++i)
            clock.advance(std::chrono::milliseconds(10));
        ASSERT_FALSE(editor.state().folderRunActive);
    }
    void goTo(const QString& path) {
        editor.folderChanged(path);
        editor.folderClicked();
    }
};

// Hora.wav becomes Hora#01 because Hora is taken. notes.txt is not counted, so three files are
// examined, and with the loaded Hora four dances are found and saved.
TEST_F(FolderAdd, AddsTheNewMusicFilesWithTheEditorsValues) {
    EXPECT_EQ(editor.caption(), QStringLiteral("Add all the new dances in selected directory"));
    editor.chooseComplexity(3);
    editor.choreographerTyped(QStringLiteral("Ion"));
    run();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Alunelul"), QStringLiteral("Hora"),
                                    QStringLiteral("Hora#01"), QStringLiteral("Sirba")}));
    const DanceRecord& sirba = record(QStringLiteral("Sirba"));
    EXPECT_EQ(sirba.fileName, QStringLiteral("Sirba.flac"));
    EXPECT_EQ(sirba.folder, music());
    EXPECT_DOUBLE_EQ(sirba.durationSeconds, 95);
    EXPECT_EQ(sirba.country, QStringLiteral("Romania"));
    EXPECT_EQ(sirba.choreographer, QStringLiteral("Ion"));
    EXPECT_EQ(sirba.complexity, 3);
    EXPECT_EQ(sirba.energy, 1);
    EXPECT_EQ(sirba.style, 0);
    EXPECT_EQ(sirba.volumeAdjust, -1200);
    EXPECT_EQ(record(QStringLiteral("Hora#01")).fileName, QStringLiteral("Hora.wav"));
    EXPECT_EQ(prompter.shown.last(), FolderAddRun::addedMessage);
    EXPECT_EQ(selector.foundCount(), 4);
    EXPECT_EQ(editor.state().filesExamined, 3);
    EXPECT_TRUE(editor.state().editorsEnabled);

    EXPECT_TRUE(editor.closeButton());
    EXPECT_EQ(savedRecords().size(), 4u);
}

// A second press in the same window is refused before any run starts.
TEST_F(FolderAdd, TheSameFolderTwiceIsRefusedThenSkippedAsIdentical) {
    run();
    prompter.shown.clear();
    editor.addFolderPressed();
    EXPECT_TRUE(
        prompter.shown.last().startsWith(QStringLiteral("You already added this directory\n")));

    // In a fresh window, after moving off the folder and back, every file is already there.
    ASSERT_TRUE(editor.closeButton());
    open();
    goTo(folder.path());
    goTo(music());
    run();
    EXPECT_TRUE(prompter.saw(FolderAddRun::alreadyAddedMessage));
    EXPECT_EQ(database.count(), 4);
}

// With exact duplicates retained, the three music files are added again with energy 3, each taking
// the next free suffix: Hora#02, because Hora and Hora#01 are taken.
TEST_F(FolderAdd, RetainingDuplicatesWithOtherValuesAddsEveryFileAgain) {
    run();
    editor.retainExactDuplicatesToggled(true);
    editor.chooseEnergy(3);
    run();
    EXPECT_EQ(database.count(), 7);
    EXPECT_EQ(record(QStringLiteral("Alunelul#01")).energy, 3);
    EXPECT_EQ(record(QStringLiteral("Hora#02")).fileName, QStringLiteral("Hora.wav"));
    EXPECT_EQ(record(QStringLiteral("Sirba#01")).fileName, QStringLiteral("Sirba.flac"));
}

// The first run does not enter copies. The second run, on copies, skips Alunelul, whose length
// differs by a ten-millionth of a second, but adds Sirba, one second longer, as Sirba#01.
TEST_F(FolderAdd, TheSameRecordingInAnotherFolderIsSkipped) {
    musicFile(QStringLiteral("copies/Alunelul.mp3"), 150.0000001);
    musicFile(QStringLiteral("copies/Sirba.flac"), 96);
    run();
    goTo(music(QStringLiteral("copies")));
    run();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Alunelul"), QStringLiteral("Hora"),
                                    QStringLiteral("Hora#01"), QStringLiteral("Sirba"),
                                    QStringLiteral("Sirba#01")}));
    EXPECT_EQ(record(QStringLiteral("Sirba#01")).folder, music(QStringLiteral("copies")));
}

// Kolo and the deeper Zwiefacher are found, and the folder Čudna is skipped as invalid. Čoček,
// written in the report with question marks in place of its Č letters, is counted as one name not
// found, under a single heading.
TEST_F(FolderAdd, SubfoldersAreWalkedAndUnreadableOnesReported) {
    musicFile(QStringLiteral("b-side/Kolo.mp3"), 120);
    musicFile(QStringLiteral("b-side/deeper/Zwiefacher.ogg"), 130);
    musicFile(QStringLiteral("Čudna/Ora.mp3"), 140);
    musicFile(QStringLiteral("b-side/Čoček.mp3"), 140);
    editor.includeSubfoldersToggled(true);
    EXPECT_EQ(editor.addFolderButtonCaption(),
              QStringLiteral("&Add all new dances starting in selected directory"));
    run();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Alunelul"), QStringLiteral("Hora"),
                                    QStringLiteral("Hora#01"), QStringLiteral("Kolo"),
                                    QStringLiteral("Sirba"), QStringLiteral("Zwiefacher")}));
    EXPECT_TRUE(prompter.shown.contains(FolderAddRun::invalidSubfolderMessage));
    EXPECT_TRUE(prompter.shown.contains(
        FolderAddRun::notFoundMessage(1, folder.file(QStringLiteral("db_probs.txt")))));

    const QString report = QString::fromLatin1(folder.read(QStringLiteral("db_probs.txt")));
    EXPECT_EQ(report.count(QStringLiteral("The following name(s) are missing")), 1);
    EXPECT_TRUE(
        report.contains(AddingReport::missingPrefix + music(QStringLiteral("b-side/?o?ek.mp3"))));
    EXPECT_TRUE(report.contains(QStringLiteral("Invalid characters in the directory name: ") +
                                music(QStringLiteral("?udna"))));
}

// The first No stops at the country question. Then Yes to it and No to the backup question stop
// before anything is added. Once the backup is accepted, the next press must not ask again.
TEST_F(FolderAdd, ABlankCountryAsksAndTheBackupQuestionComesOnce) {
    editor.countryTyped(QString());
    prompter.answer(false);
    editor.addFolderPressed();
    EXPECT_EQ(prompter.shown.last(),
              QStringLiteral("OK, fill something in Country box or select dropdown"));
    EXPECT_EQ(database.count(), 1);

    prompter.answer(true);  // blank country is fine
    prompter.answer(false); // not without a backup
    editor.addFolderPressed();
    EXPECT_TRUE(prompter.shown.last().startsWith(QStringLiteral("About to add dances.")));
    EXPECT_EQ(database.count(), 1);
    prompter.shown.clear();
    prompter.answer(true);
    run();
    EXPECT_FALSE(prompter.saw(QStringLiteral("About to add dances.")));
    EXPECT_EQ(database.count(), 4);
}

// While another file plays, lengths are not read: every new dance gets 180 seconds, the message
// says defaults were used, and the player keeps its file.
TEST_F(FolderAdd, LengthsDefaultWhileADancePlays) {
    player.dance_name(QStringLiteral("/elsewhere/playing.mp3"));
    player.play();
    run();
    EXPECT_DOUBLE_EQ(record(QStringLiteral("Sirba")).durationSeconds, 180.0);
    EXPECT_EQ(prompter.shown.last(), FolderAddRun::addedWithDefaultsMessage);
    EXPECT_EQ(player.get_file_name(), QStringLiteral("/elsewhere/playing.mp3"));
}

// A paused dance is held in the player at its marker, which then reads as stopped. The run
// must not open the files in its place, or Un-Pause would play the last file measured.
TEST_F(FolderAdd, APausedDanceKeepsThePlayerThroughARun) {
    player.dance_name(QStringLiteral("/elsewhere/paused.mp3"));
    host.danceWaiting = true;
    player.calls.clear();
    run();
    EXPECT_DOUBLE_EQ(record(QStringLiteral("Sirba")).durationSeconds, 180.0);
    EXPECT_EQ(prompter.shown.last(), FolderAddRun::addedWithDefaultsMessage);
    EXPECT_EQ(player.get_file_name(), QStringLiteral("/elsewhere/paused.mp3"));
    EXPECT_TRUE(player.calls.filter(QStringLiteral("dance_name")).isEmpty())
        << player.calls.join(QStringLiteral(", ")).toStdString();
}

// A length of -1 from the player is stored as zero.
TEST_F(FolderAdd, AFileThePlayerCannotOpenKeepsNoLength) {
    player.setDuration(music(QStringLiteral("Sirba.flac")), -1);
    run();
    EXPECT_EQ(record(QStringLiteral("Sirba")).durationSeconds, 0.0);
}

} // namespace
