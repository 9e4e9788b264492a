#include "memorysource.h"

#include "audio/chunkqueue.h"
#include "audio/decoderworker.h"
#include "audio/engineshared.h"
#include "audio/renderchain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <thread>

// Every allocation of the test program passes through here; while a thread has its flag set,
// its allocations are counted.
namespace {
thread_local bool countingHere = false;
std::atomic<int> allocations{0};

void* allocate(std::size_t size) {
    if (countingHere)
        allocations.fetch_add(1);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(RenderChain, TheOutputSideNeverAllocates) {
    // the count sees what it should
    countingHere = true;
    delete new int(1);
    countingHere = false;
    ASSERT_EQ(allocations.exchange(0), 1);

    // given the engine's chain fed by its decoder thread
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
        countingHere = true;
        chain.render(buffer.data(), 1024);
        countingHere = false;
        if (shared.generation.load() == 2 && shared.endedGeneration.load() == 2)
            break;
    }

    // then it got to the end without a single allocation
    EXPECT_EQ(shared.endedGeneration.load(), 2u);
    EXPECT_EQ(allocations.load(), 0);
}
