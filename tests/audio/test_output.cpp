#include "memorysource.h"
#include "playerharness.h"

#include "audio/audiooutput.h"
#include "audio/nulloutput.h"
#include "audio/realtimepriority.h"
#include "audio/renderahead.h"
#include "audio/rendertarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Stands in for the engine behind an output: counts what the output asks of it, and can be
// made to hold the output up for a while, as a stretcher on a starved core would.
class WatchedTarget : public RenderTarget {
public:
    void render(float* interleaved, int frames) override {
        std::fill(interleaved, interleaved + 2 * frames, 0.0f);
        realtime = RealtimePriority::granted();
        if (stallsLeft.load() > 0) {
            std::this_thread::sleep_for(150ms);
            stallsLeft.fetch_sub(1);
        }
        renders.fetch_add(1);
    }
    bool idle() const override { return false; }
    bool wouldStarve() const override { return false; }
    void outputUnderrun() override { underruns.fetch_add(1); }

    std::atomic<int> renders{0};
    std::atomic<int> underruns{0};
    std::atomic<int> stallsLeft{0};
    std::atomic<bool> realtime{false};
};

bool renderedMore(WatchedTarget& target, int count) {
    const int goal = target.renders.load() + count;
    return PlayerHarness::waitFor([&] { return target.renders.load() >= goal; }, 10s);
}

// Whether this machine lets a thread of the test program run with real-time scheduling.
bool realtimeAllowed() {
    bool allowed = false;
    std::thread([&] {
        allowed = RealtimePriority::request(RealtimePriority::outputPriority);
    }).join();
    return allowed;
}

} // namespace

TEST(NullOutput, PacedItRunsWithRealtimePriorityUnpacedItDoesNot) {
    if (!realtimeAllowed())
        GTEST_SKIP() << "the system refuses real-time scheduling here";
    struct Case {
        double speed;
        bool realtime;
    };
    for (const Case c : {Case{1.0, true}, Case{4.0, true}, Case{0.0, false}}) {
        SCOPED_TRACE(c.speed);
        WatchedTarget target;
        NullOutput output(target, c.speed);
        ASSERT_TRUE(output.start());
        ASSERT_TRUE(renderedMore(target, 2));
        output.stop();
        EXPECT_EQ(target.realtime.load(), c.realtime);
    }
}

TEST(RealtimePriority, ThreadsStartedWhileRaisedInheritItAndTheRaiserIsPutBack) {
    if (!realtimeAllowed())
        GTEST_SKIP() << "the system refuses real-time scheduling here";
    std::thread([] {
        ASSERT_FALSE(RealtimePriority::granted());
        bool started = false;
        {
            RealtimePriority::Scope raised(RealtimePriority::soundSystemPriority);
            EXPECT_TRUE(RealtimePriority::granted());
            std::thread([&] { started = RealtimePriority::granted(); }).join();
        }
        EXPECT_TRUE(started) << "a thread the sound system starts meanwhile";
        EXPECT_FALSE(RealtimePriority::granted()) << "the raiser afterwards";
    }).join();
}

TEST(NullOutput, PacedItCountsEveryBufferItFellBehindOn) {
    // given a paced null output whose target holds it up twice for longer than a device holds
    WatchedTarget target;
    NullOutput output(target, 1.0);
    ASSERT_TRUE(output.start());
    ASSERT_TRUE(renderedMore(target, 2));

    // when the stalls have passed
    target.stallsLeft = 2;
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return target.stallsLeft.load() == 0; }, 10s));
    ASSERT_TRUE(renderedMore(target, 3));
    output.stop();

    // then each was counted as a gap
    EXPECT_GE(target.underruns.load(), 2);
}

TEST(EnginePlayer, GapsTheOutputReportsWhileADancePlaysReachThePlayer) {
    // A device that does not play, only reports buffers it had to play silence for, as
    // PortAudio does with its underflow flag.
    class UnderflowingDevice : public AudioOutput {
    public:
        bool start() override { return true; }
        void stop() override {}
        QString description() const override { return QStringLiteral("underflowing"); }
    };
    RenderTarget* device = nullptr;
    AudioEngine::Options options;
    options.deviceFactory = [&device](RenderTarget& target) {
        device = &target;
        return std::make_unique<UnderflowingDevice>();
    };
    EnginePlayer player(std::move(options), FormatPermissions::everything());
    ASSERT_TRUE(player.initialiseDevice());
    ASSERT_NE(device, nullptr);

    // between dances a device that runs dry plays silence for silence: nobody hears it
    device->outputUnderrun();
    EXPECT_EQ(player.underruns(), 0u);

    // while a dance plays every one is a gap, on this device and the next
    AudioEngine& engine = player.engine();
    engine.open(std::make_unique<MemorySource>(std::vector<float>(2 * 44100, 0.25f)));
    engine.play();
    for (int i = 0; i < 3; ++i)
        device->outputUnderrun();
    EXPECT_EQ(player.underruns(), 3u);
    ASSERT_TRUE(player.reopenDevice());
    device->outputUnderrun();
    EXPECT_EQ(player.underruns(), 4u);
}

