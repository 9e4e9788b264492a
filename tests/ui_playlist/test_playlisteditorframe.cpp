/*
 * Drives the playlist editor frame through its widgets and checks the rows, counts, save indicator
 * and file lists that result. The fixture builds an EditedPlaylist over a stub dance list, then a
 * PlaylistEditorModel over that playlist and the temporary folder, then the frame over the model,
 * in member declaration order. Its constructor points XDG_DATA_HOME into the folder before it
 * opens the model and shows the frame, so the rows have real geometry for clicks. Rows are read
 * back through rowLabel, and drops from the Selector call dropAt directly, with no drag events.
 */
#include "playlist/editedplaylist.h"
#include "playlist/playlistdances.h"
#include "playlist/playlisteditormodel.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "ui/playlist/playlisteditorframe.h"
#include "ui/playlist/playlistrowspanel.h"
#include "virtualclock.h"

#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stub list: any name starting with 'D' is a dance of 240 seconds; any other name is not a dance
// and counts 0 seconds.
class Dances : public PlaylistDances {
public:
    bool isDance(const QString& n) const override { return n.startsWith('D'); }
    int durationSeconds(const QString& n) const override { return isDance(n) ? 240 : 0; }
    quint32 specialEntryColour() const override { return 0x008000; }
};

struct PlaylistFrameTest : ::testing::Test {
    TempFolder dir;
    Dances dances;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    EditedPlaylist playlist{dances, prompter, notice, clock};
    PlaylistEditorModel model{playlist, prompter, notice, dir.path(),
                              [] { return QStringLiteral("international"); }};
    PlaylistEditorFrame frame{model};

    PlaylistFrameTest() {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
        model.open();
        frame.show();
    }
    QString rowText(int r) const { return frame.rows()->rowLabel(r)->text(); }
    // The click goes to the rows panel, not to the label, at the label's centre in the panel's
    // coordinates.
    void rightClickRow(int r, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QLabel* label = frame.rows()->rowLabel(r);
        QTest::mouseClick(frame.rows(), Qt::RightButton, mods, label->geometry().center());
    }
    void dropFromSelector(int row, const QString& name) {
        frame.rows()->dropAt(row, DraggedRow{DragSource::Selector, 0, name, 0x0000C0});
    }
};

TEST_F(PlaylistFrameTest, ButtonsAppendSpecialEntriesAndTheCountsFollow) {
    EXPECT_EQ(frame.accessibleName(), QStringLiteral("Create a Playlist"));
    EXPECT_EQ(frame.indicator()->accessibleName(), QStringLiteral("New"));
    frame.teaserButton()->click();
    frame.teachingStopButton()->click();
    frame.announcementButton()->click(); // a show message may not follow the stop
    Q_EMIT frame.teachingStopButton()->customContextMenuRequested({});
    // Dropped at row 0, D Hora goes ahead of the four entries the buttons appended.
    dropFromSelector(0, QStringLiteral("D Hora"));
    EXPECT_EQ(rowText(0), QStringLiteral("D Hora"));
    EXPECT_EQ(rowText(1), QStringLiteral("TEASER"));
    EXPECT_EQ(rowText(2), QStringLiteral("SHOW:ANNOUNCEMENTS"));
    EXPECT_EQ(rowText(3), QStringLiteral("SHOW:ANNOUNCEMENTS"));
    EXPECT_EQ(rowText(4), QStringLiteral("STOP"));
    EXPECT_EQ(frame.rows()->rowLabel(0)->accessibleName(), QStringLiteral("D Hora"));
    // Only D Hora counts as a dance: one dance of 240 seconds, which the total shows as 0:04, four
    // minutes.
    EXPECT_EQ(frame.dancesQueued()->text(), QStringLiteral("1"));
    EXPECT_EQ(frame.totalTime()->text(), QStringLiteral("0:04"));
    EXPECT_EQ(frame.indicator()->accessibleName(), QStringLiteral("Unsaved edits"));
    EXPECT_EQ(frame.teaserButton()->toolTip(),
              QStringLiteral(" Plays snippet of song, then pauses before playing whole dance "));
}

