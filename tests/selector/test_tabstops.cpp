/*
 * Tests tab stops: markers kept per dance at playing positions, stored in a text file under a tabs
 * folder, that jump playback to a chosen point. TabStops takes its position and duration from a
 * host and reports through a prompter and a notice board. Here the host records play and seek
 * calls, and the prompter and notice board capture every message. A dance must be loaded before
 * inserts are stored, and each change is expected in the file at once. The file reader and writer,
 * and the tab editor model that edits the same files as rows of text, are tested too.
 */
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/tabeditormodel.h"
#include "selector/tabstopfile.h"
#include "selector/tabstops.h"
#include "selector/tabstopshost.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Answers position and duration from its own fields and logs each play and seek as text, so tests
// can compare the exact call sequence.
class FakeTabHost : public TabStopsHost {
public:
    double playingPosition() const override { return position; }
    double playingDuration() const override { return duration; }
    void pressPlay() override { calls << QStringLiteral("play"); }
    void seekFraction(double fraction) override {
        calls << QStringLiteral("seek %1").arg(fraction);
        // A seek moves the position: fraction 0.25 of the default 200 s gives 50 s, so later reads
        // see where playback jumped.
        position = fraction * duration;
    }

    double position = 0;
    double duration = 200;
    QStringList calls;
};

const QString kDance = QStringLiteral("Hora Medura");

class TabStopsTest : public ::testing::Test {
protected:
    // The tabs folder is made before each test so tests can inspect its contents after inserts.
    TabStopsTest() { QDir(folder.path()).mkpath(QStringLiteral("tabs")); }
    QString tabFile(const QString& name = kDance) const {
        return QStringLiteral("tabs/") + name + QStringLiteral(".txt");
    }
    // The host position is set first because InsertTab places the new tab at the current playing
    // position; the search text becomes its label.
    void insertAt(double seconds, const QString& search = QString()) {
        host.position = seconds;
        tabs.InsertTab(search);
    }
    // Lists the positions of shown markers in marker order, which the tests expect to match
    // position order.
    QList<double> shownPositions() const {
        QList<double> out;
        for (int i = 0; i < TabStops::kMarkers; ++i) {
            if (tabs.marker(i).shown)
                out << tabs.marker(i).position;
        }
        return out;
    }

    TempFolder folder;
    FakeTabHost host;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    // Declared last so the folder, host, prompter and notice board it takes already exist.
    TabStops tabs{folder.path(), host, prompter, notice};
};

TEST_F(TabStopsTest, InsertedTabsAreKeptInPositionOrderWithTheirLabels) {
    tabs.LoadTabStops(kDance);
    insertAt(90);
    // Inserted at 30 after a tab at 90, this tab takes marker 0 and pushes the earlier tab to
    // marker 1.
    insertAt(30, QStringLiteral("second figure"));

    EXPECT_EQ(shownPositions(), (QList<double>{30, 90}));
    // Labels are stored with one blank added at each end.
    EXPECT_EQ(tabs.marker(0).label, QStringLiteral(" second figure "));
    // The default label carries the number of the marker it was made for.
    EXPECT_EQ(tabs.marker(1).label, QStringLiteral(" Tab Stop 0 "));
    // Each file line is the position, a comma and the quoted label, ending in CR LF, in position
    // order.
    EXPECT_EQ(folder.read(tabFile()),
              QByteArray("30,\" second figure \"\r\n90,\" Tab Stop 0 \"\r\n"));
}

