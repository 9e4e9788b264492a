/*
 * Drives DatabaseRecheck over a DanceDatabase in a temporary folder, using a scripted prompter, a
 * fake player and a host that records its calls. It checks the re-measured lengths, the sorting,
 * the tags put on missing files, the messages shown and the db_probs.txt report. Each test fills
 * the database through addDance, which creates the music file and tells the player what length to
 * report. It then calls start once and step repeatedly until step returns false. Prompter answers
 * are queued before the run and go to the questions in the order they come.
 */
#include "core/dancedatabase.h"
#include "fakeplayer.h"
#include "maintenance/databaserecheck.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Stands in for the program window and draws nothing. It keeps the last updating flag, every
// progress pair in call order, and counts of selector refreshes and program-end requests, so tests
// can check what the recheck asked the window to do.
class FakeRecheckHost : public RecheckHost {
public:
    void showUpdatingDatabase(bool on) override { updating = on; }
    void showRecheckProgress(int done, int total) override { progress << qMakePair(done, total); }
    void refreshSelector() override { ++refreshes; }
    void endProgramKeepingRecoveryFiles() override { ++programEnds; }

    bool updating = false;
    QList<QPair<int, int>> progress;
    int refreshes = 0;
    int programEnds = 0;
};

// Members are built in declaration order, so folder, prompter, notice, clock, player and host
// exist before db, and db exists before recheck, which takes references to all of them. Reordering
// the members would hand the constructors unbuilt objects.
class RecheckTest : public ::testing::Test {
protected:
    // The music folder must exist before addDance writes files into it.
    RecheckTest() { QDir().mkpath(music()); }

    QString music() const { return folder.file("music"); }

    // A dance whose file lies in music/ (unless `onDisk` is false), with the length the player
    // will report for it (negative: the player cannot read it).
    void addDance(const QString& name, double stored, double measured, bool onDisk = true) {
        DanceRecord r;
        r.displayName = name;
        r.fileName = name + ".mp3";
        r.folder = music();
        r.durationSeconds = stored;
        const QString path = QDir(music()).filePath(r.fileName);
        // With onDisk false, neither the file nor a player length is created, which is how a moved
        // or missing file is set up.
        if (onDisk) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            player.setDuration(path, measured);
        }
        db.records().push_back(r);
    }

    QStringList names() const {
        QStringList out;
        for (const DanceRecord& r : db.records())
            out << r.displayName;
        return out;
    }

    // Returns false only when start refuses. Otherwise it keeps calling step, which handles up to
    // perStep dances per call, until step reports nothing left.
    bool run(int perStep = 3) {
        if (!recheck.start())
            return false;
        while (recheck.step(perStep)) {
        }
        return true;
    }

    // Reads the report as Latin-1 bytes, keeping its \r\n line ends for the exact matches below.
    QString report() const { return QString::fromLatin1(folder.read("db_probs.txt")); }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    FakePlayer player;
    FakeRecheckHost host;
    DanceDatabase db{folder.path(), prompter, notice, clock};
    DatabaseRecheck recheck{db, player, prompter, notice, clock, host};
};

// Zemer is added before Hora, so the expected order shows the database is sorted after the check.
// Both stored lengths of 100 are replaced by the measured ones.
TEST_F(RecheckTest, FilesInPlaceAreMeasuredAgainAndTheDatabaseIsSorted) {
    addDance("Zemer", 100, 201);
    addDance("Hora", 100, 185.5);

    ASSERT_TRUE(run());

    EXPECT_EQ(names(), (QStringList{"Hora", "Zemer"}));
    EXPECT_EQ(db[0].durationSeconds, 185.5);
    EXPECT_EQ(db[1].durationSeconds, 201);
    EXPECT_EQ(prompter.shown,
              (QStringList{DatabaseRecheck::question(), DatabaseRecheck::allCorrectMessage}));
    EXPECT_TRUE(report().startsWith("There were 0 dance(s) with database problems. \r\n"));
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_FALSE(host.updating);
    // The progress display ends at (0, 0) rather than at the final count of two.
    EXPECT_EQ(host.progress.last(), qMakePair(0, 0));
    EXPECT_FALSE(notice.visible);
}

TEST_F(RecheckTest, RefusedWhileADanceSoundsAndWhenTheAnswerIsNo) {
    addDance("Hora", 100, 185);
    // States 1, 2 and 3 are each refused with the playing message. Only state 0 lets start reach
    // the question, and a No there also stops it, with the stored length still 100.
    for (const int state : {1, 2, 3}) {
        player.dance_name(QDir(music()).filePath("Hora.mp3"));
        player.setState(state);
        EXPECT_FALSE(recheck.start());
    }
    EXPECT_EQ(prompter.shown, QStringList(3, DatabaseRecheck::playingMessage));
    player.setState(0);
    prompter.answer(false);
    EXPECT_FALSE(recheck.start());
    EXPECT_EQ(db[0].durationSeconds, 100);
}

TEST_F(RecheckTest, MovedFileIsTaggedOnceAndReportedEveryRun) {
    addDance("Hora", 100, 185, false);
    addDance("Mayim", 100, 190);

    ASSERT_TRUE(run());
    ASSERT_TRUE(run());

    EXPECT_EQ(names(), (QStringList{"Hora_FileMoved??", "Mayim"}));
    EXPECT_EQ(db[0].durationSeconds, 100) << "a missing file keeps its length";
    EXPECT_EQ(recheck.moved(), 1);
    const QString line = "\"" + music() + "\",\"Hora.mp3\"";
    EXPECT_EQ(report().count(line), 2);
    EXPECT_EQ(report().count("The following files listed in the database were not found."), 2);
    EXPECT_TRUE(prompter.shown.last().startsWith("There was 1 dance with database problems. \n"));
    EXPECT_TRUE(prompter.shown.last().endsWith("db_probs.txt for the file name"));
}