TEST_F(PlaylistFrameTest, RowsMarkGatherScrollAndShowAccumulatedTime) {
    for (int i = 0; i < 5; ++i)
        playlist.AppendToPlaylist(QStringLiteral("D%1").arg(i), 1);
    // A right click marks row 3 in bold. A Shift right click on row 1 then moves the marked D3
    // there and clears the mark, giving D0, D3, D1, D2, D4.
    rightClickRow(3);
    EXPECT_TRUE(frame.rows()->rowLabel(3)->font().bold());
    rightClickRow(1, Qt::ShiftModifier);
    EXPECT_EQ(rowText(1), QStringLiteral("D3"));
    EXPECT_FALSE(frame.rows()->rowLabel(1)->font().bold());

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(frame.rows()->rowLabel(1), &enter);
    EXPECT_TRUE(frame.hoverBox()->isVisible());
    // Hovering row 1 sums rows 0 and 1: two dances of 240 seconds make 480 seconds, shown as 0:08.
    EXPECT_EQ(frame.hoverBox()->text(),
              QStringLiteral(" Accumulated Time = 0:08   |   # Dances: 2"));

    for (int i = 5; i < 60; ++i)
        playlist.AppendToPlaylist(QStringLiteral("D%1").arg(i), 1);
    // After the gather, index 3 holds D2, so scroll value 3 puts D2 in the top row.
    frame.scrollBar()->setValue(3);
    EXPECT_EQ(rowText(0), QStringLiteral("D2"));
    // One wheel notch down, a y delta of -120, moves the scroll bar by one, from 3 to 4.
    QWheelEvent wheel(QPointF(5, 5), frame.rows()->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(frame.rows(), &wheel);
    EXPECT_EQ(frame.scrollBar()->value(), 4);
}

TEST_F(PlaylistFrameTest, SaveClearOpenAndDeleteThroughTheBoxes) {
    dropFromSelector(0, QStringLiteral("D1"));
    // The typed name "Fri" is saved as Fri.ppl in the temporary folder, and the file list shows
    // it.
    QTest::keyClicks(frame.nameBox(), QStringLiteral("Fri"));
    frame.saveButton()->click();
    EXPECT_TRUE(dir.exists(QStringLiteral("Fri.ppl")));
    EXPECT_EQ(frame.indicator()->accessibleName(), QStringLiteral("Saved"));
    ASSERT_EQ(frame.fileList()->count(), 1);
    EXPECT_EQ(frame.fileList()->item(0)->text(), QStringLiteral("Fri.ppl"));

    // Clear empties the rows, zeroes the count and sets the indicator back to New; the saved file
    // stays listed.
    frame.clearButton()->click();
    EXPECT_EQ(rowText(0), QString());
    EXPECT_EQ(frame.dancesQueued()->text(), QStringLiteral("0"));
    EXPECT_EQ(frame.indicator()->accessibleName(), QStringLiteral("New"));

    // Emitting itemClicked directly loads the file and restores both its rows and its name.
    Q_EMIT frame.fileList()->itemClicked(frame.fileList()->item(0));
    EXPECT_EQ(rowText(0), QStringLiteral("D1"));
    EXPECT_EQ(frame.nameBox()->text(), QStringLiteral("Fri"));

    // A file written straight to disk appears in the list only after Refresh.
    dir.write(QStringLiteral("Other.ppl"), "");
    frame.refreshButton()->click();
    EXPECT_EQ(frame.fileList()->count(), 2);

    Q_EMIT frame.nameBox()->customContextMenuRequested({}); // Yes by default
    // The name box's context menu deletes the named file, empties the box and removes the file
    // from the list.
    EXPECT_FALSE(dir.exists(QStringLiteral("Fri.ppl")));
    EXPECT_EQ(frame.nameBox()->text(), QString());
    EXPECT_EQ(frame.fileList()->count(), 1);
}

TEST_F(PlaylistFrameTest, ListsFolderRecentWideAutoplayAndQuit) {
    dir.write(QStringLiteral("A.ppl"), "");
    frame.refreshButton()->click();
    // Only one of the folder list and the recent list is visible at a time; the recent box
    // switches between them.
    EXPECT_TRUE(frame.fileList()->isVisible());
    EXPECT_FALSE(frame.recentList()->isVisible());
    frame.showRecentBox()->setChecked(true);
    EXPECT_TRUE(model.showRecent());
    EXPECT_FALSE(frame.fileList()->isVisible());
    ASSERT_TRUE(frame.recentList()->isVisible());
    EXPECT_EQ(frame.recentList()->count(), 1);

    EXPECT_EQ(frame.recentList()->width(), 1575 / 15);
    frame.showWideBox()->setChecked(true);
    EXPECT_EQ(frame.recentList()->width(), 4200 / 15);

    QDir(dir.path()).mkdir(QStringLiteral("other"));
    // The folder dialog is replaced by a callback that returns the "other" subfolder. The label
    // then shows that path with native separators, and the recent list is empty.
    frame.setFolderAsker([this](QWidget*, const QString&) { return dir.file("other"); });
    frame.folderButton()->click();
    EXPECT_EQ(frame.folderLabel()->text(), QDir::toNativeSeparators(dir.file("other")));
    EXPECT_EQ(frame.recentList()->count(), 0);

    // Autoplay is only a signal from the frame, and the spy counts one emission for the one click.
    QSignalSpy autoplay(&frame, &PlaylistEditorFrame::autoplayRequested);
    frame.autoplayButton()->click();
    EXPECT_EQ(autoplay.count(), 1);

    // Quit closes the model.
    frame.quitButton()->click();
    EXPECT_FALSE(model.isOpen());
}

} // namespace
