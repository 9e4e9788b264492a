/*
 * Checks MusicFileRename, which renames or moves a dance's music file and updates its record to
 * match. Each test starts from folders a and b in a temporary folder, with Hora.mp3 and Taken.mp3
 * in a and a record pointing at a/Hora.mp3. Prompts go to a ScriptedPrompter, and problems go
 * through an AddingReport that writes db_probs.txt in the same temporary folder. A refused change
 * must leave the record and both files untouched.
 */
#include "core/dancerecord.h"
#include "maintenance/addingreport.h"
#include "maintenance/musicfilerename.h"
#include "qtprinters.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class FileRenameTest : public ::testing::Test {
protected:
    FileRenameTest() {
        QDir().mkpath(folder.file("a"));
        QDir().mkpath(folder.file("b"));
        put("a/Hora.mp3", "hora");
        put("a/Taken.mp3", "taken");
        record.displayName = "Hora";
        record.fileName = "Hora.mp3";
        record.folder = folder.file("a");
    }
    void put(const QString& name, const QByteArray& bytes) { folder.write(name, bytes); }

    // Declaration order is initialization order: folder must exist before report takes its path,
    // and report must exist before rename takes it.
    TempFolder folder;
    ScriptedPrompter prompter;
    VirtualClock clock;
    AddingReport report{folder.path(), clock, prompter};
    MusicFileRename rename{prompter, report};
    DanceRecord record;
};

TEST_F(FileRenameTest, RenamesAndMovesTheFileWithItsRecord) {
    // Rename and move happen in one call: the file leaves a and arrives in b with its bytes
    // intact, and no prompt is shown.
    EXPECT_EQ(rename.makeChange(record, "Hora.mp3", folder.file("b") + "/", "Hora Lunga.mp3"),
              MusicFileRename::Outcome::Renamed);
    EXPECT_EQ(record.fileName, "Hora Lunga.mp3");
    EXPECT_EQ(record.folder, folder.file("b")) << "stored without its trailing separator";
    EXPECT_EQ(folder.read("b/Hora Lunga.mp3"), "hora");
    EXPECT_FALSE(folder.exists("a/Hora.mp3"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// One refused rename: the target folder and name to try, and the ending the single prompt must
// have.
struct RefusedCase {
    const char* name;
    const char* newFolder; // relative to the program folder
    QString newName;
    QString message; // empty: none
};

class RefusedRename : public FileRenameTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRename, LeavesFileAndRecordAsTheyWere) {
    const RefusedCase& c = GetParam();
    const DanceRecord before = record;

    EXPECT_EQ(rename.makeChange(record, "Hora.mp3", folder.file(c.newFolder), c.newName),
              MusicFileRename::Outcome::BackToEditor);

    EXPECT_EQ(record, before);
    EXPECT_EQ(folder.read("a/Hora.mp3"), "hora");
    EXPECT_EQ(folder.read("a/Taken.mp3"), "taken");
    if (c.message.isEmpty()) {
        EXPECT_TRUE(prompter.shown.isEmpty());
    } else {
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_TRUE(prompter.shown[0].endsWith(c.message)) << prompter.shown[0].toStdString();
    }
}

// The same name in the same folder is refused silently, and a taken name reports that it already
// exists. A question mark, a letter outside the code page, a name containing a folder, .. and a
// missing folder all end in cannotRename.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRename,
    ::testing::Values(RefusedCase{"SameNameSameFolder", "a", "Hora.mp3", {}},
                      RefusedCase{"TakenName", "a", "Taken.mp3", "\r\nalready exists"},
                      RefusedCase{"QuestionMark", "a", "H?ra.mp3", MusicFileRename::cannotRename},
                      RefusedCase{"OutsideTheCodePage", "a", QString::fromUtf8("Čoček.mp3"),
                                  MusicFileRename::cannotRename},
                      RefusedCase{"NameWithAFolder", "a", "../b/x.mp3",
                                  MusicFileRename::cannotRename},
                      RefusedCase{"DotDot", "a", "..", MusicFileRename::cannotRename},
                      RefusedCase{"NoSuchFolder", "c", "Hora.mp3", MusicFileRename::cannotRename}),
    [](const auto& info) { return std::string(info.param.name); });

// With the file gone, both mayOpen and makeChange meet the missing file. makeChange keeps the
// window open and two prompts are shown, and db_probs.txt must hold the missing path twice, once
// for each of the two calls.
TEST_F(FileRenameTest, OldFileGoneKeepsTheRenameWindowAndIsReported) {
    QFile::remove(folder.file("a/Hora.mp3"));
    EXPECT_FALSE(rename.mayOpen(record));
    EXPECT_EQ(rename.makeChange(record, "Hora.mp3", folder.file("b"), "New.mp3"),
              MusicFileRename::Outcome::StayOpen);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_TRUE(prompter.shown[0].contains("is either missing or contains unsupported letters"));
    EXPECT_TRUE(prompter.shown[1].contains("(We were looking for '" + folder.file("a/Hora.mp3")));
    EXPECT_EQ(QString::fromLatin1(folder.read("db_probs.txt"))
                  .count(AddingReport::missingPrefix + folder.file("a/Hora.mp3")),
              2);
    EXPECT_EQ(record.fileName, "Hora.mp3");
}

TEST_F(FileRenameTest, MayOpenOnAFileInPlace) {
    EXPECT_TRUE(rename.mayOpen(record));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

} // namespace
