// Reading a disc's table of contents through the CD module, on generated disc images.
#include "audio/audiomodules.h"
#include "audio/modulecddrive.h"
#include "audiofixtures.h"
#include "tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace {

class CdDriveTest : public ::testing::Test {
protected:
    CdDriveTest() {
        modules.loadCore();
        modules.loadPlugins();
    }

    AudioModules modules{QStringLiteral(DUNMO_AUDIO_MODULE_DIR)};
    ModuleCdDrive drive{[this] { return modules.permissions().cdReader; }};
    TempFolder folder;
};

TEST_F(CdDriveTest, ImageOfThreeTonesListsTheirLengths) {
    ASSERT_NE(modules.permissions().cdReader, nullptr);
    const QString cue =
        AudioFixtures::writeCueBin(folder.path(), {AudioFixtures::sine(440.0, 2.0, 0.5f),
                                                   AudioFixtures::sine(660.0, 1.0, 0.5f),
                                                   AudioFixtures::sine(880.0, 0.5, 0.5f)});
    const CdDisc disc = drive.readDisc(cue);
    ASSERT_EQ(disc.status, CdDisc::Status::Ready);
    // Whole sectors of 1/75 second each.
    EXPECT_EQ(disc.tracks, (QList<CdTrack>{{1, true, 150}, {2, true, 75}, {3, true, 38}}));
    EXPECT_TRUE(drive.trackReadable(cue, 2));
    EXPECT_FALSE(drive.trackReadable(cue, 4));
}

TEST_F(CdDriveTest, NothingToReadIsNoDisc) {
    folder.write("junk.cue", "this is no cue sheet\n");
    const QString missingBin = folder.file("lonely.cue");
    folder.write("lonely.cue", "FILE \"gone.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n    INDEX 01 "
                               "00:00:00\r\n");
    for (const QString& device :
         {folder.file("nothing.cue"), folder.file("junk.cue"), missingBin, folder.path()})
        EXPECT_EQ(drive.readDisc(device).status, CdDisc::Status::NoDisc) << qPrintable(device);
}

TEST_F(CdDriveTest, WithoutTheModuleNothingIsRead) {
    ModuleCdDrive withoutModule([] { return nullptr; });
    const QString cue =
        AudioFixtures::writeCueBin(folder.path(), {AudioFixtures::sine(440.0, 1.0, 0.5f)});
    EXPECT_EQ(withoutModule.readDisc(cue).status, CdDisc::Status::NoReader);
    EXPECT_FALSE(withoutModule.trackReadable(cue, 1));
}

// An image file that ends before the sheet's last track starts (a copy cut short) is refused
// whole, as a disc the drive cannot read.
TEST_F(CdDriveTest, ImageCutShortIsNoDisc) {
    const QString cue =
        AudioFixtures::writeCueBin(folder.path(), {AudioFixtures::sine(440.0, 1.0, 0.5f),
                                                   AudioFixtures::sine(660.0, 1.0, 0.5f),
                                                   AudioFixtures::sine(880.0, 1.0, 0.5f)});
    ASSERT_EQ(drive.readDisc(cue).status, CdDisc::Status::Ready);
    QFile bin(folder.file("disc.bin"));
    ASSERT_TRUE(bin.resize(2352 * 10));
    EXPECT_EQ(drive.readDisc(cue).status, CdDisc::Status::NoDisc);
    EXPECT_FALSE(drive.trackReadable(cue, 2));
}

// Damaged sheets (bytes flipped, cut short) never crash the reader: each is a disc or none,
// and every audio track it lists has a length.
TEST_F(CdDriveTest, DamagedSheetsAreReadOrRefused) {
    const QString cue =
        AudioFixtures::writeCueBin(folder.path(), {AudioFixtures::sine(440.0, 0.2, 0.5f),
                                                   AudioFixtures::sine(660.0, 0.2, 0.5f),
                                                   AudioFixtures::sine(880.0, 0.2, 0.5f)});
    const QByteArray sheet = folder.read("disc.cue");
    // libcdio's sheet parser leaks a few bytes on some damaged sheets; the CD module stays loaded
    // to the end, so that the leak check can name the library (tests/lsan.supp).
    static const AudioModules* pinned = [] {
        auto* kept = new AudioModules(QStringLiteral(DUNMO_AUDIO_MODULE_DIR));
        kept->loadCore();
        kept->loadPlugins();
        return kept;
    }();
    ASSERT_NE(pinned->permissions().cdReader, nullptr);
    std::mt19937 random(20261213);
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        QByteArray damaged = sheet;
        if (round % 3 == 0) {
            damaged.truncate(int(random() % sheet.size()));
        } else {
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                damaged[int(random() % damaged.size())] = char(random() % 256);
        }
        folder.write("disc.cue", damaged);
        const CdDisc disc = drive.readDisc(cue);
        if (disc.status != CdDisc::Status::Ready) {
            ++refused;
            continue;
        }
        for (const CdTrack& track : disc.tracks)
            EXPECT_TRUE(!track.audio || track.sectors > 0) << "round " << round;
    }
    EXPECT_GT(refused, 0);
}

TEST_F(CdDriveTest, DrivesAreTheCdDevicesOfTheDeviceFolder) {
    for (const char* name : {"cdrom", "sr0", "sr1", "sda", "srx", "null"})
        folder.write(QString::fromLatin1(name), QByteArray());
    ModuleCdDrive devices([] { return nullptr; }, folder.path());
    EXPECT_EQ(devices.drives(),
              QStringList({folder.file("cdrom"), folder.file("sr0"), folder.file("sr1")}));
}

} // namespace
