/*
 * Checks the editor's import mode, opened by files dropped onto the selector, queue, holder or
 * playlist, which adds a dance for each dropped file. The fixture starts with Hora in the music
 * folder, a three-row queue and a one-entry holder. open() turns local paths into URLs for
 * DroppedFiles, and run() presses Add and advances the virtual clock until the sliced run ends.
 * The tests cover the mode's defaults, refusal before setup, where new dances go, files already
 * added or gone, and which country is stored.
 */
#include "editorfixture.h"
#include "maintenance/folderaddrun.h"

namespace {

using Target = DroppedFiles::Target;

class ImportDropped : public EditorFixture {
protected:
    void SetUp() override {
        load({dance(QStringLiteral("Hora"), music())});
        host.queue = {QStringLiteral("Q0"), QStringLiteral("Q1"), QStringLiteral("Q2")};
        host.holder = {QStringLiteral("H0")};
    }
    // Each path becomes a local-file URL before DroppedFiles reads it.
    static DroppedFiles dropOf(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        return DroppedFiles::fromUrls(urls);
    }
    void open(const QStringList& paths, Target target = Target::Selector, int row = 0) {
        ASSERT_TRUE(editor.openImport(dropOf(paths), target, row));
    }
    // The same loop as in the add-folder tests: at most ten virtual seconds in 10 ms ticks.
    void run() {
        editor.addFolderPressed();
        for (int i = 0; i < 1000 && editor.state().folderRunActive; ++i)
            clock.advance(std::chrono::milliseconds(10));
        ASSERT_FALSE(editor.state().folderRunActive);
    }
};

// Complexity 3 is chosen before opening to show that the import mode resets it to 1; only the file
// names, in drop order, are listed.
TEST_F(ImportDropped, OpensTheImportModeWithItsDefaultsAndTheDroppedNames) {
    const QString sirba = musicFile(QStringLiteral("Sirba.flac"), 95);
    const QString alunelul = musicFile(QStringLiteral("Alunelul.mp3"), 150);
    editor.chooseComplexity(3);
    open({sirba, alunelul});
    const DanceEditorState& s = editor.state();
    EXPECT_EQ(editor.caption(), QStringLiteral("Import Multiple Selected"));
    EXPECT_EQ(editor.addFolderButtonCaption(), QStringLiteral("&Add All Imported Dances"));
    EXPECT_EQ(editor.closeButtonCaption(), QStringLiteral("&Quit"));
    // The expected value is 128 + 255·256 + 255·65536 = 16777088.
    EXPECT_EQ(editor.backgroundColour(), 128u | 255u << 8 | 255u << 16);
    EXPECT_TRUE(editor.importControlsShown());
    EXPECT_FALSE(editor.folderAddControlsShown());
    EXPECT_EQ(s.importNames,
              (QStringList{QStringLiteral("Sirba.flac"), QStringLiteral("Alunelul.mp3")}));
    EXPECT_TRUE(s.hintText.startsWith(QStringLiteral("Add NEW dances dragged in.")));
    EXPECT_EQ(s.countryText, QStringLiteral("Mars"));
    EXPECT_TRUE(s.countryItems.contains(QStringLiteral("Mars")));
    EXPECT_EQ(s.complexityOption, 1);
    EXPECT_EQ(s.energyOption, 1);
    EXPECT_EQ(s.typeOption, 1);
    EXPECT_EQ(s.styleOption, 0);
    EXPECT_EQ(s.repertoireBoxes, (std::array<bool, 8>{}));
    EXPECT_EQ(s.EditedIndex, database.count() + 2);
}

TEST_F(ImportDropped, RefusedBeforeTheDatabaseIsSetUp) {
    host.setUp = false;
    EXPECT_FALSE(
        editor.openImport(dropOf({musicFile(QStringLiteral("A.mp3"), 90)}), Target::Selector, 0));
    EXPECT_EQ(prompter.shown.last(), DanceEditorModel::notSetUpMessage);
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(ImportDropped, FilesDroppedOnAQueueRowGoThereAndTheEditorCloses) {
    const QStringList paths = {musicFile(QStringLiteral("Sirba.flac"), 95),
                               musicFile(QStringLiteral("Alunelul.mp3"), 150),
                               musicFile(QStringLiteral("Ciuleandra.ogg"), 120)};
    // Three files go onto queue row 1. The expected queue matches adding them in name order,
    // Alunelul, Ciuleandra, Sirba, each at row 1, so the last one added sits right after Q0; the
    // editor closes and four records are saved.
    open(paths, Target::Queue, 1);
    run();
    // Each new dance is dropped on the same row, so the later ones push the earlier down.
    EXPECT_EQ(host.queue, (QStringList{QStringLiteral("Q0"), QStringLiteral("Sirba"),
                                       QStringLiteral("Ciuleandra"), QStringLiteral("Alunelul"),
                                       QStringLiteral("Q1"), QStringLiteral("Q2")}));
    const DanceRecord& sirba = record(QStringLiteral("Sirba"));
    EXPECT_EQ(sirba.country, QStringLiteral("Mars"));
    EXPECT_EQ(sirba.folder, music());
    EXPECT_DOUBLE_EQ(sirba.durationSeconds, 95);
    EXPECT_EQ(prompter.shown.last(), FolderAddRun::addedMessage);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(savedRecords().size(), 4u);
}

TEST_F(ImportDropped, EachTargetGetsTheNewDancesAndTheSelectorNone) {
    struct Case {
        Target target;
        QStringList queue;
        QStringList holder;
        QStringList playlist;
    };
    // Built before the loop from the fixture's starting queue and holder. Only the Holder and
    // Playlist targets should gain Tune, and no target changes the queue.
    const QList<Case> cases = {
        {Target::Holder, host.queue, {QStringLiteral("H0"), QStringLiteral("Tune")}, {}},
        {Target::Playlist, host.queue, host.holder, {QStringLiteral("Tune")}},
        {Target::Selector, host.queue, host.holder, {}},
    };
    const QString tune = musicFile(QStringLiteral("Tune.opus"), 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.target));
        // Each case starts from a fresh database, holder and playlist, so Tune is new every time.
        load({dance(QStringLiteral("Hora"), music())});
        host.holder = {QStringLiteral("H0")};
        host.playlist.clear();
        open({tune}, c.target, 0);
        run();
        EXPECT_EQ(host.queue, c.queue);
        EXPECT_EQ(host.holder, c.holder);
        EXPECT_EQ(host.playlist, c.playlist);
        EXPECT_EQ(record(QStringLiteral("Tune")).fileName, QStringLiteral("Tune.opus"));
    }
}