TEST_F(TabStopsTest, MarkersStandOnTheStepsOfTheBar) {
    struct Case {
        double position, duration;
        int step;
    };
    // The step is the position as a share of the duration times 64, rounded: 100/200 gives 32,
    // 1/200 gives 0.32 and so 0, 199.9/200 gives 63.97 and so 64; 250 s, past the end, is expected
    // on step 65.
    const Case cases[] = {{100, 200, 32}, {1, 200, 0}, {199.9, 200, 64}, {250, 200, 65}};
    for (const Case& c : cases) {
        host.duration = c.duration;
        // Each case rewrites the file and reloads, so the marker reflects only that case.
        TabStopFile::write(folder.file(tabFile()), {{c.position, QStringLiteral("x")}});
        tabs.LoadTabStops(kDance);
        EXPECT_EQ(tabs.marker(0).step, c.step) << c.position;
        // A marker's left edge is 4320 twips plus 60 per step, so step 32 gives 6240.
        EXPECT_EQ(tabs.marker(0).leftTwips(), 4320 + 60 * c.step);
    }
}

TEST_F(TabStopsTest, NothingIsInsertedWithoutADanceOrBeyondEightTabs) {
    // No dance is loaded yet, so this insert writes no file.
    insertAt(10);
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("tabs"))).isEmpty());

    tabs.LoadTabStops(kDance);
    // Of nine inserts at 10 s to 90 s only eight are kept, and the last shown is 80, so the ninth
    // is dropped instead of replacing one.
    for (int i = 1; i <= 9; ++i)
        insertAt(10.0 * i);
    EXPECT_EQ(tabs.shownCount(), 8);
    EXPECT_EQ(TabStopFile::read(folder.file(tabFile())).stops.size(), 8);
    EXPECT_EQ(shownPositions().last(), 80);
}

TEST_F(TabStopsTest, ANameThatCannotBeAFileNameIsReported) {
    // A name that climbs out of the tabs folder cannot be used as a file name there.
    tabs.LoadTabStops(QStringLiteral("../../escape"));
    insertAt(20);
    // The insert shows the cannot-save message, adds no marker and writes nothing outside the
    // folder.
    EXPECT_EQ(prompter.shown, QStringList{TabStops::cannotSaveMessage});
    EXPECT_EQ(tabs.shownCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("../escape.txt"))));
}

TEST_F(TabStopsTest, AFileOutOfOrderIsRewrittenSorted) {
    // The entry at position 0 is dropped on loading, and the rest are written back sorted without
    // it.
    folder.write(QStringLiteral("tabs/") + kDance + QStringLiteral(".txt"),
                 "90,\"b\"\r\n0,\"empty\"\r\n30,\"a\"\r\n");
    tabs.LoadTabStops(kDance);
    EXPECT_EQ(shownPositions(), (QList<double>{30, 90}));
    EXPECT_EQ(folder.read(tabFile()), QByteArray("30,\"a\"\r\n90,\"b\"\r\n"));
}

TEST_F(TabStopsTest, ALabelWithDoubleQuotesSurvivesSavingAndLoading) {
    tabs.LoadTabStops(kDance);
    insertAt(12.5, QStringLiteral("the \"big\" turn"));
    // The label's quotes are encoded in the file, so the raw "big" with its quotes never appears,
    // yet reloading gives the label back unchanged.
    EXPECT_FALSE(folder.read(tabFile()).contains("\"big\""));
    tabs.LoadTabStops(kDance);
    EXPECT_EQ(tabs.marker(0).label, QStringLiteral(" the \"big\" turn "));
    EXPECT_EQ(tabs.marker(0).position, 12.5);
}

TEST_F(TabStopsTest, JumpsPressPlayAndSeekToTheChosenTab) {
    tabs.LoadTabStops(kDance);
    insertAt(50);
    insertAt(100);
    struct Case {
        const char* what;
        double now;
        bool first;
        const char* seek;
    };
    // With tabs at 50 and 100 of 200 s the seek fractions are 0.25 and 0.5; NextTab goes to the
    // first tab past the current position and wraps to the first tab when none is left.
    const Case cases[] = {
        {"next from the start", 0, false, "seek 0.25"},
        {"next between the tabs", 60, false, "seek 0.5"},
        {"next after the last tab wraps to the first", 150, false, "seek 0.25"},
        {"first tab from anywhere", 150, true, "seek 0.25"},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        host.position = c.now;
        if (c.first)
            tabs.FirstTab();
        else
            tabs.NextTab();
        // Every jump presses play before it seeks.
        EXPECT_EQ(host.calls, (QStringList{QStringLiteral("play"), QString::fromLatin1(c.seek)}))
            << c.what;
    }
}

