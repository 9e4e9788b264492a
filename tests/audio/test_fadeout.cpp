// The fade-out at the end of the chain, heard through the real engine on the null output.
#include "audiofixtures.h"
#include "playerharness.h"

#include "audio/audioengine.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr float amplitude = 0.5f;

// A tone on the left and the same tone a quarter turn later on the right: the length of the
// pair, sqrt(left² + right²), is the level the chain gives each frame, free of the tone's own
// ups and downs, so every change of gain shows sample by sample.
std::vector<float> quadratureTone(double hz, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * M_PI * hz * static_cast<double>(i) / rate;
        out[2 * i] = amplitude * static_cast<float>(std::sin(phase));
        out[2 * i + 1] = amplitude * static_cast<float>(std::cos(phase));
    }
    return out;
}

std::vector<double> envelope(const std::vector<float>& out) {
    std::vector<double> level(out.size() / 2);
    for (std::size_t i = 0; i < level.size(); ++i)
        level[i] = std::hypot(double(out[2 * i]), double(out[2 * i + 1]));
    return level;
}

// The largest change of level from one frame to the next over [first, last).
double largestStep(const std::vector<double>& level, std::size_t first, std::size_t last) {
    double step = 0.0;
    for (std::size_t i = std::max<std::size_t>(first, 1); i < last; ++i)
        step = std::max(step, std::abs(level[i] - level[i - 1]));
    return step;
}

class FadeOut : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        AudioFixtures::writeWavFloat(tonePath(), quadratureTone(440.0, 6.0));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static QString tonePath() { return folder_->file(QStringLiteral("quadrature.wav")); }

    // Plays the tone from its start, and once `at` seconds are heard asks for the fade; when
    // `secondAt` comes before the fade's end, a second fade of `secondSeconds` follows there.
    std::vector<float> fadeAt(double at, double seconds, double secondAt = 0.0,
                              double secondSeconds = 0.0) {
        EnginePlayer& player = harness_.player();
        player.dance_name(tonePath());
        harness_.startCapture();
        player.play();
        EXPECT_TRUE(PlayerHarness::waitFor([&] { return player.dance_position() >= at; }));
        player.fadeOut(seconds);
        if (secondAt > 0.0) {
            EXPECT_TRUE(
                PlayerHarness::waitFor([&] { return player.dance_position() >= secondAt; }));
            player.fadeOut(secondSeconds);
        }
        EXPECT_TRUE(PlayerHarness::waitFor([&] { return player.is_playing() == 0; }));
        waitRenders(3);
        return harness_.stopCapture();
    }
    void waitRenders(std::uint64_t count) {
        const std::uint64_t rendered = harness_.player().engine().renders();
        PlayerHarness::waitFor(
            [&] { return harness_.player().engine().renders() >= rendered + count; });
    }
    // The first frame of the silence that ends the capture.
    static std::size_t silenceFrom(const std::vector<float>& out) {
        std::size_t end = out.size() / 2;
        while (end > 0 && out[2 * (end - 1)] == 0.0f && out[2 * (end - 1) + 1] == 0.0f)
            --end;
        return end;
    }

    PlayerHarness harness_;
    static TempFolder* folder_;
};
TempFolder* FadeOut::folder_ = nullptr;

} // namespace

