// The "Queue CD" window's rules: which drive it reads, what a click on a track queues, and the
// plain words for a drive that has no music.
#include "fakecddrive.h"
#include "queue/playcdhost.h"
#include "queue/playcdmodel.h"
#include "queuefixture.h"

#include <gtest/gtest.h>

namespace {

// Keeps each popup notice text in order.
class RecordingCdHost : public PlayCdHost {
public:
    void showPopupNotice(const QString& text) override { notices << text; }
    QStringList notices;
};

// This path serves as a drive name; the constructor puts a three-track audio disc there of 185, 62
// and 240 seconds.
const QString image = QStringLiteral("/discs/folk.cue");

class PlayCd : public ::testing::Test, protected QueueFixture {
protected:
    PlayCd() { drive.discs.insert(image, FakeCdDrive::audioDisc({185, 62, 240})); }

    FakeCdDrive drive;
    RecordingCdHost host;
    PlayCdModel model{drive, queue, prompter, host};
};

TEST_F(PlayCd, OpensOnTheSettingsDriveAndListsItsTracks) {
    drive.systemDrives = {"/dev/cdrom", "/dev/sr0"};
    // The drive being opened is listed first, ahead of the system drives.
    ASSERT_TRUE(model.open(image, 0xF0F0F0));
    EXPECT_EQ(model.drives(), QStringList({image, "/dev/cdrom", "/dev/sr0"}));
    EXPECT_EQ(model.currentDrive(), image);
    // Lengths are shown as m:ss: 185 s is 3:05, 62 s is 1:02 and 240 s is 4:00.
    EXPECT_EQ(model.trackRows(),
              QStringList({"Track 1    3:05", "Track 2    1:02", "Track 3    4:00"}));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // A drive letter from Windows settings names no drive here.
    drive.discs.insert("/dev/cdrom", FakeCdDrive::audioDisc({10}));
    // D: is not among the drives, so the model opens the first system drive and lists only the
    // system drives.
    ASSERT_TRUE(model.open("D:", 0xF0F0F0));
    EXPECT_EQ(model.drives(), QStringList({"/dev/cdrom", "/dev/sr0"}));
    EXPECT_EQ(model.currentDrive(), "/dev/cdrom");
}

TEST_F(PlayCd, ClickingTheThirdTrackOfAnEmptyQueueFillsRowZero) {
    ASSERT_TRUE(model.open(image, 0xF0F0F0));
    // Track indices start at zero, so index 2 queues "cd track 3".
    model.clickTrack(2);
    EXPECT_EQ(queue.row(0).text, "cd track 3");
    EXPECT_EQ(queue.filledRows(), 1);
    model.clickTrack(0);
    EXPECT_EQ(queue.row(1).text, "cd track 1");
    // Out of the list: nothing.
    model.clickTrack(3);
    model.clickTrack(-1);
    EXPECT_EQ(queue.filledRows(), 2);
}

TEST_F(PlayCd, TrackGoesAfterTheLastFilledRowInTheTextColourOfTheBackground) {
    const struct {
        quint32 background;
        quint32 text;
    } cases[] = {
        {0xF0F0F0, 0x000000}, // light grey: black
        {0x800000, 0xFFFFFF}, // dark blue (red + 256 green + 65536 blue): white
        {0x00004D, 0xFFFFFF}, // 0.299 * 77 = 23: dark
        {0x00FF00, 0x000000}, // 0.587 * 255 = 150: light
    };
    for (const auto& c : cases) {
        fillQueue(5);
        ASSERT_TRUE(model.open(image, c.background));
        model.clickTrack(1);
        // fillQueue(5) fills rows 0 to 4, so the track goes into row 5 in every case.
        EXPECT_EQ(queue.row(5).text, "cd track 2");
        EXPECT_EQ(queue.row(5).colour, c.text) << std::hex << c.background;
    }
}

TEST_F(PlayCd, FullVisibleQueueOnlyShowsTheNotice) {
    fillQueue(ProgramQueue::kRows);
    // Every visible row is full, so the click queues nothing, adds nothing to the overflow, and
    // only the host notice is shown.
    ASSERT_TRUE(model.open(image, 0));
    const QStringList before = queue.texts();
    model.clickTrack(0);
    EXPECT_EQ(queue.texts(), before);
    EXPECT_TRUE(queue.overflow().isEmpty());
    EXPECT_EQ(host.notices,
              QStringList{"\n\n The visible part of the \nProgram queue is full. \nPlease wait "
                          "until there \nis free space  or use the  \ndrag and drop method to "
                          "\nqueue more dances."});
    // One row free again: the next click queues.
    queue.move_up_queue(0);
    model.clickTrack(0);
    EXPECT_EQ(queue.row(ProgramQueue::kRows - 1).text, "cd track 1");
}

TEST_F(PlayCd, DrivesWithoutMusicAreSaidPlainly) {
    CdDisc dataOnly;
    // A disc without audio tracks and a reader that is missing give different reasons below.
    dataOnly.status = CdDisc::Status::NoAudioTracks;
    drive.discs.insert("/dev/sr1", dataOnly);
    CdDisc noModule;
    noModule.status = CdDisc::Status::NoReader;
    drive.discs.insert("/dev/sr2", noModule);
    const struct {
        const char* device;
        const char* reason;
    } cases[] = {
        {"/dev/sr0", "There is no disc in /dev/sr0."},
        {"/dev/sr1", "The disc in /dev/sr1 holds no audio tracks."},
        {"/dev/sr2", "The audio CD module is not loaded."},
        {"", "There is no disc in the CD drive."},
    };
    for (const auto& c : cases) {
        prompter.shown.clear();
        // A failed open returns false and prompts once, with the common heading followed by the
        // drive's reason; an empty device name gives the general wording.
        EXPECT_FALSE(model.open(QString::fromLatin1(c.device), 0)) << c.device;
        EXPECT_EQ(prompter.shown,
                  QStringList{QStringLiteral("No Disk or Disk does not contain audio files\n\n") +
                              QString::fromLatin1(c.reason)});
        // After a failed open there are no tracks, so a click queues nothing.
        EXPECT_TRUE(model.trackRows().isEmpty());
        model.clickTrack(0);
        EXPECT_TRUE(queue.isEmpty());
    }
}

TEST_F(PlayCd, ChangingTheDriveShowsItsTracks) {
    drive.systemDrives = {"/dev/sr0"};
    drive.discs.insert("/dev/sr0", FakeCdDrive::audioDisc({30}));
    ASSERT_TRUE(model.open(image, 0));
    model.chooseDrive("/dev/sr0");
    EXPECT_EQ(model.trackRows(), QStringList{"Track 1    0:30"});
    model.chooseDrive("/dev/sr0"); // the same drive again is no change
    // Two reads: one for open and one for the first choice of /dev/sr0; choosing the same drive
    // again reads nothing.
    EXPECT_EQ(drive.reads, 2);

    // A drive without a disc keeps the window open with no tracks.
    model.chooseDrive("/dev/sr9");
    EXPECT_TRUE(model.trackRows().isEmpty());
    EXPECT_EQ(prompter.shown.size(), 1);
    model.chooseDrive(image);
    EXPECT_EQ(model.trackRows().size(), 3);
}

TEST_F(PlayCd, DataAndUnreadableTracksAreNotQueued) {
    CdDisc mixed = FakeCdDrive::audioDisc({0, 100, 200});
    mixed.tracks[0] = {1, false, 0};
    drive.discs.insert(image, mixed);
    // Track 3 is marked unreadable, so clickTrack(2) below prompts instead of queuing.
    drive.unreadable = {3};
    ASSERT_TRUE(model.open(image, 0));
    EXPECT_EQ(model.trackRows().value(0), "Track 1    (data)");

    model.clickTrack(0);
    model.clickTrack(2);
    EXPECT_TRUE(queue.isEmpty());
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0], "Track 1 holds data, not music.");
    EXPECT_TRUE(prompter.shown[1].startsWith("Track 3 of the disc cannot be read"));

    // A readable music track still queues, into row 0.
    model.clickTrack(1);
    EXPECT_EQ(queue.row(0).text, "cd track 2");
}

} // namespace
