/*
 * Tests the maintenance windows: the recheck progress window, the find dances window driving a
 * LostMusicSearch over a temporary folder tree, the export window writing the dance list as text
 * or CSV, and the rename window, whose buttons and close box only send signals. The search
 * finishes through the event loop, so that test pumps events until the window reports Finish, with
 * a ten-second cap. Each window is opened again at least once to check that it starts from its
 * defaults.
 */
#include "core/dancedatabase.h"
#include "maintenance/lostmusicsearch.h"
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/maintenance/exportwindow.h"
#include "ui/maintenance/finddanceswindow.h"
#include "ui/maintenance/recheckwindow.h"
#include "ui/maintenance/renamewindow.h"
#include "ui/setup/setupfolderpicker.h"
#include "virtualclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pumps events in slices of at most 20 ms until done() holds or 10000 ms of real time pass; on
// timeout it returns quietly and the expectations that follow report the failure.
void settleUntil(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(RecheckWindow, ShowsTheCountAndOffersCancel) {
    RecheckWindow window;
    QSignalSpy cancels(&window, &RecheckWindow::cancelRequested);

    // Showing progress opens the window; both the bar text and a label show the count.
    window.showProgress(2, 5);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.bar()->value(), 2);
    EXPECT_EQ(window.bar()->maximum(), 5);
    EXPECT_EQ(window.bar()->text(), "2 of 5");
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("2 of 5 dances")) << labels.join(" | ").toStdString();

    QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancels.count(), 1);
    window.close();
    // Closing the window sends a cancel as well as the button.
    EXPECT_EQ(cancels.count(), 2) << "closing the window cancels as well";

    window.showProgress(3, 5);
    // A count of 0 of 0 hides the window.
    window.showProgress(0, 0);
    EXPECT_FALSE(window.isVisible());
}

class MaintenanceWindows : public ::testing::Test {
protected:
    // Every record gets the same country, which the export checks expect in each row.
    void addDance(const QString& name, const QString& file, const QString& where) {
        DanceRecord r;
        r.displayName = name;
        r.fileName = file;
        r.folder = where;
        r.country = "Israel";
        db.records().push_back(r);
    }

    TempFolder folder;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    DanceDatabase db{folder.path(), prompter, notice, clock};
};

TEST_F(MaintenanceWindows, FindDancesRunsTheSearchAndEndsWithFinish) {
    // An empty file in a subfolder for the search to find; the record points at a folder that does
    // not exist.
    QDir().mkpath(folder.file("tree/found"));
    QFile file(folder.file("tree/found/Hora.mp3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    addDance("Hora", "Hora.mp3", "/gone");
    LostMusicSearch search(db, prompter, notice, clock);
    FindDancesWindow window(search);

    window.open(folder.file("tree"));
    EXPECT_EQ(window.windowTitle(), "Find Dances");
    EXPECT_EQ(window.closeButton()->text(), "Cancel");
    EXPECT_EQ(window.startingFolder()->folder(), folder.file("tree"));
    EXPECT_TRUE(window.statusLine()->text().isEmpty());

    // Scripted yes for the question the search asks before it starts.
    prompter.answer(true);
    QTest::mouseClick(window.doItButton(), Qt::LeftButton);
    // The search ends through the event loop; the caption turning to Finish marks the end.
    settleUntil([&] { return window.closeButton()->text() == "Finish"; });

    EXPECT_EQ(window.statusLine()->text(), LostMusicSearch::doneText);
    // The record now points at the found folder, with a trailing slash.
    EXPECT_EQ(db[0].folder, folder.file("tree/found/"));
    EXPECT_EQ(window.progressBar()->value(), 0);

    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.open(folder.file("tree"));
    EXPECT_EQ(window.closeButton()->text(), "Cancel") << "every opening starts afresh";
}

TEST_F(MaintenanceWindows, ExportWritesTheChosenFormAndStaysOpenOnFailure) {
    addDance("Hora", "Hora.mp3", "/m");
    addDance("Mayim", "Mayim.mp3", "/m");
    // Builds the pointer list anew on each call, so it always points into the records as they
    // stand.
    const auto dances = [this] {
        std::vector<const DanceRecord*> list;
        for (const DanceRecord& r : db.records())
            list.push_back(&r);
        return list;
    };
    ExportWindow window(dances, prompter);
    window.open(folder.path());
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.nameBox()->text(), "Dunmo_Player_Export_list");
    EXPECT_TRUE(window.textChoice()->isChecked());
    EXPECT_TRUE(window.okButton()->isDefault());

    // Text form.
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // The text form separates fields with tabs: name, country, an empty choreographer and the
    // file.
    EXPECT_TRUE(folder.read("Dunmo_Player_Export_list.txt").contains("Mayim\tIsrael\t\tMayim.mp3"));

    // CSV form, under a name of the Programmer's.
    window.open(folder.path());
    EXPECT_TRUE(window.textChoice()->isChecked()) << "every opening starts from the defaults";
    window.nameBox()->setText("evening");
    QTest::mouseClick(window.csvChoice(), Qt::LeftButton);
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    // The CSV form has a header line and CRLF line ends.
    EXPECT_EQ(folder.read("evening.csv"),
              "DisplayName,Country,Choreographer,Filename\r\nHora,Israel,,Hora.mp3\r\n"
              "Mayim,Israel,,Mayim.mp3\r\n");

    // A name that would leave the folder is told, and the window waits for a better one.
    window.open(folder.path());
    // A name leading outside the folder is reported with its extension added, and the window stays
    // open.
    window.nameBox()->setText("../outside");
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompter.saw("Cannot write ../outside.txt"));
}

} // namespace

namespace {

TEST(RenameWindow, ShowsTheDanceAndHandsOnTheChoice) {
    TempFolder dir;
    QDir().mkpath(dir.file("a"));
    RenameWindow window;
    QSignalSpy changes(&window, &RenameWindow::makeChangeRequested);
    QSignalSpy quits(&window, &RenameWindow::quitRequested);

    // The new name and folder start out as the old ones.
    window.open("Hora.mp3", dir.file("a"));
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Rename or move a dance on your computer");
    EXPECT_EQ(window.oldFileName(), "Hora.mp3");
    EXPECT_EQ(window.newFileName(), "Hora.mp3");
    EXPECT_EQ(window.newFolder(), dir.file("a"));
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(dir.file("a"))) << "the old path is shown";
    EXPECT_TRUE(labels.contains(RenameWindow::note));

    window.newNameBox()->clear();
    QTest::keyClicks(window.newNameBox(), "Hora Lunga.mp3");
    EXPECT_EQ(window.newFileName(), "Hora Lunga.mp3");
    // Make Change only signals; nothing on disk is touched here.
    QTest::mouseClick(window.makeChangeButton(), Qt::LeftButton);
    EXPECT_EQ(changes.count(), 1);
    QTest::mouseClick(window.quitButton(), Qt::LeftButton);
    EXPECT_EQ(quits.count(), 1);
    window.close();
    // Closing the window also signals quit.
    EXPECT_EQ(quits.count(), 2) << "the close box is Quit";
}

} // namespace