namespace {

// Music whose every frame holds its own number, so that a lost, repeated or reordered frame
// shows; it can be held up, as a stretcher on a starved core would be.
class NumberedFrames : public RenderTarget {
public:
    void render(float* interleaved, int frames) override {
        while (held.load())
            std::this_thread::sleep_for(1ms);
        for (int i = 0; i < frames; ++i)
            interleaved[2 * i] = interleaved[2 * i + 1] = static_cast<float>(next++);
    }
    bool idle() const override { return false; }
    bool wouldStarve() const override { return false; }
    void outputUnderrun() override { underruns.fetch_add(1); }

    std::atomic<bool> held{false};
    std::atomic<int> underruns{0};

private:
    int next = 1;
};

} // namespace

TEST(RenderAhead, TheDeviceGetsEveryFrameOnceInOrderAndAShortfallIsAGap) {
    // given music rendered ahead, taken by a device in buffers of any size
    NumberedFrames music;
    RenderAhead ahead(music);
    ahead.start();
    EXPECT_EQ(ahead.readyFrames(), RenderAhead::aheadFrames) << "the device starts on a full ring";
    std::vector<float> buffer;
    float expected = 1.0f;
    const auto take = [&](int frames) {
        buffer.assign(2 * static_cast<std::size_t>(frames), -1.0f);
        ahead.render(buffer.data(), frames);
    };
    // (the ring is filled in whole blocks: after an odd-sized buffer, a block less is ready)
    for (const int frames : {1024, 441, 1, 1536, 1000, 1024, 777, 1024}) {
        SCOPED_TRACE(frames);
        ASSERT_TRUE(PlayerHarness::waitFor([&] { return ahead.readyFrames() >= frames; }, 10s));
        take(frames);
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(buffer[2 * i], expected);
            ASSERT_EQ(buffer[2 * i + 1], expected);
            expected += 1.0f;
        }
    }
    EXPECT_EQ(music.underruns.load(), 0);

    // when the music is held up and the device asks for more than is ready
    music.held = true;
    std::this_thread::sleep_for(50ms); // a block begun before the hold is done by now
    const int ready = ahead.readyFrames();
    ASSERT_GT(ready, 0);
    take(ready + 100);

    // then it gets what was ready, then silence, and the gap is counted
    EXPECT_EQ(buffer[0], expected);
    EXPECT_EQ(buffer[2 * (ready - 1)], expected + static_cast<float>(ready - 1));
    EXPECT_EQ(buffer[2 * ready], 0.0f);
    EXPECT_EQ(buffer.back(), 0.0f);
    EXPECT_EQ(music.underruns.load(), 1);
    expected += static_cast<float>(ready);

    // and once the music comes again it goes on where it stopped
    music.held = false;
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return ahead.readyFrames() >= 1024; }, 10s));
    take(1024);
    EXPECT_EQ(buffer[0], expected);
    ahead.stop();
}

namespace {

// A device that asks for a buffer every few milliseconds on a thread of its own.
class PacedDevice : public AudioOutput {
public:
    explicit PacedDevice(RenderTarget& target) : target_(target) {}
    ~PacedDevice() override { stop(); }
    bool start() override {
        running_ = true;
        thread_ = std::thread([this] {
            std::vector<float> buffer(2 * 1024);
            while (running_) {
                target_.render(buffer.data(), 1024);
                std::this_thread::sleep_for(5ms);
            }
        });
        return true;
    }
    void stop() override {
        running_ = false;
        if (thread_.joinable())
            thread_.join();
    }
    QString description() const override { return QStringLiteral("paced"); }

private:
    RenderTarget& target_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

// Music whose decoder is slow to deliver the first block, as a file on a waking disk is.
class LateSource : public MemorySource {
public:
    using MemorySource::MemorySource;
    int read(float* out, int maxFrames) override {
        if (first_) {
            first_ = false;
            std::this_thread::sleep_for(100ms);
        }
        return MemorySource::read(out, maxFrames);
    }

private:
    bool first_ = true;
};

} // namespace

TEST(AudioEngine, SilenceBeforeTheFirstMusicOfADanceIsNoGap) {
    AudioEngine::Options options;
    options.deviceFactory = [](RenderTarget& target) {
        return std::make_unique<PacedDevice>(target);
    };
    AudioEngine engine(std::move(options));
    ASSERT_TRUE(engine.openOutput());
    ASSERT_FALSE(engine.usingNullOutput());

    // given a dance started before its decoder has delivered anything
    engine.open(std::make_unique<LateSource>(std::vector<float>(2 * 22050, 0.25f)));
    engine.play();

    // when it plays to its end
    ASSERT_TRUE(PlayerHarness::waitFor([&] { return engine.state() == 0; }, 20s));

    // then the late start was not counted as a gap
    EXPECT_EQ(engine.underruns(), 0u);
    engine.closeOutput();
}
