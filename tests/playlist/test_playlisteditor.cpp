/*
 * Exercises PlaylistEditorModel, which saves, opens, deletes and lists playlist files in a
 * temporary folder for the edited playlist. Answers are queued on the prompter ahead of each call
 * and the shown questions are checked afterwards; with no answer queued, the tests show the
 * cautious choice being taken. The database identity comes from a lambda, so a file saved under
 * another identity can be detected on opening.
 */
#include "playlist/playlisteditormodel.h"
#include "playlist/playlistfile.h"
#include "playlistfixture.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The editor reads identity through the lambda on each call, so a test could change the field
// after construction.
struct EditorFixture : PlaylistFixture {
    TempFolder dir;
    QString identity = QStringLiteral("international");
    PlaylistEditorModel editor{playlist, prompter, notice, dir.path(), [this] { return identity; }};

    EditorFixture() {
        // The desktop's trash of this test lies inside its own folder.
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        // Points the trash under the test's own folder, so deleting a playlist can be checked
        // there.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
        editor.open();
    }
    // The true flag marks the name as typed; only a typed name that matches an existing file is
    // asked about again.
    void saveAs(const QString& name) {
        playlist.setName(name, true);
        editor.SavePlaylist();
    }
};

// The name is trimmed and repeated ".ppl" endings are dropped, so "  Friday.ppl.ppl " saves as
// Friday.ppl under the name Friday; a quote inside an entry survives the round trip.
TEST(PlaylistEditor, SavedPlaylistOpensAgainAsItWas) {
    EditorFixture f;
    f.fill({QStringLiteral("D1"), QStringLiteral("TEASER"), QStringLiteral("Say \"hi\"")});
    f.saveAs(QStringLiteral("  Friday.ppl.ppl "));
    EXPECT_TRUE(f.prompter.shown.isEmpty()) << f.prompter.shown.join('|').toStdString();
    EXPECT_TRUE(f.dir.exists(QStringLiteral("Friday.ppl")));
    EXPECT_EQ(f.playlist.name(), QStringLiteral("Friday"));
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Saved);
    EXPECT_EQ(f.editor.fileNames(), QStringList{QStringLiteral("Friday.ppl")});
    const QStringList saved = f.playlist.texts();

    f.editor.clearPlaylist();
    f.editor.OpenPlaylist(QStringLiteral("Friday.ppl"));
    EXPECT_EQ(f.playlist.texts(), saved);
    EXPECT_EQ(f.playlist.name(), QStringLiteral("Friday"));
    // A name read from a file counts as not typed.
    EXPECT_FALSE(f.playlist.nameTyped());
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Saved);
}

// Parent steps, absolute paths, either slash, wildcards, control characters, quotes and a drive
// colon are each refused before any file is written, and the name is cleared.
TEST(PlaylistEditor, NamesThatCouldLeaveTheFolderAreRefused) {
    const QString cases[] = {"../x", "/etc/x", "a\\b", "sub/x", "x?",
                             "x\ty", "x\ny",   "a\"b", "c:x"};
    for (const QString& name : cases) {
        EditorFixture f;
        f.fill(2);
        f.saveAs(name);
        EXPECT_EQ(f.prompter.shown, QStringList{PlaylistEditorModel::illegalNameMessage})
            << name.toStdString();
        EXPECT_TRUE(f.playlist.name().isEmpty());
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files), QStringList()) << name.toStdString();
    }
}

TEST(PlaylistEditor, SaveAsksBeforeItWipesOrReplaces) {
    EditorFixture f;
    // A blank name and the bare extension both leave no name and give the same message.
    f.saveAs(QStringLiteral("   "));
    f.saveAs(QStringLiteral(".ppl"));
    EXPECT_EQ(f.prompter.shown, QStringList(2, PlaylistEditorModel::noNameMessage));
    f.prompter.shown.clear();

    // An empty playlist: No is preselected and keeps the file.
    f.dir.write(QStringLiteral("Old.ppl"), "\"Program Database: international\",0\r\n\"D1\",1\r\n");
    f.saveAs(QStringLiteral("Old"));
    ASSERT_EQ(f.prompter.shown.size(), 1);
    EXPECT_EQ(f.prompter.shown.first(),
              QStringLiteral("There are no dances in the playlist. Do you wish to proceed to "
                             "save the file and wipe out what's in Old.ppl?"));
    // With no answer queued, the question about the empty playlist falls to No, so the existing
    // file still holds D1.
    EXPECT_TRUE(f.dir.read(QStringLiteral("Old.ppl")).contains("D1"));

    // A typed name of an existing file asks; the name as written is the one asked about.
    f.prompter.shown.clear();
    f.fill(1);
    f.saveAs(QStringLiteral("Old.ppl"));
    EXPECT_EQ(f.prompter.shown,
              QStringList{QStringLiteral("Old.ppl already exists; do you still want to save?")});
    EXPECT_TRUE(f.dir.read(QStringLiteral("Old.ppl")).contains("D1"));
    f.prompter.answer(true);
    f.saveAs(QStringLiteral("Old"));
    // After Yes the file holds D0, the one dance fill(1) added.
    EXPECT_TRUE(f.dir.read(QStringLiteral("Old.ppl")).contains("D0"));
    // Saved again without typing: no question.
    f.prompter.shown.clear();
    f.editor.SavePlaylist();
    EXPECT_TRUE(f.prompter.shown.isEmpty());
}

