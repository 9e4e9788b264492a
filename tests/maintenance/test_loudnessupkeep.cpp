/*
 * Checks LoudnessUpkeep, which measures each dance's loudness on a worker and saves the database
 * when it may. The fixture writes two sine-tone WAV files, one padded with a second of silence at
 * each end. It adds three dances whose third file does not exist, then saves once so later file
 * contents can be compared with that unmeasured file. Sweeps are driven by the virtual clock,
 * while settle() waits in real time for the worker and its reports.
 */
#include "audio/loudnessworker.h"
#include "core/dancedatabase.h"
#include "core/loudnesssettings.h"
#include "core/settings.h"
#include "demo/audiofilewriter.h"
#include "maintenance/loudnessupkeep.h"
#include "recordingnoticeboard.h"
#include "scriptedprompter.h"
#include "tempfolder.h"
#include "virtualclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Interleaved stereo at 44100 Hz: a 440 Hz sine of the given amplitude with silenceSeconds of
// silence before and after it. tone(1.0, 0.3f, 1.0) gives 44100 silent, 44100 tone and 44100
// silent frames, 264600 floats in all, so the music runs from 1000 ms to 2000 ms.
std::vector<float> tone(double seconds, float amplitude, double silenceSeconds = 0) {
    const int rate = 44100;
    const auto silent = std::size_t(silenceSeconds * rate);
    const auto frames = std::size_t(seconds * rate);
    std::vector<float> out(2 * (frames + 2 * silent), 0.0f);
    for (std::size_t i = 0; i < frames; ++i)
        out[2 * (silent + i)] = out[2 * (silent + i) + 1] =
            amplitude * float(std::sin(2 * M_PI * 440.0 * double(i) / rate));
    return out;
}

class LoudnessUpkeepTest : public ::testing::Test {
protected:
    LoudnessUpkeepTest() {
        music = QDir(folder.path()).filePath(QStringLiteral("music"));
        QDir().mkpath(music);
        write("plain.wav", tone(1.0, 0.3f));
        write("padded.wav", tone(1.0, 0.3f, 1.0));
        add("Plain", "plain.wav");
        add("Padded", "padded.wav");
        add("Gone", "gone.wav");
        EXPECT_EQ(db.SaveDatabase(false), SaveResult::Saved);
        unmeasuredFile = folder.read(QStringLiteral("dance_data_int.txt"));
    }
    void write(const char* name, const std::vector<float>& samples) {
        ASSERT_TRUE(AudioFileWriter::write(QDir(music).filePath(QString::fromLatin1(name)),
                                           AudioFileWriter::Format::Wav, samples, 44100, nullptr));
    }
    void add(const char* name, const char* file) {
        DanceRecord r;
        r.displayName = QString::fromLatin1(name);
        r.fileName = QString::fromLatin1(file);
        r.folder = music;
        r.durationSeconds = 1;
        db.records().push_back(r);
    }
    // Stores a -18 LUFS target and tells the upkeep; the switched-on tests call this before
    // expecting any measurement.
    void switchOn() {
        LoudnessSettings on;
        on.targetLufs = -18;
        LoudnessSettings::storeIn(settings, on);
        upkeep.settingsApplied();
    }
    // Lets the worker finish and its reports arrive.
    bool settle() {
        // Polls on the wall clock for up to 20 seconds. One more processEvents after pending
        // reaches zero gives the last reports a chance to arrive.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            QCoreApplication::processEvents();
            if (upkeep.worker().pending() == 0) {
                QCoreApplication::processEvents();
                return true;
            }
            QThread::msleep(2);
        }
        return false;
    }
    QByteArray file() const { return folder.read(QStringLiteral("dance_data_int.txt")); }

    TempFolder folder;
    QString music;
    ScriptedPrompter prompter;
    RecordingNoticeBoard notice;
    VirtualClock clock;
    Settings settings;
    DanceDatabase db{folder.path(), prompter, notice, clock};
    // Read by the last Parts callback, so setting it makes the upkeep see the database as being
    // edited. It is declared before upkeep so the captured member is initialized.
    bool busy = false;
    LoudnessUpkeep upkeep{LoudnessUpkeep::Parts{db, settings, clock,
                                                [] { return FormatPermissions::everything(); },
                                                [this] { return busy; }}};
    QByteArray unmeasuredFile;
};

} // namespace

