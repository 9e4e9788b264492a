// The output side on its own, rendered buffer by buffer on the test's thread, so that a
// parameter changes at an exact buffer; and the limiter at its end.
#include "audiofixtures.h"
#include "memorysource.h"
#include "playerharness.h"
#include "signalanalysis.h"

#include "audio/chunkqueue.h"
#include "audio/decoderworker.h"
#include "audio/engineshared.h"
#include "audio/limiter.h"
#include "audio/renderchain.h"
#include "audio/tonesliders.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

constexpr int bufferFrames = 1024;
constexpr int rate = 44100;

// Hands its input on unchanged, so that what the rest of the chain does shows exactly.
class PassThrough : public TempoStretcher {
public:
    void reset() override { held_ = 0; }
    void setSpeed(double) override {}
    int inputWanted() const override { return held_ == 0 ? 512 : 0; }
    void process(const float* interleaved, int frames, bool) override {
        std::copy_n(interleaved, 2 * frames, buffer_.data() + 2 * held_);
        held_ += frames;
    }
    int available() const override { return held_; }
    int retrieve(float* interleaved, int maxFrames) override {
        const int n = std::min(maxFrames, held_);
        std::copy_n(buffer_.data(), 2 * n, interleaved);
        std::copy(buffer_.begin() + 2 * n, buffer_.begin() + 2 * held_, buffer_.begin());
        held_ -= n;
        return n;
    }
    int startPadFrames() const override { return 0; }
    int startDelayFrames() const override { return 0; }

private:
    std::vector<float> buffer_ = std::vector<float>(2 * maxBlockFrames);
    int held_ = 0;
};

class ChainRig {
public:
    explicit ChainRig(std::vector<float> music,
                      std::unique_ptr<TempoStretcher> stretcher =
                          TempoStretcher::create(TempoStretcher::Kind::RubberBandFiner, rate))
        : queue_(64), chain_(queue_, shared_, std::move(stretcher)), decoder_(queue_, shared_) {
        open(std::move(music));
        shared_.transport = EngineShared::Playing;
    }
    EngineShared& shared() { return shared_; }
    // The next piece of music, as the engine opens it.
    void open(std::vector<float> music) {
        const std::uint32_t gen = shared_.generation + 1;
        decoder_.open(std::make_unique<MemorySource>(std::move(music)), gen, 0);
        shared_.generation = gen;
    }
    bool ended() const { return shared_.endedGeneration == shared_.generation; }
    // One more buffer of output, once the decoder has caught up.
    void render(std::vector<float>& out) {
        while (chain_.wouldStarve())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const std::size_t at = out.size();
        out.resize(at + 2 * bufferFrames);
        chain_.render(out.data() + at, bufferFrames);
    }

private:
    EngineShared shared_;
    ChunkQueue queue_;
    RenderChain chain_;
    DecoderWorker decoder_;
};

double decibels(double ratio) {
    return 20.0 * std::log10(ratio);
}

} // namespace

