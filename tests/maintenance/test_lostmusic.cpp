/*
 * Checks LostMusicSearch, which looks under a chosen tree for music files that are not where their
 * records say and moves each record to where its file is found. run() answers Yes to the opening
 * question, starts at the tree and calls step(2) until it returns false. Dances are pushed
 * straight into the database, and files that stay lost are written to db_probs.txt. FindFiles is
 * also tested on its own, as a case-blind search for one file name that counts the folders holding
 * it.
 */
#include "core/dancedatabase.h"
#include "maintenance/lostmusicsearch.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class LostMusicTest : public ::testing::Test {
protected:
    QString tree(const QString& relative = QString()) const {
        return relative.isEmpty() ? folder.file("tree") : folder.file("tree/" + relative);
    }
    void put(const QString& relative, const QByteArray& bytes = "RIFF") {
        const QString path = tree(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void addDance(const QString& name, const QString& fileName, const QString& folderPath) {
        DanceRecord r;
        r.displayName = name;
        r.fileName = fileName;
        r.folder = folderPath;
        db.records().push_back(r);
    }
    bool run() {
        prompter.answer(true);
        if (!search.start(tree()))
            return false;
        while (search.step(2)) {
        }
        return true;
    }
    QString report() const { return QString::fromLatin1(folder.read("db_probs.txt")); }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    // db is declared after folder, whose path it uses, and before search, which takes it.
    DanceDatabase db{folder.path(), prompter, notice, clock};
    LostMusicSearch search{db, prompter, notice, clock};
};

// Hora sits two levels down and its record's folder is gone, so it is found and stored with a
// trailing slash. Mayim.MP3 matches mayim.mp3 in its own folder, so only one dance counts as
// found.
TEST_F(LostMusicTest, LostFileIsFoundAndTheNextRunFindsItInPlace) {
    put("balkan/greek/Hora.mp3");
    put("old/Mayim.MP3");
    addDance("Hora", "Hora.mp3", tree("gone"));
    addDance("Mayim", "mayim.mp3", tree("old")); // another letter case: in place

    ASSERT_TRUE(run());

    EXPECT_EQ(db[0].folder, tree("balkan/greek/"));
    EXPECT_EQ(db[1].folder, tree("old"));
    EXPECT_EQ(search.found(), 1);
    EXPECT_EQ(search.status(), LostMusicSearch::doneText);
    EXPECT_FALSE(folder.exists("db_probs.txt")) << "nothing lost, nothing reported";
    EXPECT_FALSE(notice.visible);

    ASSERT_TRUE(run());
    EXPECT_EQ(db[0].folder, tree("balkan/greek/"));
    EXPECT_EQ(search.found(), 0) << "found in place this time";
}

// The old report is replaced, not added to. Each lost dance gets its quoted file name, even an
// empty one, then where it was sought, then a blank line.
TEST_F(LostMusicTest, WhatStaysLostIsReportedAfreshEachRun) {
    folder.write("db_probs.txt", "old report\r\n");
    QDir().mkpath(tree());
    addDance("Nameless", "", tree("x"));
    addDance("Zemer", "Zemer.mp3", "/nowhere");

    ASSERT_TRUE(run());

    const QString under = " or anywhere else under: " + tree() + "\"";
    EXPECT_EQ(report(), "\"\"\r\n\"wasn't found here: " + tree("x") + under +
                            "\r\n\r\n\"Zemer.mp3\"\r\n\"wasn't found here: /nowhere" + under +
                            "\r\n\r\n");
    EXPECT_EQ(search.lost(), 2);
    EXPECT_EQ(db[1].folder, "/nowhere");
}

TEST_F(LostMusicTest, ReportThatCannotBeWrittenIsToldOnce) {
    // A folder named db_probs.txt makes the report unwritable; two lost dances must still give
    // only one message.
    QDir().mkpath(folder.file("db_probs.txt/x"));
    QDir().mkpath(tree());
    addDance("A", "A.mp3", "/nowhere");
    addDance("B", "B.mp3", "/nowhere");
    ASSERT_TRUE(run());
    EXPECT_EQ(prompter.shown.filter("db_probs.txt cannot be written to.").size(), 1);
    EXPECT_EQ(search.status(), LostMusicSearch::doneWithoutReportText);
}

TEST_F(LostMusicTest, NoMeansNoRun) {
    addDance("A", "A.mp3", "/nowhere");
    prompter.answer(false);
    EXPECT_FALSE(search.start(tree()));
    EXPECT_EQ(prompter.shown, QStringList{LostMusicSearch::question()});
    EXPECT_EQ(db[0].folder, "/nowhere");
}

// One step of size 1 already places A; after cancel, step returns false and B keeps its old
// folder.
TEST_F(LostMusicTest, CancelKeepsWhatWasFound) {
    put("a/A.mp3");
    put("a/B.mp3");
    addDance("A", "A.mp3", "/x");
    addDance("B", "B.mp3", "/x");
    prompter.answer(true);
    ASSERT_TRUE(search.start(tree()));
    EXPECT_TRUE(search.step(1));
    search.cancel();
    EXPECT_FALSE(search.step(1));
    EXPECT_EQ(db[0].folder, tree("a/"));
    EXPECT_EQ(db[1].folder, "/x");
    EXPECT_FALSE(notice.visible);
}

// Searching for tune.mp3: a holds it, so a/b is not entered; c/d holds it too. That gives a count
// of 2, and the size 8 is the sum of the 5-byte and 3-byte files; either folder may be returned.
TEST_F(LostMusicTest, FindFilesStopsDescendingAtAFolderThatHoldsTheFile) {
    put("a/Tune.mp3", "12345");
    put("a/b/TUNE.mp3", "1234567");
    put("c/d/tune.MP3", "123");
    put("c/e/other.mp3");
    // A link back up the tree must not send the walk round for ever.
    ASSERT_TRUE(QFile::link(tree(), tree("c/loop")));

    QString path = tree();
    int count = 0;
    QString dir;
    const qint64 size = LostMusicSearch::FindFiles(path, "tune.mp3", count, dir);

    EXPECT_EQ(path, tree() + "/");
    EXPECT_EQ(count, 2) << "a/b is hidden by a";
    EXPECT_EQ(size, 8);
    EXPECT_TRUE(dir == tree("a/") || dir == tree("c/d/")) << dir.toStdString();

    int none = 0;
    QString noDir;
    QString top = tree();
    EXPECT_EQ(LostMusicSearch::FindFiles(top, "absent.mp3", none, noDir), 0);
    EXPECT_EQ(none, 0);
    EXPECT_TRUE(noDir.isEmpty());
}

} // namespace
