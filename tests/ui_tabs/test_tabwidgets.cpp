// The tab markers stand on the progress bar and act on clicks; the Tab Editor shows and edits
// the tab files.
#include "qtprinters.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "selector/tabeditormodel.h"
#include "selector/tabstopfile.h"
#include "selector/tabstops.h"
#include "selector/tabstopshost.h"
#include "tempfolder.h"
#include "ui/tabs/tabeditorwindow.h"
#include "ui/tabs/tabstopmarkers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Playback is fixed at 200 seconds long, with a settable position. Play and seek requests are
// logged in call order for the tests to compare.
class FakeTabHost : public TabStopsHost {
public:
    double playingPosition() const override { return position; }
    double playingDuration() const override { return 200; }
    void pressPlay() override { calls << QStringLiteral("play"); }
    void seekFraction(double f) override { calls << QStringLiteral("seek %1").arg(f); }
    double position = 0;
    QStringList calls;
};

const QString kDance = QStringLiteral("Hora");

TEST(TabMarkers, MarkersStandOnTheBarAndJumpOrGoAway) {
    TempFolder folder;
    FakeTabHost host;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    TabStops tabs(folder.path(), host, prompter, notice);
    QWidget bar;
    // The bar is 399 by 14 pixels. The markers' expected x below scales the bar's 3900 twips to
    // 390 pixels.
    bar.resize(3900 / 10 + 9, 14);
    TabStopMarkers markers(tabs, &bar);
    bar.show();

    // The folder is empty, so the dance starts with no tab stops.
    tabs.LoadTabStops(kDance);
    host.position = 50;
    // Each insert takes the host's current position, so the stops land at 50 s and 150 s; the
    // second has no label.
    tabs.InsertTab(QStringLiteral("turn"));
    host.position = 150;
    tabs.InsertTab(QString());
    QAbstractButton* first = markers.marker(0);
    QAbstractButton* second = markers.marker(1);
    EXPECT_TRUE(first->isVisible());
    // A third marker exists but stays hidden while only two stops are shown.
    EXPECT_FALSE(markers.marker(2)->isVisible());
    // The label is shown padded with one space on each side, and the same text serves as the
    // accessible name.
    EXPECT_EQ(first->toolTip(), QStringLiteral(" turn "));
    EXPECT_EQ(first->accessibleName(), QStringLiteral(" turn "));
    // 50 s of 200 s: step 16 of 65, 960 of the bar's 3900 twips.
    EXPECT_EQ(first->x(), 960 * 390 / 3900);
    EXPECT_GT(second->x(), first->x());

    // A marker at 150 s of 200 s starts playback and then seeks to 150 / 200 = 0.75 of the track.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("play"), QStringLiteral("seek 0.75")}));

    QTest::mouseClick(first, Qt::RightButton); // without Shift: nothing
    EXPECT_EQ(tabs.shownCount(), 2);
    // Only a right press with Shift held removes a stop.
    QTest::mousePress(first, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(tabs.shownCount(), 1);
    EXPECT_FALSE(markers.marker(1)->isVisible());
    // The unlabelled stop from 150 s is now the only one, and it shows TabStops::defaultLabel(1).
    EXPECT_EQ(markers.marker(0)->toolTip(), TabStops::defaultLabel(1));
}

TEST(TabEditor, AFileClickedFillsTheRowsWhichSaveBack) {
    TempFolder folder;
    ScriptedPrompter prompter;
    // One stop at 30 s labelled "a" is written to tabs/Hora.txt, the file the editor will list.
    TabStopFile::write(folder.file(QStringLiteral("tabs/Hora.txt")), {{30, QStringLiteral("a")}});
    TabEditorModel model(folder.path(), prompter);
    TabEditorWindow window(model);
    window.showAndRefresh();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tab Editor"));
    // Saving stays disabled until a file is opened from the list.
    EXPECT_FALSE(window.saveButton()->isEnabled());
    ASSERT_EQ(window.fileList()->count(), 1);

    QListWidgetItem* item = window.fileList()->item(0);
    QTest::mouseClick(window.fileList()->viewport(), Qt::LeftButton, {},
                      window.fileList()->visualItemRect(item).center());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hora.txt"));
    EXPECT_EQ(window.positionBox(0)->text(), QStringLiteral("30"));
    EXPECT_EQ(window.labelBox(0)->text(), QStringLiteral("a"));
    EXPECT_TRUE(window.saveButton()->isEnabled());

    // Row 1 was empty; filling it marks the model as changed.
    window.positionBox(1)->setText(QStringLiteral("60"));
    window.labelBox(1)->setText(QStringLiteral("b"));
    EXPECT_TRUE(model.changed());
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(model.changed());
    EXPECT_TRUE(window.isVisible());
    // Saving writes each row as position, comma and quoted label, ending in CR LF, and leaves the
    // window open.
    EXPECT_EQ(folder.read(QStringLiteral("tabs/Hora.txt")), QByteArray("30,\"a\"\r\n60,\"b\"\r\n"));

    window.labelBox(1)->setText(QStringLiteral("c"));
    // Save and Exit writes the edited row and then hides the window.
    QTest::mouseClick(window.saveAndExitButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.read(QStringLiteral("tabs/Hora.txt")), QByteArray("30,\"a\"\r\n60,\"c\"\r\n"));
}

TEST(TabEditor, ClosingWithUnsavedChangesAsks) {
    TempFolder folder;
    ScriptedPrompter prompter;
    TabEditorModel model(folder.path(), prompter);
    TabEditorWindow window(model);
    window.showAndRefresh();
    // No file was opened, yet an edited row still counts as an unsaved change.
    window.labelBox(0)->setText(QStringLiteral("x"));
    // With Yes the window stays open, so the changes can be saved; with No it closes without
    // saving. The question is asked each time.
    prompter.answer(true); // Yes: stay and save
    window.close();
    EXPECT_TRUE(window.isVisible());
    prompter.answer(false);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompter.shown, QStringList(2, TabEditorModel::saveChangesQuestion));
}

} // namespace