// Three sweep intervals pass without any work queued, and the saved file stays byte for byte the
// unmeasured one.
TEST_F(LoudnessUpkeepTest, SwitchedOffNothingIsMeasuredAndTheDatabaseIsLeftAlone) {
    upkeep.settingsApplied();
    upkeep.danceStartedUnmeasured(0);
    upkeep.measureAllAgain();
    clock.advance(std::chrono::seconds(LoudnessUpkeep::sweepInterval) * 3);
    EXPECT_EQ(upkeep.worker().pending(), 0);
    ASSERT_TRUE(settle());
    for (const DanceRecord& r : db.records())
        EXPECT_FALSE(r.loudness.has_value());
    EXPECT_EQ(file(), unmeasuredFile);
}

// Padded's music is expected between 1000 and 2000 ms, within 2 ms; two R128 entries are saved and
// none for Gone.
TEST_F(LoudnessUpkeepTest, SwitchedOnEveryDanceIsMeasuredAndSaved) {
    switchOn();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(db[0].loudness.has_value());
    ASSERT_TRUE(db[1].loudness.has_value());
    EXPECT_FALSE(db[2].loudness.has_value()) << "its file is gone";
    EXPECT_EQ(db[0].loudness->musicStartMs, 0);
    EXPECT_NEAR(double(db[1].loudness->musicStartMs), 1000, 2);
    EXPECT_NEAR(double(db[1].loudness->musicEndMs), 2000, 2);
    EXPECT_EQ(upkeep.unsaved(), 0);
    EXPECT_EQ(file().count("|R128|"), 2);

    // The missing file is not tried at every look over the database.
    clock.advance(std::chrono::seconds(LoudnessUpkeep::sweepInterval));
    EXPECT_EQ(upkeep.worker().pending(), 0);
}

// While busy, the measurements are kept in memory but not written: two are unsaved and the file is
// unchanged.
TEST_F(LoudnessUpkeepTest, WhileTheDatabaseIsEditedTheSaveWaitsForTheNextLook) {
    busy = true;
    switchOn();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(db[0].loudness.has_value());
    EXPECT_EQ(upkeep.unsaved(), 2);
    EXPECT_EQ(file(), unmeasuredFile);

    // A dance added meanwhile is found by the next look, and everything is saved once free.
    write("later.wav", tone(0.5, 0.1f));
    add("Later", "later.wav");
    busy = false;
    clock.advance(std::chrono::seconds(LoudnessUpkeep::sweepInterval));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(db[3].loudness.has_value());
    EXPECT_EQ(upkeep.unsaved(), 0);
    EXPECT_EQ(file().count("|R128|"), 3);
}

// An amplitude of 0.03 is a tenth of 0.3, and 20·log10(0.1) = -20 dB, so the remeasured loudness
// should be about 20 lower.
TEST_F(LoudnessUpkeepTest, ARecheckMeasuresAgainAndAnUnmeasuredStartIsMeasured) {
    switchOn();
    ASSERT_TRUE(settle());
    const DanceLoudness before = *db[0].loudness;
    // The file changes under the same name; a recheck finds the new music.
    write("plain.wav", tone(1.0, 0.03f));
    upkeep.measureAllAgain();
    ASSERT_TRUE(settle());
    EXPECT_NEAR(db[0].loudness->integratedLufs, before.integratedLufs - 20, 0.5);

    // A dance that starts unmeasured is measured at once, before the next look.
    write("fresh.wav", tone(0.5, 0.3f));
    add("Fresh", "fresh.wav");
    // There is no clock advance here, so this call alone must get Fresh measured.
    upkeep.danceStartedUnmeasured(3);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(db[3].loudness.has_value());
}
