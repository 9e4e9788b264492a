/*
 * Exercises stepping between dances, removing a dance and closing the editor, all through
 * EditorFixture with records loaded straight into the database. A name typed in the box is applied
 * when the editor leaves the dance, by stepping or closing. That is also when duplicate names get
 * tags and blank names are refused. Removal must clear the dance from the host's queue and holder
 * lists. Closing sorts, saves, restores the Selector's criteria and carries renames into the
 * favorites files.
 */
#include "editorfixture.h"
#include "maintenance/editorclosing.h"
#include "maintenance/editornavigation.h"
#include "maintenance/favoritesrenamer.h"

#include "core/textlines.h"

namespace {

class Stepping : public EditorFixture {};

// With Hora and Hora#01 taken, Kolo renamed to Hora becomes Hora#02 on leaving. Sorting puts it
// last, so stepping forward from it wraps to the first record.
TEST_F(Stepping, ARenamedDanceTakesTheNextFreeTagWhenLeft) {
    load({dance(QStringLiteral("Hora"), music()), dance(QStringLiteral("Hora#01"), music()),
          dance(QStringLiteral("Kolo"), music())});
    openOn(QStringLiteral("Kolo"));
    typeName(QStringLiteral("Hora"));
    editor.stepDatabase(true);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Hora"), QStringLiteral("Hora#01"),
                                    QStringLiteral("Hora#02")}));
    EXPECT_EQ(editedName(), QStringLiteral("Hora")); // wrapped round to the first dance
}

TEST_F(Stepping, ABaseNameOutOfTagsKeepsTheDanceOnShow) {
    // Hora plus Hora#01 to Hora#99 use every tag, so Kolo renamed to Hora#99 cannot get one. The
    // message is shown, Kolo stays on show at index 100 after the hundred Hora records, and
    // closing is refused too.
    std::vector<DanceRecord> records{dance(QStringLiteral("Hora"), music())};
    for (int n = 1; n <= 99; ++n)
        records.push_back(dance(DanceDatabase::MakeTaggedName(QStringLiteral("Hora"), n), music()));
    records.push_back(dance(QStringLiteral("Kolo"), music()));
    load(records);
    openOn(QStringLiteral("Kolo"));
    typeName(QStringLiteral("Hora#99"));
    editor.stepDatabase(true);
    EXPECT_EQ(prompter.shown.last(), QStringLiteral("You have 99 duplicate tags for Hora.  This is "
                                                    "a tiny bit excessive.  Modify the display "
                                                    "name to avoid the duplication."));
    EXPECT_EQ(editor.state().EditedIndex, 100);
    EXPECT_FALSE(editor.closeButton());
    EXPECT_TRUE(editor.isOpen());
}

TEST_F(Stepping, DatabaseSteppingWrapsAtBothEnds) {
    loadNumbered(3);
    openOn(QStringLiteral("Dance 00"));
    // Ctrl+Up from the first of three goes to the last, and Ctrl+Down from there wraps back to the
    // first.
    editor.keyPressed(DanceEditorModel::Key::CtrlUp);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 02"));
    editor.keyPressed(DanceEditorModel::Key::CtrlDown);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 00"));
    editor.keyPressed(DanceEditorModel::Key::CtrlDown);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 01"));
}

TEST_F(Stepping, SelectionSteppingGoesThroughTheSelectorsListAndWraps) {
    // With complexity 3 selected, only Dance 01 and Dance 04 are in the Selector list. PageDown
    // and Shift+Up/Down move within those two and wrap, skipping the dances in between.
    loadNumbered(6);
    database[1].complexity = 3;
    database[4].complexity = 3;
    selector.setComplexity(3);
    ASSERT_EQ(selector.selectorNames(),
              (QStringList{QStringLiteral("Dance 01"), QStringLiteral("Dance 04")}));
    openOn(QStringLiteral("Dance 04"));
    editor.keyPressed(DanceEditorModel::Key::PageDown);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 01"));
    editor.keyPressed(DanceEditorModel::Key::ShiftUp);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 04"));
    editor.keyPressed(DanceEditorModel::Key::ShiftDown);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 01"));
}

TEST_F(Stepping, ABlankNameIsNeverLeftBehind) {
    loadNumbered(3);
    openOn(QStringLiteral("Dance 01"));
    // A name of spaces counts as blank: the step is refused, the old name is back in the box and
    // the record is unchanged.
    typeName(QStringLiteral("   "));
    editor.stepDatabase(true);
    EXPECT_EQ(prompter.shown.last(), EditorNavigation::blankNameMessage);
    EXPECT_EQ(editedName(), QStringLiteral("Dance 01"));
    EXPECT_EQ(database[1].displayName, QStringLiteral("Dance 01"));
}