// A leading show entry is removed when saving, so the file read back holds only D1.
TEST(PlaylistEditor, AShowEntryCannotOpenASavedPlaylist) {
    EditorFixture f;
    f.fill({QStringLiteral("SHOW:Welcome"), QStringLiteral("D1")});
    f.saveAs(QStringLiteral("Fri"));
    EXPECT_EQ(f.prompter.shown, QStringList{PlaylistEditorModel::leadingStopRemovedOnSave});
    EXPECT_EQ(PlaylistFile::read(f.dir.file(QStringLiteral("Fri.ppl"))).entries.size(), 1);
}

// A folder with the file's name cannot be replaced; the first answer allows the replacement, the
// second decides whether the changes are discarded after the failure.
TEST(PlaylistEditor, AFailedSaveOffersToDiscard) {
    EditorFixture f;
    f.fill(1);
    // A folder in the way of the file: it cannot be replaced.
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("Busy.ppl")));
    f.prompter.answer(true);  // replace what is there
    f.prompter.answer(false); // Cancel: keep the changes
    f.saveAs(QStringLiteral("Busy"));
    ASSERT_EQ(f.prompter.shown.size(), 2);
    EXPECT_TRUE(f.prompter.shown.at(1).startsWith(QStringLiteral("Cannot save.")));
    // Cancel keeps the playlist marked as changed.
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Changed);
    f.prompter.answer(true);
    f.prompter.answer(true); // OK: discard
    f.saveAs(QStringLiteral("Busy"));
    // Discarding marks it saved even though nothing was written.
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::Saved);
}

TEST(PlaylistEditor, OpeningTellsOfMissingFilesOtherDatabasesAndBadLines) {
    EditorFixture f;
    f.editor.OpenPlaylist(QStringLiteral("Gone.ppl"));
    // A name leaving the folder is treated like a missing file.
    f.editor.OpenPlaylist(QStringLiteral("../Gone.ppl"));
    EXPECT_EQ(f.prompter.shown, QStringList(2, PlaylistEditorModel::fileGoneMessage));

    f.prompter.shown.clear();
    // A file saved under another database identity is loaded after the warning.
    f.dir.write(QStringLiteral("Isr.ppl"), "\"Program Database: israeli\",0\r\n\"D1\",1\r\n");
    f.editor.OpenPlaylist(QStringLiteral("Isr.ppl"));
    EXPECT_EQ(f.prompter.shown,
              QStringList{QStringLiteral("Warning, you are currently using database "
                                         "international\n. However you saved this program from "
                                         "your other database.\nOnly dances that overlap both "
                                         "databases will be playable")});
    EXPECT_EQ(f.playlist.texts(), QStringList{QStringLiteral("D1")});

    f.prompter.shown.clear();
    f.dir.write(QStringLiteral("Bad.ppl"),
                "\"Program Database: international\",0\r\n\"D2\",1\r\nrubbish\r\n\"D3\",1\r\n");
    f.editor.OpenPlaylist(QStringLiteral("Bad.ppl"));
    ASSERT_EQ(f.prompter.shown.size(), 1);
    EXPECT_TRUE(f.prompter.shown.first().startsWith(PlaylistEditorModel::loadErrorMessage));
    EXPECT_TRUE(f.prompter.shown.first().endsWith(QStringLiteral("Bad.ppl, line 3")));
    EXPECT_EQ(f.playlist.texts(), QStringList{QStringLiteral("D2")});

    // Nothing in the file: cleared, yellow.
    f.dir.write(QStringLiteral("Empty.ppl"), "\"Program Database: international\",0\r\n");
    f.editor.OpenPlaylist(QStringLiteral("Empty.ppl"));
    EXPECT_EQ(f.playlist.count(), 0);
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::New);
}

