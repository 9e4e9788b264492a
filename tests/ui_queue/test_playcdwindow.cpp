// The "Queue CD" window shows its model and passes each click on.
#include "fakecddrive.h"
#include "queue/playcdhost.h"
#include "queue/playcdmodel.h"
#include "queuefixture.h"
#include "ui/cd/playcdwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Host stub that collects popup notices in a list instead of showing them.
class NoPopups : public PlayCdHost {
public:
    void showPopupNotice(const QString& text) override { notices << text; }
    QStringList notices;
};

TEST(PlayCdWindow, EveryControlDoesWhatItShows) {
    QueueFixture fixture;
    FakeCdDrive drive;
    drive.systemDrives = {"/dev/sr0"};
    // The disc image has tracks of 61 and 200 seconds, and the system drive has three tracks.
    drive.discs.insert("/discs/a.cue", FakeCdDrive::audioDisc({61, 200}));
    drive.discs.insert("/dev/sr0", FakeCdDrive::audioDisc({30, 40, 50}));
    NoPopups host;
    PlayCdModel model(drive, fixture.queue, fixture.prompter, host);
    PlayCdWindow window(model);
    // open takes the image path and a colour, and the image then becomes the current entry in the
    // drive list.
    ASSERT_TRUE(model.open("/discs/a.cue", 0xFFFFFF));
    window.show();

    EXPECT_EQ(window.windowTitle(), "Queue CD");
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Click the CD track."));
    EXPECT_EQ(window.trackList()->accessibleName(), "Tracks");
    EXPECT_EQ(window.driveList()->accessibleName(), "Drive");
    EXPECT_EQ(window.driveList()->currentText(), "/discs/a.cue");
    ASSERT_EQ(window.trackList()->count(), 2);
    // 61 seconds are shown as 1:01.
    EXPECT_EQ(window.trackList()->item(0)->text(), "Track 1    1:01");

    // A click on the second track queues it.
    QListWidget* tracks = window.trackList();
    QTest::mouseClick(tracks->viewport(), Qt::LeftButton, {},
                      tracks->visualItemRect(tracks->item(1)).center());
    // A queued track appears in the queue as "cd track N", numbered from 1.
    EXPECT_EQ(fixture.queue.row(0).text, "cd track 2");

    // Enter on the current track queues it too.
    tracks->setCurrentRow(0);
    QTest::keyClick(tracks, Qt::Key_Return);
    EXPECT_EQ(fixture.queue.row(1).text, "cd track 1");

    // Another drive shows its tracks.
    window.driveList()->setCurrentText("/dev/sr0");
    // Changing the drive list's text switches the model's drive, and the track list refills with
    // that disc's three tracks.
    EXPECT_EQ(model.currentDrive(), "/dev/sr0");
    EXPECT_EQ(tracks->count(), 3);

    window.quitButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.quitButton()->text(), "&Quit");
    // No prompt was shown at any step.
    EXPECT_TRUE(fixture.prompter.shown.isEmpty());
}

} // namespace