class Removal : public EditorFixture {};

TEST_F(Removal, RemovesTheDanceFromDatabaseQueueAndHolder) {
    loadNumbered(4);
    // The queue ends up with 30 entries, two of them Dance 02 (row 3 and the one after the 28
    // rows). Removing both leaves 28 with Dance 03 last. The holder loses its Dance 02 too, the
    // editor shows Dance 03, now at the removed index, and the Selector finds three.
    host.queue = QStringList(28, QStringLiteral("Dance 00"));
    host.queue[3] = QStringLiteral("Dance 02");
    host.queue << QStringLiteral("Dance 02") << QStringLiteral("Dance 03"); // rows 28 and overflow
    host.holder = {QStringLiteral("Dance 01"), QStringLiteral("Dance 02")};
    openOn(QStringLiteral("Dance 02"));
    prompter.answer(true);
    editor.removeDance();

    EXPECT_EQ(names(), (QStringList{QStringLiteral("Dance 00"), QStringLiteral("Dance 01"),
                                    QStringLiteral("Dance 03")}));
    EXPECT_FALSE(host.queue.contains(QStringLiteral("Dance 02")));
    EXPECT_EQ(host.queue.size(), 28);
    EXPECT_EQ(host.queue.last(), QStringLiteral("Dance 03"));
    EXPECT_EQ(host.holder, QStringList{QStringLiteral("Dance 01")});
    EXPECT_EQ(editedName(), QStringLiteral("Dance 03")); // the next of the list shows
    EXPECT_EQ(selector.foundCount(), 3);
    EXPECT_TRUE(editor.isOpen());
}

TEST_F(Removal, AskingFirstAndRefusingWhatIsGone) {
    loadNumbered(2);
    openOn(QStringLiteral("Dance 01"));
    // No to the remove question ends with the canceled message. Once the shown record has been
    // renamed behind the editor, removal is refused with the gone message.
    prompter.answer(false);
    editor.removeDance();
    EXPECT_EQ(prompter.shown,
              (QStringList{EditorNavigation::removeQuestion, EditorNavigation::removeCanceled}));
    EXPECT_EQ(database.count(), 2);
    database[1].displayName = QStringLiteral("Renamed elsewhere");
    editor.removeDance();
    EXPECT_EQ(prompter.shown.last(), EditorNavigation::goneMessage);
    EXPECT_EQ(database.count(), 2);
}

TEST_F(Removal, RemovingTheOnlyDanceOfTheSelectionClosesTheEditor) {
    // Dance 01 is the only complexity-3 dance, so removing it empties the selection and the editor
    // closes, saving two records. Dance 02 now sits at index 1 and was never edited, so it must
    // not be renamed or tagged, and the favorites file keeps both lines.
    loadNumbered(3);
    database[1].complexity = 3;
    selector.setComplexity(3);
    QDir().mkpath(folder.file(QStringLiteral("favorites")));
    folder.write(QStringLiteral("favorites/Ann.txt"), "Dance 01\r\nDance 02\r\n");
    openOn(QStringLiteral("Dance 01"));
    prompter.answer(true);
    editor.removeDance();
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(savedRecords().size(), 2u);
    // The dance that took the removed one's place was not edited: no rename, no tag.
    EXPECT_EQ(database[1].displayName, QStringLiteral("Dance 02"));
    EXPECT_EQ(folder.read(QStringLiteral("favorites/Ann.txt")),
              QByteArray("Dance 01\r\nDance 02\r\n"));
}

class Closing : public EditorFixture {};

TEST_F(Closing, ABlankNameIsUndoneFirstAndSavedOnTheSecondClose) {
    loadNumbered(3);
    openOn(QStringLiteral("Dance 01"));
    // The first close with a blank name undoes every edit of the dance, the comment included, and
    // stays open. The volume typed afterwards is a fresh edit, which the second close saves.
    editor.commentChanged(QStringLiteral("kept"));
    typeName(QString());
    EXPECT_FALSE(editor.closeButton());
    EXPECT_EQ(prompter.shown.last(), EditorClosing::blankNameMessage);
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(editedName(), QStringLiteral("Dance 01"));
    EXPECT_EQ(database[1].comment, QString()); // the edits were undone

    editor.volumeChanged(QStringLiteral("-42"));
    EXPECT_TRUE(editor.closeButton());
    const std::vector<DanceRecord> saved = savedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].displayName, QStringLiteral("Dance 01"));
    EXPECT_EQ(saved[1].volumeAdjust, -42);
}