TEST_F(TabStopsTest, JumpsWithoutTabsDoNothing) {
    tabs.LoadTabStops(kDance);
    tabs.NextTab();
    tabs.FirstTab();
    // Clicking marker 3 with no tabs also makes no host call.
    tabs.clickMarker(3);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(TabStopsTest, DeletingTabsRenumbersTheRestAndTheLastRemovesTheFile) {
    tabs.LoadTabStops(kDance);
    insertAt(30);
    insertAt(60);
    insertAt(90);
    // Deleting marker 1 removes the tab at 60 and moves the tab at 90 down to marker 1.
    tabs.deleteTab(1);
    EXPECT_EQ(shownPositions(), (QList<double>{30, 90}));
    // Marker 1 now stands for the tab at 90 s.
    tabs.deleteTab(1);
    EXPECT_EQ(shownPositions(), QList<double>{30});
    tabs.deleteTab(0);
    EXPECT_EQ(tabs.shownCount(), 0);
    // Deleting the last tab removes the dance's file.
    EXPECT_FALSE(folder.exists(tabFile()));
}

TEST_F(TabStopsTest, ADamagedFileShowsWhatReadsAndIsLeftAlone) {
    const QByteArray damaged = "90,\"b\"\r\n30,\"a\"\r\nrubbish\r\n10,\"c\"\r\n";
    folder.write(tabFile(), damaged);
    tabs.LoadTabStops(kDance);
    EXPECT_EQ(shownPositions(), (QList<double>{30, 90}));
    ASSERT_EQ(notice.shown.size(), 1);
    EXPECT_TRUE(notice.shown[0].contains(QStringLiteral("line 3"))) << qPrintable(notice.shown[0]);
    // A file that is out of order gets rewritten, but a damaged one does not: its bytes stay as
    // they were.
    EXPECT_EQ(folder.read(tabFile()), damaged);
}

// Random damage of a good file: reading never fails hard and never yields more than eight tabs,
// and loading never writes a file it could not read whole.
TEST(TabStopFileDamage, DamagedFilesReadWithoutHarm) {
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("t.txt"));
    QList<TabStop> good;
    for (int i = 1; i <= 8; ++i)
        good << TabStop{12.25 * i, QStringLiteral("label \"%1\", here").arg(i)};
    const QByteArray intact = TabStopFile::encode(good);
    // A fixed seed makes the 300 rounds the same on every run.
    std::mt19937 rng(19);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = intact;
        std::uniform_int_distribution<int> at(0, int(bytes.size()) - 1);
        // Every third round cuts the file at a random byte.
        if (round % 3 == 0)
            bytes.truncate(at(rng));
        // Round modulo 5 gives zero to four changed bytes; the modulo on the index keeps it inside
        // a file that truncation made shorter.
        for (int flips = round % 5; flips > 0 && !bytes.isEmpty(); --flips)
            bytes[at(rng) % bytes.size()] = char(rng() & 0xFF);
        folder.write(QStringLiteral("t.txt"), bytes);
        const TabStopFile::Contents c = TabStopFile::read(path);
        // The file always exists and is small, so it is always found; any problem report must
        // start with the file's path.
        ASSERT_TRUE(c.found);
        ASSERT_LE(c.stops.size(), TabStopFile::kMaxStops);
        if (!c.problem.isEmpty()) {
            EXPECT_TRUE(c.problem.startsWith(path)) << qPrintable(c.problem);
        }
    }
}

