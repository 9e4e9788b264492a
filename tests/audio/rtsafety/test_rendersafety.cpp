#include "forbiddencalls.h"
#include "memorysource.h"

#include "audio/chunkqueue.h"
#include "audio/decoderworker.h"
#include "audio/engineshared.h"
#include "audio/outputresampler.h"
#include "audio/renderahead.h"
#include "audio/renderchain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <thread>

namespace {

// Keeps the compiler from dropping an allocation whose result is not used.
void* escaped(void* p) {
    asm volatile("" : : "g"(p) : "memory");
    return p;
}

} // namespace

TEST(ForbiddenCalls, EveryWayToAllocateOrLockIsCounted) {
    struct Case {
        const char* call;
        void (*run)();
        ForbiddenCalls::Counts expected;
    };
    const Case cases[] = {
        {"new", [] { delete static_cast<int*>(escaped(new int(1))); }, {1, 0}},
        {"malloc", [] { std::free(escaped(std::malloc(16))); }, {1, 0}},
        {"calloc", [] { std::free(escaped(std::calloc(4, 16))); }, {1, 0}},
        {"realloc", [] { std::free(escaped(std::realloc(nullptr, 16))); }, {1, 0}},
        {"posix_memalign",
         [] {
             void* p = nullptr;
             if (posix_memalign(&p, 64, 256) == 0)
                 std::free(escaped(p));
         },
         {1, 0}},
        {"aligned_alloc", [] { std::free(escaped(std::aligned_alloc(64, 256))); }, {1, 0}},
        {"std::mutex",
         [] {
             static std::mutex mutex;
             mutex.lock();
             mutex.unlock();
         },
         {0, 1}},
    };
    ForbiddenCalls::take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        {
            ForbiddenCalls::Watch watch;
            c.run();
        }
        const ForbiddenCalls::Counts counts = ForbiddenCalls::take();
        EXPECT_EQ(counts.allocations, c.expected.allocations);
        EXPECT_EQ(counts.locks, c.expected.locks);
    }
    // a thread that is not watched is not counted
    delete static_cast<int*>(escaped(new int(1)));
    EXPECT_EQ(ForbiddenCalls::take().allocations, 0);
}

TEST(RenderChain, TheOutputSideNeverAllocatesNorLocks) {
    // given the engine's chain fed by its decoder thread
    ForbiddenCalls::take();
    EngineShared shared;
    ChunkQueue queue(64);
    RenderChain chain(queue, shared,
                      TempoStretcher::create(TempoStretcher::Kind::RubberBandFiner, 44100));
    DecoderWorker decoder(queue, shared);
    std::vector<float> tone(66150 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 *
                                                     static_cast<double>(i / 2) / 44100.0));
    decoder.open(std::make_unique<MemorySource>(std::move(tone)), 1, 0);
    shared.generation = 1;
    shared.transport = EngineShared::Playing;

    // when it plays through a start, tempo, tone and reverb changes, a seek and the end
    std::vector<float> buffer(1024 * 2);
    int rendered = 0;
    while (shared.endedGeneration.load() != 1 && rendered < 2000) {
        if (chain.wouldStarve()) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        switch (rendered++) {
        case 10:
            shared.speed = 1.3;
            break;
        case 15:
            shared.eqGainDb[0] = 10.0f;
            shared.eqVersion.fetch_add(1);
            shared.wetMix = 0.5f;
            break;
        case 20:
            decoder.seek(2, 30000);
            shared.generation = 2;
            break;
        case 25:
            shared.wetMix = 0.0f;
            shared.speed = 0.7;
            break;
        }
        {
            ForbiddenCalls::Watch watch;
            chain.render(buffer.data(), 1024);
        }
        if (shared.generation.load() == 2 && shared.endedGeneration.load() == 2)
            break;
    }

    // then it got to the end without a single allocation or lock, its stretcher's included
    EXPECT_EQ(shared.endedGeneration.load(), 2u);
    const ForbiddenCalls::Counts counts = ForbiddenCalls::take();
    EXPECT_EQ(counts.allocations, 0);
    EXPECT_EQ(counts.locks, 0);
}

TEST(RenderAhead, TheDeviceCallbackNeverAllocatesNorLocks) {
    // given a chain rendered ahead by its worker, as the sound device plays it
    EngineShared shared;
    ChunkQueue queue(64);
    RenderChain chain(queue, shared,
                      TempoStretcher::create(TempoStretcher::Kind::RubberBandFiner, 44100));
    DecoderWorker decoder(queue, shared);
    decoder.open(std::make_unique<MemorySource>(std::vector<float>(44100 * 2 * 4, 0.25f)), 1, 0);
    shared.generation = 1;
    shared.transport = EngineShared::Playing;
    RenderAhead ahead(chain);
    ahead.start();
    ForbiddenCalls::take();

    // when the device takes a second of music, ready or not
    std::vector<float> buffer(1024 * 2);
    for (int i = 0; i < 43; ++i) {
        {
            ForbiddenCalls::Watch watch;
            ahead.render(buffer.data(), 1024);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ahead.stop();

    // then its callback neither allocated nor locked
    const ForbiddenCalls::Counts counts = ForbiddenCalls::take();
    EXPECT_EQ(counts.allocations, 0);
    EXPECT_EQ(counts.locks, 0);
}

TEST(OutputResampler, ConvertingForADeviceNeverAllocatesNorLocks) {
    // given the chain playing a tone through the resampler of a 48 kHz device
    EngineShared shared;
    ChunkQueue queue(64);
    RenderChain chain(queue, shared,
                      TempoStretcher::create(TempoStretcher::Kind::RubberBandFiner, 44100));
    DecoderWorker decoder(queue, shared);
    std::vector<float> tone(44100 * 2 * 4);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 *
                                                     static_cast<double>(i / 2) / 44100.0));
    decoder.open(std::make_unique<MemorySource>(std::move(tone)), 1, 0);
    shared.generation = 1;
    shared.transport = EngineShared::Playing;
    OutputResampler resampler(chain, 48000);
    ASSERT_TRUE(resampler.valid());
    std::vector<float> buffer(5000 * 2);
    ForbiddenCalls::take();

    // when the outputs take music from it in every size they ask for
    for (const int frames : {512, 1024, 1, 5000, 777}) {
        for (int i = 0; i < 8; ++i) {
            ForbiddenCalls::Watch watch;
            resampler.render(buffer.data(), frames);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // then neither the resampler nor FFmpeg under it allocated or locked
    const ForbiddenCalls::Counts counts = ForbiddenCalls::take();
    EXPECT_EQ(counts.allocations, 0);
    EXPECT_EQ(counts.locks, 0);
}