TEST_F(FadeOut, EndsInExactSilenceWithNoStepLargerThanItsSlope) {
    const double fadeSeconds = 0.2;
    const std::vector<float> out = fadeAt(1.0, fadeSeconds);
    const std::vector<double> level = envelope(out);
    ASSERT_GT(level.size(), std::size_t(rate));

    // The fade ends in silence that stays: the last frames heard are exactly 0.
    const std::size_t end = silenceFrom(out);
    ASSERT_LT(end + 1000, level.size()) << "silence follows the fade";
    const double fadeFrames = fadeSeconds * rate;
    EXPECT_GT(harness_.player().dance_position(), 1.0);
    EXPECT_LT(harness_.player().dance_position(), 1.0 + fadeSeconds + 0.1)
        << "stopped where the fade ended, not at the end of the music";

    // The level falls evenly from the tone's own to nothing over the fade's length.
    const auto fadeStart = static_cast<std::size_t>(static_cast<double>(end) - fadeFrames);
    const auto steadyFrom = static_cast<std::size_t>(0.3 * rate);
    ASSERT_LT(steadyFrom + rate / 2, fadeStart);
    const double slope = amplitude / fadeFrames;
    // What the stretcher itself does to the level of a steady tone from frame to frame.
    const double ripple = largestStep(level, steadyFrom, fadeStart - 100);
    const double steepest = largestStep(level, steadyFrom, level.size());
    EXPECT_LT(ripple, slope) << "the tone is steady enough to see the fade's steps";
    EXPECT_LE(steepest, slope * 1.01 + ripple) << "no step beyond the fade's slope: no click";
    for (const double fraction : {0.25, 0.5, 0.75}) {
        const auto at =
            static_cast<std::size_t>(static_cast<double>(fadeStart) + fraction * fadeFrames);
        EXPECT_NEAR(level[at], amplitude * (1.0 - fraction), 0.01) << fraction;
    }
    EXPECT_NEAR(level[fadeStart - 200], amplitude, 0.01) << "full level until the fade";
    EXPECT_LT(level[end - 1], 2 * slope) << "the last sound is one step above silence";
}

TEST_F(FadeOut, ASecondFadeGoesOnDownFromWhereTheFirstStandsAndPlayComesBackAtFullLevel) {
    // given a slow fade, and halfway down a quick one
    const std::vector<float> out = fadeAt(1.0, 2.0, 1.5, 0.1);
    const std::vector<double> level = envelope(out);
    const std::size_t end = silenceFrom(out);
    ASSERT_LT(end + 1000, level.size());
    // then the level never rises, falls no faster than the quick fade's slope from the full
    // level would, and the sound ends long before the slow fade would have ended
    const auto steadyFrom = static_cast<std::size_t>(0.3 * rate);
    const double ripple = largestStep(level, steadyFrom, steadyFrom + rate / 2);
    double rise = 0.0;
    for (std::size_t i = steadyFrom + 1; i < level.size(); ++i)
        rise = std::max(rise, level[i] - level[i - 1]);
    EXPECT_LE(rise, ripple);
    EXPECT_LE(largestStep(level, steadyFrom, level.size()), amplitude / (0.1 * rate) + ripple);
    EXPECT_LT(harness_.player().dance_position(), 1.75);

    // and Play after the faded stop goes on from there at the tone's full level
    EnginePlayer& player = harness_.player();
    const double stoppedAt = player.dance_position();
    harness_.startCapture();
    player.play();
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.dance_position() >= stoppedAt + 0.5; }));
    waitRenders(2);
    const std::vector<double> again = envelope(harness_.stopCapture());
    std::size_t loudest = 0;
    for (std::size_t i = 1; i < again.size(); ++i)
        loudest = again[i] > again[loudest] ? i : loudest;
    EXPECT_NEAR(again[loudest], amplitude, 0.01);
    EXPECT_EQ(player.is_playing(), 1);
}

TEST_F(FadeOut, AClickOnTheProgressBarDuringTheFadeFadesOnFromThere) {
    EnginePlayer& player = harness_.player();
    player.dance_name(tonePath());
    player.play();
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.dance_position() >= 1.0; }));
    player.fadeOut(0.5);
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.dance_position() >= 1.2; }));
    player.dance_positionfine(0.5);
    EXPECT_EQ(player.is_playing(), 1);
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return player.is_playing() == 0; }));
    // The fade began again at the new place: half a second from the middle of the tone.
    EXPECT_NEAR(player.dance_position(), 3.5, 0.05);
}