TEST_F(ImportDropped, FilesFromTwoFoldersEachKeepTheirOwnFolder) {
    const QString a = musicFile(QStringLiteral("one/Hasapiko.mp3"), 100);
    const QString b = musicFile(QStringLiteral("two/Zorba.mp3"), 200);
    open({a, b});
    run();
    EXPECT_EQ(record(QStringLiteral("Hasapiko")).folder, music(QStringLiteral("one")));
    EXPECT_EQ(record(QStringLiteral("Zorba")).folder, music(QStringLiteral("two")));
}

// The first import closes the editor. Dropping the same unchanged file again keeps the editor
// open, leaves the queue alone and adds nothing, leaving only Hora and Tune.
TEST_F(ImportDropped, FilesAlreadyAddedUnchangedKeepTheEditorOpen) {
    const QString tune = musicFile(QStringLiteral("Tune.mp3"), 60);
    open({tune}, Target::Queue, 0);
    run();
    ASSERT_FALSE(editor.isOpen());
    const QStringList queueAfterFirst = host.queue;

    open({tune}, Target::Queue, 0);
    run();
    EXPECT_EQ(prompter.shown.last(), FolderAddRun::droppedAlreadyAddedMessage);
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(host.queue, queueAfterFirst);
    EXPECT_EQ(database.count(), 2);
}

// Gone.mp3 is deleted after the editor opened with it, so the run meets it missing; a FindDance
// result equal to count() is read as not found.
TEST_F(ImportDropped, MissingFilesAreReportedAndTheOthersImported) {
    const QString kept = musicFile(QStringLiteral("Kept.mp3"), 60);
    const QString gone = musicFile(QStringLiteral("Gone.mp3"), 60);
    open({kept, gone});
    QFile::remove(gone);
    run();
    EXPECT_TRUE(prompter.saw(QStringLiteral("There were  1 attempts")));
    EXPECT_LT(database.FindDance(QStringLiteral("Kept")), database.count());
    EXPECT_EQ(database.FindDance(QStringLiteral("Gone")), database.count());
    QFile report(folder.file(QStringLiteral("db_probs.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("Gone.mp3"));
}

// With nothing imported, the editor stays open.
TEST_F(ImportDropped, NothingNewWhenEveryFileIsGone) {
    const QString gone = musicFile(QStringLiteral("Gone.mp3"), 60);
    open({gone});
    QFile::remove(gone);
    run();
    EXPECT_TRUE(prompter.saw(FolderAddRun::droppedNothingNewMessage));
    EXPECT_TRUE(editor.isOpen());
}

// The country typed after opening, not the Mars default, is the one stored.
TEST_F(ImportDropped, CountryChangedBeforeTheRunIsTheOneStored) {
    open({musicFile(QStringLiteral("Tune.mp3"), 60)});
    editor.countryTyped(QStringLiteral("Greece"));
    run();
    EXPECT_EQ(record(QStringLiteral("Tune")).country, QStringLiteral("Greece"));
}

} // namespace