// Yes to the unsaved question means the user wants to save first, so nothing opens and the two
// entries stay.
TEST(PlaylistEditor, UnsavedEditsAreAskedAboutBeforeTheyAreLost) {
    EditorFixture f;
    f.dir.write(QStringLiteral("A.ppl"), "\"Program Database: international\",0\r\n\"D9\",1\r\n");
    f.fill(2);
    f.prompter.answer(true); // yes, I want to save: nothing opens
    f.editor.OpenPlaylist(QStringLiteral("A.ppl"));
    EXPECT_EQ(f.prompter.shown, QStringList{PlaylistEditorModel::unsavedQuestion});
    EXPECT_EQ(f.playlist.count(), 2);

    // For quitting, Yes keeps the editor open; No closes it and resets the saved state to New.
    f.prompter.answer(true); // Quit: yes keeps the editor open
    EXPECT_FALSE(f.editor.quit());
    EXPECT_TRUE(f.editor.isOpen());
    f.prompter.answer(false);
    EXPECT_TRUE(f.editor.quit());
    EXPECT_FALSE(f.editor.isOpen());
    EXPECT_EQ(f.playlist.savedState(), EditedPlaylist::SavedState::New);
    EXPECT_EQ(f.playlist.count(), 2); // the playlist outlives the frame
}

TEST(PlaylistEditor, DeletingMovesTheFileToTheTrash) {
    EditorFixture f;
    f.dir.write(QStringLiteral("Old.ppl"), "\"Program Database: international\",0\r\n");
    f.editor.refresh();
    f.playlist.setName(QStringLiteral("Old"), true);
    f.prompter.answer(false);
    // Declining the question leaves the file and the list unchanged.
    EXPECT_FALSE(f.editor.deleteNamedPlaylist());
    EXPECT_EQ(f.prompter.shown, QStringList{QStringLiteral("Do you wish to delete Old?")});
    EXPECT_TRUE(f.dir.exists(QStringLiteral("Old.ppl")));

    // After the yes answer the file is gone from the folder, the list and the name, and lies in
    // the trash under the test folder.
    EXPECT_TRUE(f.editor.deleteNamedPlaylist());
    EXPECT_FALSE(f.dir.exists(QStringLiteral("Old.ppl")));
    EXPECT_TRUE(f.editor.fileNames().isEmpty());
    EXPECT_TRUE(f.playlist.name().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(f.dir.file(QStringLiteral("data/Trash/files/Old.ppl"))));

    // A name reaching elsewhere deletes nothing.
    f.prompter.shown.clear();
    f.dir.write(QStringLiteral("x.ppl"), "");
    // This name leads out of the folder and back into it, and is still refused as illegal.
    f.playlist.setName(QStringLiteral("../") + QDir(f.dir.path()).dirName() + "/x", true);
    EXPECT_FALSE(f.editor.deleteNamedPlaylist());
    EXPECT_EQ(f.prompter.shown, QStringList{PlaylistEditorModel::illegalNameMessage});
    EXPECT_TRUE(f.dir.exists(QStringLiteral("x.ppl")));
}

// Modification times are set 5, 1 and 9 minutes before the base, so the newest-first order is a,
// b, c; notes.txt is left out as not a playlist.
TEST(PlaylistEditor, RecentListsNewestFirst) {
    EditorFixture f;
    const QDateTime base(QDate(2026, 3, 1), QTime(20, 0));
    const QString files[] = {"b.ppl", "a.ppl", "c.ppl"};
    const int ageMinutes[] = {5, 1, 9};
    for (int i = 0; i < 3; ++i) {
        f.dir.write(files[i], "");
        QFile file(f.dir.file(files[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(base.addSecs(-60 * ageMinutes[i]), QFileDevice::FileModificationTime));
    }
    f.dir.write(QStringLiteral("notes.txt"), "");
    f.editor.setShowRecent(true);
    EXPECT_EQ(f.editor.recentNames(), (QStringList{"a.ppl", "b.ppl", "c.ppl"}));
    EXPECT_EQ(f.editor.fileNames(), (QStringList{"a.ppl", "b.ppl", "c.ppl"}));
    // The thinking notice is shown while the list is built and hidden afterwards.
    EXPECT_EQ(f.notice.shown, QStringList{PlaylistEditorModel::thinkingNotice});
    EXPECT_FALSE(f.notice.visible);
    // Recent keys start with the modification time as year-month-day hours-minutes-seconds, so
    // sorting the keys sorts by time.
    EXPECT_EQ(PlaylistFolder::recentKey(base, QStringLiteral("a.ppl")),
              QStringLiteral("2026-03-01 20-00-00 a.ppl"));
}

} // namespace
