#include "audiofixtures.h"
#include "memorysource.h"
#include "playerharness.h"
#include "signalanalysis.h"

#include "audio/nulloutput.h"
#include "audio/outputresampler.h"
#include "audio/rendertarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace {

// A steady 1 kHz tone that counts what is asked of it.
class CountingTone : public RenderTarget {
public:
    void render(float* interleaved, int frames) override {
        for (int i = 0; i < frames; ++i) {
            const auto v =
                static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 1000.0 *
                                                  static_cast<double>(next_++) / 44100.0));
            interleaved[2 * i] = interleaved[2 * i + 1] = v;
        }
        ++calls;
        frames_ += frames;
    }
    bool idle() const override { return false; }
    bool wouldStarve() const override { return false; }
    void outputUnderrun() override { ++underruns; }

    std::int64_t framesTaken() const { return frames_; }
    int calls = 0;
    int underruns = 0;

private:
    std::int64_t next_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace

TEST(OutputResampler, TakesTheEngineRateFramesForTheDeviceRateOnesWithoutDrift) {
    // Device rates a hall meets, and the calls the outputs make: the render-ahead worker's
    // blocks, the null output's buffers, a single frame, and more than a slice at once.
    for (const int rate : {48000, 96000, 32000, 22050}) {
        SCOPED_TRACE(rate);
        CountingTone tone;
        OutputResampler resampler(tone, rate);
        ASSERT_TRUE(resampler.valid());
        EXPECT_EQ(tone.calls, 0) << "the source is not asked before the device asks";

        std::vector<float> out;
        std::int64_t produced = 0;
        int rendersAfterTheFirst = 0;
        int extraCalls = 0;
        for (const int frames : {512, 1024, 1, 5000, 777, 512, 1024}) {
            for (int i = 0; i < 20; ++i) {
                std::vector<float> buffer(2 * static_cast<std::size_t>(frames), -9.0f);
                const int callsBefore = tone.calls;
                resampler.render(buffer.data(), frames);
                const int slices = (frames + 2047) / 2048;
                if (produced > 0) {
                    ++rendersAfterTheFirst;
                    extraCalls += std::max(0, tone.calls - callsBefore - slices);
                }
                produced += frames;
                out.insert(out.end(), buffer.begin(), buffer.end());
            }
        }
        // every frame asked for was filled, at the source's pitch
        EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](float v) { return v == -9.0f; }));
        const std::size_t frames = out.size() / 2;
        EXPECT_NEAR(SignalAnalysis::frequency(out, frames / 10, frames - 10, rate), 1000.0, 0.1);
        // the source is asked once a slice: an output that waits for the decoder between its
        // calls never finds the resampler asking again within one
        EXPECT_EQ(extraCalls, 0) << "over " << rendersAfterTheFirst << " renders";
        // and what it took matches what was given at the other rate, within the lead
        const double expectedTaken = static_cast<double>(produced) * 44100.0 / rate;
        EXPECT_NEAR(static_cast<double>(tone.framesTaken()), expectedTaken,
                    2.0 * OutputResampler::leadFrames * 44100.0 / rate + 64);
        EXPECT_EQ(tone.underruns, 0);
    }
}

TEST(OutputResampler, AtTheEngineRateNothingIsResampled) {
    EXPECT_FALSE(OutputResampler::needed(44100));
    EXPECT_TRUE(OutputResampler::needed(48000));

    // Frames numbered one by one reach the null output's tap exactly as rendered.
    class Numbered : public RenderTarget {
    public:
        void render(float* interleaved, int frames) override {
            for (int i = 0; i < frames; ++i)
                interleaved[2 * i] = interleaved[2 * i + 1] = static_cast<float>(next++);
        }
        bool idle() const override { return false; }
        bool wouldStarve() const override { return false; }
        void outputUnderrun() override {}
        int next = 0;
    };
    Numbered numbered;
    std::mutex mutex;
    std::vector<float> tapped;
    NullOutput output(numbered, 0.0, [&](const float* samples, int frames) {
        std::lock_guard lock(mutex);
        tapped.insert(tapped.end(), samples, samples + 2 * frames);
    });
    ASSERT_TRUE(output.start());
    ASSERT_TRUE(PlayerHarness::waitFor([&] {
        std::lock_guard lock(mutex);
        return tapped.size() >= 2u * 8 * NullOutput::bufferFrames;
    }));
    output.stop();
    EXPECT_EQ(output.description(), QStringLiteral("no sound device (silent output)"));
    for (std::size_t i = 0; i < tapped.size(); ++i)
        ASSERT_EQ(tapped[i], static_cast<float>(i / 2)) << "at sample " << i;
}

TEST(OutputResampler, TheWholeEngineSoundsTheSameToneForTheSameTimeAtEitherRate) {
    // A 440 Hz tone of 1.2 s played by the real engine into the null output at the engine's
    // rate and at a device's 48 kHz and 96 kHz: the same pitch, the same length, the dance ends
    // where it ends, and no gap.
    struct Result {
        double hz;
        double seconds;
        double rms;
    };
    std::map<int, Result> results;
    for (const int rate : {44100, 48000, 96000}) {
        SCOPED_TRACE(rate);
        PlayerHarness harness(FormatPermissions::everything(),
                              TempoStretcher::Kind::RubberBandFiner, rate);
        EnginePlayer& player = harness.player();
        player.engine().open(std::make_unique<MemorySource>(AudioFixtures::sine(440.0, 1.2, 0.5f)));
        const std::vector<float> out = harness.playToEnd();
        const SignalAnalysis::Span span = SignalAnalysis::toneSpan(out, rate);
        ASSERT_TRUE(span.found);
        const std::size_t margin = span.frames() / 5;
        results[rate] = {
            SignalAnalysis::frequency(out, span.first + margin, span.last - margin, rate),
            static_cast<double>(span.frames()) / rate,
            SignalAnalysis::rms(out, span.first + margin, span.last - margin)};
        EXPECT_EQ(player.is_playing(), 0);
        EXPECT_NEAR(player.dance_position(), 1.2, 0.001);
        EXPECT_EQ(player.underruns(), 0u);
        EXPECT_TRUE(SignalAnalysis::allFinite(out));
    }
    const Result& engineRate = results.at(44100);
    EXPECT_NEAR(engineRate.hz, 440.0, 0.2);
    EXPECT_NEAR(engineRate.seconds, 1.2, 0.01);
    for (const int rate : {48000, 96000}) {
        SCOPED_TRACE(rate);
        const Result& device = results.at(rate);
        // within 0.02 % in pitch, 2 ms in length, 0.1 dB in level
        EXPECT_NEAR(device.hz, engineRate.hz, 440.0 * 0.0002);
        EXPECT_NEAR(device.seconds, engineRate.seconds, 0.002);
        EXPECT_NEAR(20.0 * std::log10(device.rms / engineRate.rms), 0.0, 0.1);
    }
}
