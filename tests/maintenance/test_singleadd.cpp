/*
 * Exercises the editor's single-dance adding mode through EditorFixture. Choosing a file prepares
 * its name and length, and addSelectedDance inserts the dance in alphabetical order. Records reach
 * disk only when the window closes. Each test starts with Hora and Kolo loaded, Hora.mp3 on disk
 * at 200 s and the editor open in AddSingle mode. Answers are queued before the action that asks,
 * and refusals are checked through the last prompter message.
 */
#include "editorfixture.h"
#include "maintenance/addingreport.h"
#include "maintenance/editorclosing.h"
#include "maintenance/singledanceadder.h"

namespace {

class SingleAdd : public EditorFixture {
protected:
    void SetUp() override {
        load({dance(QStringLiteral("Hora"), music()), dance(QStringLiteral("Kolo"), music())});
        musicFile(QStringLiteral("Hora.mp3"), 200);
        // Asserted because every test relies on the editor being open.
        ASSERT_TRUE(editor.openAdding(EditorMode::AddSingle));
    }
    void choose(const QString& fileName) { editor.fileChosen(fileName); }
};

TEST_F(SingleAdd, OpensOnTheMusicFolderWithItsOwnCaptions) {
    const DanceEditorState& s = editor.state();
    EXPECT_EQ(editor.caption(), QStringLiteral("Add individual dances"));
    EXPECT_EQ(editor.closeButtonCaption(), QStringLiteral("&Quit"));
    EXPECT_EQ(editor.backgroundColour(), 128u + 255u * 256u + 128u * 65536u);
    EXPECT_EQ(s.folderPath, music());
    EXPECT_EQ(s.nameText, QStringLiteral("Dance Name"));
    EXPECT_EQ(s.instructionText, QStringLiteral("Select a dance to add from the file selector\n"));
    // EditedIndex is two past the last record, a position no existing dance has, while the mode
    // waits for a file.
    EXPECT_EQ(s.EditedIndex, database.count() + 2);
}

TEST_F(SingleAdd, AChosenFileIsPreparedAndAddedInAlphabeticalPlace) {
    musicFile(QStringLiteral("Ersko Kolo.mp3"), 181.2);
    choose(QStringLiteral("Ersko Kolo.mp3"));
    EXPECT_EQ(editedName(), QStringLiteral("Ersko Kolo"));
    // 181.2 s shows as 3:01: the fraction of a second is dropped.
    EXPECT_EQ(editor.state().durationText, QStringLiteral("3:01"));
    editor.countryTyped(QStringLiteral("Serbia"));
    editor.chooseType(4);
    ASSERT_TRUE(editor.addSelectedDance());

    EXPECT_EQ(names(), (QStringList{QStringLiteral("Ersko Kolo"), QStringLiteral("Hora"),
                                    QStringLiteral("Kolo")}));
    const DanceRecord& added = record(QStringLiteral("Ersko Kolo"));
    EXPECT_EQ(added.fileName, QStringLiteral("Ersko Kolo.mp3"));
    EXPECT_EQ(added.folder, music());
    EXPECT_DOUBLE_EQ(added.durationSeconds, 181.2);
    EXPECT_EQ(added.country, QStringLiteral("Serbia"));
    EXPECT_EQ(added.danceType, 4);
    // These are the new-dance defaults, with lastPlayed set 10000 days back.
    EXPECT_EQ(added.complexity, 1);
    EXPECT_EQ(added.volumeAdjust, -1200);
    EXPECT_DOUBLE_EQ(added.speedFactor, 1.0);
    EXPECT_EQ(added.lastPlayed, today().addDays(-10000));
    EXPECT_EQ(added.lastTaught, DanceRecord::neverDate());
    EXPECT_EQ(selector.selectorNames().first(), QStringLiteral("Ersko Kolo"));
    EXPECT_EQ(editor.state().instructionText, SingleDanceAdder::doneInstruction);

    // Pressing again without choosing another file.
    EXPECT_FALSE(editor.addSelectedDance());
    EXPECT_EQ(prompter.shown.last(), SingleDanceAdder::addAnotherMessage);

    // Nothing is written before the window closes, and everything is after.
    EXPECT_TRUE(savedRecords().empty());
    EXPECT_TRUE(editor.closeButton());
    // Three records: the two loaded dances and Ersko Kolo.
    EXPECT_EQ(savedRecords().size(), 3u);
}

TEST_F(SingleAdd, AFileAlreadyInTheDatabaseCanBeAddedAgainUnderAnotherName) {
    // Choosing the file Hora already uses shows a notice and prefills Hora's name. Adding under
    // that same name is refused. Under a new name, the record copies the file, comment,
    // choreographer and complexity, and Hora's own record is left as it was.
    database[0].comment = QStringLiteral("from the teacher");
    database[0].choreographer = QStringLiteral("Ana");
    choose(QStringLiteral("Hora.mp3"));
    EXPECT_TRUE(editor.state().notice.visible);
    EXPECT_EQ(editor.state().notice.text, SingleDanceAdder::duplicateNotice(
                                              QStringLiteral("Hora.mp3"), QStringLiteral("Hora")));
    EXPECT_EQ(editedName(), QStringLiteral("Hora"));

    EXPECT_FALSE(editor.addSelectedDance());
    EXPECT_EQ(prompter.shown.last(), SingleDanceAdder::sameNameMessage);

    typeName(QStringLiteral("Hora Lunga"));
    ASSERT_TRUE(editor.addSelectedDance());
    const DanceRecord& synonym = record(QStringLiteral("Hora Lunga"));
    EXPECT_EQ(synonym.fileName, QStringLiteral("Hora.mp3"));
    EXPECT_EQ(synonym.comment, QStringLiteral("from the teacher"));
    EXPECT_EQ(synonym.choreographer, QStringLiteral("Ana"));
    // 2 is not the new-file default of 1 seen above, so it comes from Hora's record.
    EXPECT_EQ(synonym.complexity, 2);
    EXPECT_EQ(record(QStringLiteral("Hora")).displayName, QStringLiteral("Hora")); // untouched
}

TEST_F(SingleAdd, NamesThatLookAddedOrAreTakenAreHandled) {
    musicFile(QStringLiteral("Hora Mare.mp3"), 150);
    choose(QStringLiteral("Hora Mare.mp3"));
    // Hora#03 has the form of a tagged name and is refused. Kolo is taken, so the new dance gets
    // the first tag, Kolo#01, and is shown under that name.
    typeName(QStringLiteral("Hora#03"));
    EXPECT_FALSE(editor.addSelectedDance());
    EXPECT_EQ(prompter.shown.last(), SingleDanceAdder::alreadyAddedMessage);
    typeName(QStringLiteral("Kolo"));
    ASSERT_TRUE(editor.addSelectedDance());
    EXPECT_TRUE(names().contains(QStringLiteral("Kolo#01")));
    EXPECT_EQ(editedName(), QStringLiteral("Kolo#01"));
}

TEST_F(SingleAdd, AnEmptyFileAsksFirstAndIsNotPreparedOnNo) {
    // Empty content makes the length 0. No to the zero-length question leaves no file prepared, so
    // adding asks for a file and the count stays at two.
    musicFile(QStringLiteral("Empty.mp3"), 0, QByteArray());
    prompter.answer(false);
    choose(QStringLiteral("Empty.mp3"));
    EXPECT_EQ(prompter.shown.last(), SingleDanceAdder::zeroLengthQuestion);
    EXPECT_EQ(editor.state().durationText, QStringLiteral("0:00"));
    EXPECT_FALSE(editor.addSelectedDance());
    EXPECT_EQ(prompter.shown.last(), SingleDanceAdder::selectFileMessage);
    EXPECT_EQ(database.count(), 2);
}

TEST_F(SingleAdd, AddingWhileADancePlaysStoresTheDefaultLength) {
    musicFile(QStringLiteral("Sirba.mp3"), 95);
    // While another file plays, the chosen file is stored with the 180 s default instead of being
    // measured, with a notice, and the playing file is not replaced. The state at choose time is
    // what counts: Batuta, chosen while stopped, keeps its 125 s even though playback starts again
    // before the add.
    player.dance_name(QStringLiteral("/elsewhere/playing.mp3"));
    player.play();
    choose(QStringLiteral("Sirba.mp3"));
    ASSERT_TRUE(editor.addSelectedDance());
    EXPECT_DOUBLE_EQ(record(QStringLiteral("Sirba")).durationSeconds, 180.0);
    EXPECT_EQ(editor.state().notice.text, SingleDanceAdder::defaultedNotice);
    EXPECT_EQ(player.get_file_name(), QStringLiteral("/elsewhere/playing.mp3"));

    // A file chosen while idle keeps the length measured then.
    musicFile(QStringLiteral("Batuta.mp3"), 125);
    player.setState(bassplayer::Stopped);
    choose(QStringLiteral("Batuta.mp3"));
    player.dance_name(QStringLiteral("/elsewhere/playing.mp3"));
    player.play();
    ASSERT_TRUE(editor.addSelectedDance());
    EXPECT_DOUBLE_EQ(record(QStringLiteral("Batuta")).durationSeconds, 125.0);
}

TEST_F(SingleAdd, AFileWithANameOutsideTheCodePageIsReported) {
    // Č is outside Latin-1, so the report line has ? in its place, matching toLatin1 on the
    // expected path. The file counts as missing: no name is prepared and adding fails.
    musicFile(QStringLiteral("Čoček.mp3"), 100);
    choose(QStringLiteral("Čoček.mp3"));
    EXPECT_EQ(prompter.shown.last(),
              SingleDanceAdder::missingFileMessage(music(), QStringLiteral("Čoček.mp3")));
    EXPECT_EQ(editedName(), QString());
    const QByteArray report = folder.read(QStringLiteral("db_probs.txt"));
    EXPECT_TRUE(report.endsWith(
        (AddingReport::missingPrefix + music(QStringLiteral("?o?ek.mp3"))).toLatin1() + "\r\n"));
    EXPECT_FALSE(editor.addSelectedDance());
    EXPECT_EQ(database.count(), 2);
}

TEST_F(SingleAdd, QuittingAsksWhetherToAdd) {
    // With nothing added, Yes to the no-dances question keeps the window open. Later, with Sirba
    // added and Batuta chosen but not added, No to the not-yet-added question closes without
    // Batuta, so three records are saved.
    prompter.answer(true);
    EXPECT_FALSE(editor.closeButton());
    EXPECT_EQ(prompter.shown.last(), EditorClosing::noDancesAddedQuestion);
    EXPECT_TRUE(editor.isOpen());

    musicFile(QStringLiteral("Sirba.mp3"), 95);
    choose(QStringLiteral("Sirba.mp3"));
    ASSERT_TRUE(editor.addSelectedDance());
    musicFile(QStringLiteral("Batuta.mp3"), 125);
    choose(QStringLiteral("Batuta.mp3"));
    prompter.answer(false);
    EXPECT_TRUE(editor.closeButton());
    EXPECT_EQ(prompter.shown.last(), EditorClosing::notYetAddedQuestion);
    EXPECT_EQ(savedRecords().size(), 3u);
}

TEST_F(SingleAdd, ListeningToAChosenFileIsQuiet) {
    musicFile(QStringLiteral("Sirba.mp3"), 95);
    choose(QStringLiteral("Sirba.mp3"));
    editor.listen();
    EXPECT_TRUE(editor.state().listening);
    EXPECT_EQ(player.get_file_name(), music(QStringLiteral("Sirba.mp3")));
    // Quiet from the first sample: the volume is set before play.
    const qsizetype volume = player.calls.lastIndexOf(QStringLiteral("dance_volume -120"));
    ASSERT_GE(volume, 0);
    EXPECT_GT(player.calls.lastIndexOf(QStringLiteral("play")), volume);
}

TEST_F(SingleAdd, NotBeforeADatabaseIsSetUp) {
    // The editor is closed first, so openAdding is tried afresh while the host reports no
    // database.
    ASSERT_TRUE(editor.closeRequested());
    host.setUp = false;
    EXPECT_FALSE(editor.openAdding(EditorMode::AddSingle));
    EXPECT_EQ(prompter.shown.last(), DanceEditorModel::notSetUpMessage);
}

} // namespace