TEST_F(RecheckTest, UnreadableFileKeepsItsLengthUnlessItHadNone) {
    // A stored 0 with an unreadable file takes the player's -1, a stored 150 keeps its value, and
    // the readable C goes from 0 to 210. The two unreadable files are two problems, so the closing
    // message uses the plural file names.
    addDance("A", 0, -1);
    addDance("B", 150, -1);
    addDance("C", 0, 210);
    ASSERT_TRUE(run());
    EXPECT_EQ(db[0].durationSeconds, -1);
    EXPECT_EQ(db[1].durationSeconds, 150);
    EXPECT_EQ(db[2].durationSeconds, 210);
    EXPECT_EQ(recheck.unreadable(), 2);
    EXPECT_TRUE(prompter.shown.last().endsWith("db_probs.txt for the file names"))
        << "several problems, none of them a missing file";
}

// Two problems, one of them a missing file: the plural heading is used, and the closing sentence
// tells about reinstalling instead of pointing to file names.
TEST_F(RecheckTest, OneMissingFileAmongSeveralProblemsTellsAboutTheTag) {
    addDance("A", 0, -1);
    addDance("B", 0, 100, false);
    ASSERT_TRUE(run());
    EXPECT_TRUE(prompter.shown.last().startsWith("There were 2 dances with database problems. "));
    EXPECT_TRUE(prompter.shown.last().endsWith("You need to reinstall those dances"));
}

// Fourteen unreadable files with no readable one before them. The device question comes at the
// tenth and, after a No, again at the eleventh. A Yes there ends the program, leaves the records
// as before and notes the early stop in the report. Names are zero-padded so alphabetical order
// matches insertion order.
TEST_F(RecheckTest, UnpluggedDeviceAsksAtTheTenthAndEleventhUnreadableFile) {
    for (int i = 0; i < 14; ++i)
        addDance(QString("D%1").arg(i, 2, 10, QChar('0')), 100, -1);
    const std::vector<DanceRecord> before = db.records();

    prompter.answer(true);  // go ahead
    prompter.answer(false); // 10th: not the device
    prompter.answer(true);  // 11th: the device after all
    ASSERT_TRUE(run(4));

    const QString device = "We might be having problems with the db check due to a disconnected "
                           "speaker.";
    EXPECT_EQ(prompter.shown.filter(device).size(), 2);
    EXPECT_EQ(host.programEnds, 1);
    // Eleven dances were handled before the stop; with four per step, the stop falls inside the
    // third step.
    EXPECT_EQ(recheck.done(), 11);
    EXPECT_EQ(db.records(), before);
    EXPECT_TRUE(report().endsWith("The run was prematurely terminated, so the rest of the file was "
                                  "not checked.\r\n"));
}

// A, readable, sorts before D00, and after it no device question is asked for the twelve
// unreadable files.
TEST_F(RecheckTest, NoDeviceQuestionOnceAGoodFileWasMet) {
    addDance("A", 100, 120);
    for (int i = 0; i < 12; ++i)
        addDance(QString("D%1").arg(i, 2, 10, QChar('0')), 100, -1);
    ASSERT_TRUE(run());
    EXPECT_FALSE(prompter.saw("disconnected speaker"));
    EXPECT_EQ(host.programEnds, 0);
}

// Runs once with each answer to the stop question. A folder at db_probs.txt makes the report
// unwritable. The first queued answer agrees to the check and the second answers Stop checking?.
// Stopping leaves the records unchanged and unsorted, while going on still tags the missing Zemer
// and sorts.
TEST_F(RecheckTest, UnwritableReportLetsTheProgrammerStopOrGoOn) {
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        db.records().clear();
        addDance("Zemer", 100, 120, false);
        addDance("Hora", 100, 120);
        QDir(folder.path()).mkpath("db_probs.txt/x"); // a folder in the report's place
        const std::vector<DanceRecord> before = db.records();
        prompter.shown.clear();
        prompter.answer(true);
        prompter.answer(stop);

        ASSERT_TRUE(run(1));

        EXPECT_TRUE(prompter.shown.value(1).endsWith("\nStop checking?"));
        if (stop) {
            EXPECT_EQ(db.records(), before) << "stopped early: nothing changes, nothing sorted";
            EXPECT_EQ(prompter.shown.size(), 2);
        } else {
            EXPECT_EQ(names(), (QStringList{"Hora", "Zemer_FileMoved??"}));
            EXPECT_TRUE(prompter.shown.last().endsWith("so you can play the music again"));
        }
        EXPECT_FALSE(host.updating);
    }
}

// Cancels after two of three dances, when progress shows (2, 3). Afterwards the recheck is idle,
// further steps do nothing and the records equal the copy taken before start, so any changes made
// during the two steps are gone.
TEST_F(RecheckTest, CancelLeavesTheDatabaseAsItWas) {
    addDance("Zemer", 0, 120, false);
    addDance("Hora", 0, 120);
    addDance("Mayim", 0, 120);
    const std::vector<DanceRecord> before = db.records();

    ASSERT_TRUE(recheck.start());
    EXPECT_TRUE(recheck.step(2));
    EXPECT_EQ(host.progress.last(), qMakePair(2, 3));
    recheck.cancel();

    EXPECT_FALSE(recheck.running());
    EXPECT_EQ(db.records(), before);
    EXPECT_FALSE(recheck.step(1));
    EXPECT_FALSE(host.updating);
    EXPECT_FALSE(notice.visible);
}

} // namespace