TEST(RenderChain, TempoKeysKeepTheLevelOfASteadyTone) {
    // given steady tones a whole number of cycles to every 10 ms, so each window's level is exact
    for (const double hz : {300.0, 1400.0}) {
        SCOPED_TRACE(hz);
        ChainRig rig(AudioFixtures::sine(hz, 12.0, 0.5f));
        std::vector<float> out;
        // when the tempo keys go down a step and back up again, to and from the original tempo
        // as often happens, and also between two other tempos
        const double speeds[] = {0.985, 1.0, 1.015, 1.0, 0.985, 1.0, 1.3, 1.285, 1.0, 0.985, 1.0};
        for (int buffer = 0; buffer < 40; ++buffer)
            rig.render(out);
        const std::size_t steadyFrom = out.size() / 2 - rate / 2;
        const double steady = SignalAnalysis::rms(out, steadyFrom, out.size() / 2);
        const std::size_t changesFrom = out.size() / 2;
        for (const double speed : speeds) {
            rig.shared().speed = speed;
            for (int buffer = 0; buffer < 17; ++buffer)
                rig.render(out);
        }
        // then every 10 ms of what is heard stays within 1 dB of the tone's level
        const std::size_t window = rate / 100;
        double lowest = 0.0;
        double highest = 0.0;
        for (std::size_t first = changesFrom; first + window <= out.size() / 2; first += window) {
            const double level = decibels(SignalAnalysis::rms(out, first, first + window) / steady);
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
        EXPECT_GT(lowest, -1.0);
        EXPECT_LT(highest, 1.0);
    }
}

TEST(RenderChain, NewMusicStartsAtItsOwnVolumeNotWithARampFromTheLast) {
    // given music played to its end at full volume
    const std::vector<float> tone = AudioFixtures::sine(440.0, 0.2, 0.5f);
    ChainRig rig(tone, std::make_unique<PassThrough>());
    std::vector<float> out;
    while (!rig.ended())
        rig.render(out);
    // when the next opens at half the volume
    rig.shared().volume = 0.5f;
    rig.open(tone);
    out.clear();
    rig.render(out);
    // then its very first samples are at half their level
    for (std::size_t i = 0; i < 2 * 64; ++i)
        ASSERT_FLOAT_EQ(out[i], 0.5f * tone[i]) << "sample " << i;
}

TEST(Limiter, MusicBelowTheThresholdPassesBitForBit) {
    struct Case {
        const char* name;
        float amplitude;
    };
    for (const Case c : {Case{"-20 dBFS", 0.1f}, Case{"just below the threshold", 0.889f}}) {
        SCOPED_TRACE(c.name);
        const std::vector<float> in = AudioFixtures::sine(997.0, 1.0, c.amplitude);
        std::vector<float> out = in;
        Limiter limiter(rate);
        limiter.process(out.data(), static_cast<int>(out.size() / 2));
        EXPECT_EQ(std::memcmp(in.data(), out.data(), in.size() * sizeof(float)), 0);
    }
}

TEST(Limiter, NothingPassesTheCeilingAndNoSampleTurnsOver) {
    struct Case {
        const char* name;
        std::vector<float> in;
    };
    std::vector<float> spike(2 * 4410, 0.0f);
    spike[2 * 100] = 50.0f;
    spike[2 * 100 + 1] = -50.0f;
    std::vector<float> broken = AudioFixtures::sine(440.0, 0.1, 0.5f);
    broken[40] = std::numeric_limits<float>::quiet_NaN();
    broken[41] = std::numeric_limits<float>::infinity();
    broken[81] = std::numeric_limits<float>::quiet_NaN(); // the right channel alone
    const Case cases[] = {
        {"a full-scale tone boosted by 10 dB", AudioFixtures::sine(350.0, 1.0, 3.1623f)},
        {"a tone just above the threshold", AudioFixtures::sine(997.0, 1.0, 0.95f)},
        {"a lone spike", spike},
        {"samples that are not numbers", broken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> out = c.in;
        Limiter limiter(rate);
        limiter.process(out.data(), static_cast<int>(out.size() / 2));
        EXPECT_TRUE(SignalAnalysis::allFinite(out));
        EXPECT_LE(SignalAnalysis::peak(out), Limiter::ceiling);
        EXPECT_LT(SignalAnalysis::peak(out), 1.0);
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (std::isfinite(c.in[i])) {
                ASSERT_GE(out[i] * c.in[i], 0.0f) << "sample " << i << " changed sign";
            }
        }
    }
}

TEST(Limiter, ASustainedOverloadIsTurnedDownSteadilyAndLetGoAfterwards) {
    // given a boosted tone for a second, then the same tone at -20 dBFS
    std::vector<float> in = AudioFixtures::sine(350.0, 1.0, 3.1623f);
    const std::vector<float> quiet = AudioFixtures::sine(350.0, 3.0, 0.1f);
    in.insert(in.end(), quiet.begin(), quiet.end());
    std::vector<float> out = in;
    Limiter limiter(rate);
    limiter.process(out.data(), static_cast<int>(out.size() / 2));
    // then the loud part sits just under full scale, its level steady from window to window
    const std::size_t window = rate / 50; // seven periods of the tone
    double lowest = 1.0;
    double highest = 0.0;
    for (std::size_t first = rate / 10; first + window <= rate; first += window) {
        const double level = SignalAnalysis::rms(out, first, first + window);
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    EXPECT_GT(lowest, 0.5);
    EXPECT_LT(decibels(highest / lowest), 0.5);
    // and once the release is over the quiet tone passes untouched again
    EXPECT_EQ(limiter.gain(), 1.0f);
    const std::size_t late = 2 * static_cast<std::size_t>(3.5 * rate);
    EXPECT_EQ(std::memcmp(in.data() + late, out.data() + late, (in.size() - late) * sizeof(float)),
              0);
}

namespace {

class LoudPlayback : public ::testing::Test {
protected:
    TempFolder folder_;
    QString write(const char* name, const std::vector<float>& samples) {
        const QString path = folder_.file(QString::fromLatin1(name));
        EXPECT_TRUE(AudioFixtures::writeWavFloat(path, samples));
        return path;
    }
};

} // namespace

TEST_F(LoudPlayback, NoSamplePassesFullScaleWhateverTheToneAndTempo) {
    // given full-scale music and the settings that push it over: the bass at +10 dB, the
    // reverb at its most, a fast tempo
    std::vector<float> chord = AudioFixtures::sine(220.0, 2.0, 0.33f);
    for (const double hz : {277.2, 329.6}) {
        const std::vector<float> tone = AudioFixtures::sine(hz, 2.0, 0.33f);
        std::transform(chord.begin(), chord.end(), tone.begin(), chord.begin(), std::plus<>());
    }
    // A buzz of 30 harmonics in phase: the stretcher moves their phases and its peaks with them.
    std::vector<float> buzz = AudioFixtures::sine(110.0, 2.0, 1.0f);
    for (int harmonic = 2; harmonic <= 30; ++harmonic) {
        const std::vector<float> tone = AudioFixtures::sine(110.0 * harmonic, 2.0, 1.0f / harmonic);
        std::transform(buzz.begin(), buzz.end(), tone.begin(), buzz.begin(), std::plus<>());
    }
    for (std::vector<float>* music : {&chord, &buzz}) {
        const float peak = static_cast<float>(SignalAnalysis::peak(*music));
        for (float& s : *music)
            s *= 0.99f / peak;
    }
    struct Case {
        const char* name;
        QString file;
        int bass;
        int reverb;
        double tempo;
    };
    const Case cases[] = {
        {"bass +10 dB", write("bass.wav", AudioFixtures::sine(350.0, 1.0, 1.0f)), 0, 20, 1.0},
        {"reverb at its most", write("chord.wav", chord), 10, 0, 1.0},
        {"tempo 1.2", write("buzz.wav", buzz), 10, 20, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHarness harness;
        EnginePlayer& player = harness.player();
        ToneSliders tone;
        tone.setValue(ToneSliders::Bass, c.bass);
        tone.setValue(ToneSliders::Reverb, c.reverb);
        player.setToneSliders(&tone);
        player.dance_name(c.file);
        player.dance_tempo(c.tempo);
        // when it plays
        const std::vector<float> out = harness.playToEnd();
        // then nothing reaches full scale, and the music is still there, loud
        ASSERT_TRUE(SignalAnalysis::allFinite(out));
        EXPECT_LT(SignalAnalysis::peak(out), 1.0);
        EXPECT_GT(SignalAnalysis::peak(out), 0.89);
    }
}
