/*
 * Tests the pure mappings in PlayerRules (volume slider to level and gain, tempo factor to percent
 * and speed, tone sliders to equaliser decibels and reverb mix), then drives FakePlayer. A
 * Controls object feeds it fixed marker and slider values, and the tests check that pausing,
 * stopping, effect updates and drive names use those values through the same mappings.
 */
#include "audio/playercontrolsview.h"
#include "audio/playerrules.h"
#include "audio/tonesliders.h"
#include "fakeplayer.h"

#include <gtest/gtest.h>

// The expected levels fit level = 100 + slider / 40, rounded half to even and clamped to 0..100.
// For example, -780 gives 80.5, which becomes 80, and -740 gives 81.5, which becomes 82.
TEST(PlayerRules, VolumeLevelRoundsHalvesToEven) {
    struct Case {
        int slider;
        int level;
        float gain;
    };
    const Case cases[] = {
        {-780, 80, 0.80f},                                   // 80.5 rounds to even
        {-740, 82, 0.82f},                                   // 81.5 rounds to even
        {-4000, 0, 0.0f},  {0, 100, 1.0f}, {-20, 100, 1.0f}, // 99.5 -> 100
        {-60, 98, 0.98f},                                    // 98.5 -> 98
        {-9000, 0, 0.0f},                                    // out of range stays silent
        {500, 100, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(PlayerRules::volumeLevel(c.slider), c.level);
        EXPECT_FLOAT_EQ(PlayerRules::volumeGain(PlayerRules::volumeLevel(c.slider)), c.gain);
    }
}

TEST(PlayerRules, TempoFactorBecomesPercentAndSpeed) {
    // The expected values fit percent = (factor - 1) * 150 and speed = 1 + percent / 100. So 1.2
    // gives 30 and then 1.3, and 0.802 gives -29.7 and then 0.703.
    EXPECT_NEAR(PlayerRules::tempoPercent(1.0 + 100.0 / 500.0), 30.0, 1e-9);
    EXPECT_NEAR(PlayerRules::tempoPercent(1.0 - 99.0 / 500.0), -29.7, 1e-9);
    EXPECT_NEAR(PlayerRules::playbackSpeed(30.0), 1.3, 1e-12);
    EXPECT_NEAR(PlayerRules::playbackSpeed(-29.7), 0.703, 1e-12);
    // Nonsense from a damaged database must not reach the stretcher.
    EXPECT_EQ(PlayerRules::playbackSpeed(PlayerRules::tempoPercent(std::nan(""))), 1.0);
    // A factor of -5 gives -900 percent, which would be a negative speed, so the speed is expected
    // to floor at 0.25.
    EXPECT_EQ(PlayerRules::playbackSpeed(PlayerRules::tempoPercent(-5.0)), 0.25);
}

TEST(PlayerRules, ToneSlidersMapToGainAndWetMix) {
    EXPECT_EQ(PlayerRules::equaliserGainDb(0), 10.0f);
    EXPECT_EQ(PlayerRules::equaliserGainDb(10), 0.0f);
    EXPECT_EQ(PlayerRules::equaliserGainDb(20), -10.0f);
    EXPECT_EQ(PlayerRules::reverbWetMix(20), 0.0f); // 0.1428... is below 0.2: off
    EXPECT_NEAR(PlayerRules::reverbWetMix(19), 0.2857, 1e-4);
    EXPECT_NEAR(PlayerRules::reverbWetMix(0), 3.0, 1e-6);
}

namespace {
struct Controls : PlayerControlsView {
    QString CurrentDancePath() const override { return path; }
    int ProgressMarker() const override { return marker; }
    int tempoSlider() const override { return tempo; }
    int volumeSlider() const override { return volume; }
    QString path;
    int marker = 0;
    int tempo = 0;
    int volume = 0;
};
} // namespace

TEST(PlayerObject, PauseReopensAtTheMarkerWithTheSliders) {
    // given a dance playing at some point, with the marker a little behind
    FakePlayer player;
    Controls controls;
    controls.path = QStringLiteral("/music/a.mp3");
    controls.marker = 1950;
    controls.tempo = 100;
    controls.volume = -780;
    player.setControls(&controls);
    player.setDuration(controls.path, 200.0);
    player.dance_name(controls.path);
    player.play();
    player.advance(101.0);

    // when paused
    player.pause(true);

    // then the dance is reopened, stopped, at the marker with the sliders' tempo and volume
    EXPECT_EQ(player.is_playing(), 0);
    // One open comes from play() and a second from pause(true) reopening the dance.
    EXPECT_EQ(player.openCount(), 2);
    EXPECT_DOUBLE_EQ(player.dance_position(), 100.0);
    // A tempo slider of 100 gives factor 1 + 100/500, and a volume slider of -780 gives level 80,
    // as in the first test.
    EXPECT_DOUBLE_EQ(player.tempoFactor(), 1.2);
    EXPECT_FLOAT_EQ(player.volume(), 0.80f);
    player.pause(false);
    EXPECT_EQ(player.is_playing(), 1);

    // stopping in a countdown leaves the dance closed where it stopped
    player.stopdance(true);
    // The countdown stop leaves the count alone, while the ordinary stop reopens the dance once
    // more.
    EXPECT_EQ(player.openCount(), 2);
    player.stopdance(false);
    EXPECT_EQ(player.openCount(), 3);
}

TEST(PlayerObject, UpdateFxReadsTheToneSliders) {
    FakePlayer player;
    ToneSliders tone;
    // These values are expected to map through the same rules as in ToneSlidersMapToGainAndWetMix.
    tone.setAll({0, 10, 20, 19});
    player.setToneSliders(&tone);
    player.dance_name(QStringLiteral("/music/a.mp3"));
    EXPECT_EQ(player.equaliserGainDb(0), 10.0f);
    EXPECT_EQ(player.equaliserGainDb(1), 0.0f);
    EXPECT_EQ(player.equaliserGainDb(2), -10.0f);
    EXPECT_NEAR(player.reverbWetMix(), 0.2857f, 1e-4f);

    tone.setValue(ToneSliders::Reverb, 20);
    // A reverb of 0 after the call shows the mix was reread from the slider at 20.
    player.set_reverb(12345); // the argument is ignored
    EXPECT_EQ(player.reverbWetMix(), 0.0f);
}

// A drive letter leaves no device, while device paths and cue files are kept as given.
TEST(PlayerObject, DiskDriveKeepsDevicesAndDropsWindowsLetters) {
    FakePlayer player;
    player.disk_drive(QStringLiteral("D:"));
    EXPECT_EQ(player.cdDevice(), QString());
    player.disk_drive(QStringLiteral("/dev/sr1"));
    EXPECT_EQ(player.cdDevice(), QStringLiteral("/dev/sr1"));
    player.disk_drive(QStringLiteral("/home/me/discs/folk.cue"));
    EXPECT_EQ(player.cdDevice(), QStringLiteral("/home/me/discs/folk.cue"));
}