TEST_F(Closing, ClosingSortsRenamedDancesAndSavesThem) {
    loadNumbered(3);
    openOn(QStringLiteral("Dance 00"));
    // Renamed Dance 00 sorts last as Zwiefacher, index 2 in the saved file. The country entered
    // and left reaches the Selector's country list, and the host hears at least once that the name
    // list changed.
    typeName(QStringLiteral("Zwiefacher"));
    editor.countryTyped(QStringLiteral("Bavaria"));
    editor.countryLeft();
    EXPECT_TRUE(editor.closeRequested()); // the window's close box
    std::vector<DanceRecord> saved = savedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].displayName, QStringLiteral("Zwiefacher"));
    EXPECT_EQ(saved[2].country, QStringLiteral("Bavaria"));
    EXPECT_TRUE(selector.countryItems().contains(QStringLiteral("Bavaria")));
    EXPECT_GE(host.nameListChanges, 1);
}

TEST_F(Closing, CancelOnAFailedSaveKeepsTheWindowOpen) {
    loadNumbered(2);
    // A folder in the database file's place: the file cannot be replaced.
    QDir().mkpath(database.databasePath());
    openOn(QStringLiteral("Dance 00"));
    // The first No answers Cancel on the save error, so the window stays open. OK on the second
    // try discards the changes and closes.
    prompter.answer(false); // Cancel
    EXPECT_FALSE(editor.closeButton());
    EXPECT_TRUE(editor.isOpen());
    EXPECT_TRUE(prompter.saw(QStringLiteral("Cancel remains on this screen")));
    prompter.answer(true); // OK: discard and close
    EXPECT_TRUE(editor.closeButton());
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(Closing, TheSelectorComesBackAsItWas) {
    loadNumbered(40);
    // Criteria are taken after setting complexity and a week box. They must be equal again after
    // the editor changed a complexity, stepped and closed.
    selector.setComplexity(2);
    selector.setWeekBox(SelectorModel::WeekBox::NotPlayedWithin, QStringLiteral("3"));
    const SelectionCriteria before = selector.criteria();
    openOn(QStringLiteral("Dance 05"));
    editor.chooseComplexity(1);
    editor.stepDatabase(true); // refreshes the Selector on the way
    EXPECT_TRUE(editor.closeButton());
    EXPECT_EQ(selector.criteria(), before);
}

TEST_F(Closing, RenamesReachTheFavoritesFilesHoweverTheWindowCloses) {
    loadNumbered(3);
    const QString favorites = folder.file(QStringLiteral("favorites"));
    QDir().mkpath(favorites);
    folder.write(QStringLiteral("favorites/Ann.txt"), "Dance 00\r\nDance 01\r\nDance 02\r\n");
    folder.write(QStringLiteral("favorites/Bob.txt"), "Dance 02\r\n");
    // Alpha is applied by stepping and Beta only by the close box, yet both replace their old
    // lines in Ann.txt. Bob.txt names no renamed dance and keeps its bytes.
    openOn(QStringLiteral("Dance 00"));
    typeName(QStringLiteral("Alpha"));
    editor.stepDatabase(true);
    typeName(QStringLiteral("Beta"));
    EXPECT_TRUE(editor.closeRequested());
    EXPECT_EQ(folder.read(QStringLiteral("favorites/Ann.txt")),
              QByteArray("Alpha\r\nBeta\r\nDance 02\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("favorites/Bob.txt")), QByteArray("Dance 02\r\n"));
}

TEST_F(Closing, AFavoritesFileThatCannotBeReplacedIsReportedAndTheOthersStillChange) {
    // update_favorites is called directly on a separate folder with its own prompter. 251 x's plus
    // .txt make a 255-character name. That file is left as it was and reported once, while Ann.txt
    // is still rewritten.
    TempFolder program;
    QDir().mkpath(program.file(QStringLiteral("favorites")));
    program.write(QStringLiteral("favorites/Ann.txt"), "Old\r\n");
    // A name at the file system's limit leaves no room for the replacement's temporary name.
    const QString longName = QString(251, u'x') + QStringLiteral(".txt");
    program.write(QStringLiteral("favorites/") + longName, "Old\r\nOther\r\n");
    ScriptedPrompter quiet;
    FavoritesRenamer::update_favorites(program.path(),
                                       {{QStringLiteral("Old"), QStringLiteral("New")}}, quiet);
    EXPECT_EQ(program.read(QStringLiteral("favorites/Ann.txt")), QByteArray("New\r\n"));
    EXPECT_EQ(quiet.shown, QStringList{FavoritesRenamer::couldNotWriteMessage(longName)});
    EXPECT_EQ(program.read(QStringLiteral("favorites/") + longName),
              QByteArray("Old\r\nOther\r\n"));
}

} // namespace