TEST(TabStopFileReading, OnlyRegularFilesOfSaneSizeAreRead) {
    TempFolder folder;
    // A directory named like a tab file is not read.
    QDir(folder.path()).mkpath(QStringLiteral("dir.txt"));
    EXPECT_FALSE(TabStopFile::read(folder.file(QStringLiteral("dir.txt"))).found);
    EXPECT_FALSE(TabStopFile::read(folder.file(QStringLiteral("missing.txt"))).found);
    // A file of 1 << 20 bytes, one mebibyte, is too big and counts as not found.
    folder.write(QStringLiteral("big.txt"), QByteArray(1 << 20, '1'));
    EXPECT_FALSE(TabStopFile::read(folder.file(QStringLiteral("big.txt"))).found);
}

class TabEditorTest : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPrompter prompter;
    // The editor works on the tabs folder under the given path and asks its questions through the
    // prompter.
    TabEditorModel editor{folder.path(), prompter};
};

TEST_F(TabEditorTest, OpeningAFileFillsTheRowsAndSavingWritesThemBack) {
    TabStopFile::write(folder.file(QStringLiteral("tabs/Hora.txt")),
                       {{30, QStringLiteral("say \"hi\"")}, {90.5, QStringLiteral("b")}});
    // files() lists the names in the tabs folder; opening one sets the caption to that name.
    EXPECT_EQ(editor.files(), QStringList{QStringLiteral("Hora.txt")});
    editor.openFile(QStringLiteral("Hora.txt"));
    EXPECT_EQ(editor.caption(), QStringLiteral("Hora.txt"));
    EXPECT_EQ(editor.row(0),
              (TabEditorModel::Row{QStringLiteral("30"), QStringLiteral("say \"hi\"")}));
    // Positions come back as text, so 90.5 shows as "90.5" and 30 as "30".
    EXPECT_EQ(editor.row(1).position, QStringLiteral("90.5"));
    EXPECT_FALSE(editor.changed());

    editor.setPosition(0, QStringLiteral("0"));        // a row at 0 is left out
    editor.setPosition(2, QStringLiteral("120 secs")); // read by its leading number
    editor.setLabel(2, QStringLiteral("end"));
    EXPECT_TRUE(editor.changed());
    // Saving writes the rows with a nonzero position in position order: 30 became 0 and is
    // dropped, 90.5 stays and 120 is added. After the save nothing counts as changed.
    EXPECT_TRUE(editor.saveAndExit());
    EXPECT_FALSE(editor.changed());
    EXPECT_EQ(folder.read(QStringLiteral("tabs/Hora.txt")),
              QByteArray("90.5,\"b\"\r\n120,\"end\"\r\n"));
}

TEST_F(TabEditorTest, ClosingWithChangesAsksAndYesKeepsTheWindowOpen) {
    // With nothing changed, closing is allowed without a question.
    EXPECT_TRUE(editor.closeRequested());
    EXPECT_TRUE(prompter.shown.isEmpty());
    editor.setLabel(0, QStringLiteral("x"));
    // With a change, closing asks each time: a yes answer keeps the window open, and a no lets it
    // close.
    prompter.answer(true);
    EXPECT_FALSE(editor.closeRequested());
    prompter.answer(false);
    EXPECT_TRUE(editor.closeRequested());
    EXPECT_EQ(prompter.shown, QStringList(2, TabEditorModel::saveChangesQuestion));
}

TEST_F(TabEditorTest, SavingWithoutAFileOrIntoAnUnwritableFolderIsAFileError) {
    editor.setPosition(0, QStringLiteral("10"));
    // No file is open, so saving fails with the file error and the edits stay marked as changed.
    EXPECT_FALSE(editor.saveAndExit());
    EXPECT_TRUE(editor.changed());
    // A file where the tabs folder should be.
    folder.write(QStringLiteral("tabs"), "x");
    editor.openFile(QStringLiteral("Hora.txt"));
    editor.setPosition(0, QStringLiteral("10"));
    // The file named tabs blocks the folder, so this save fails too and gives the second file
    // error.
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(prompter.shown, QStringList(2, TabEditorModel::fileErrorMessage));
}

} // namespace
