#pragma once

#include "audio/rendertarget.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

// Renders the music a little ahead of the sound device, on a worker thread of its own, into a
// ring that the device's callback only copies from: the callback's work stays small and
// bounded however long the stretcher takes over one block, and the device is never kept
// waiting by it. One producer (the worker), one consumer (the callback); no locks, and no
// allocation after construction.
class RenderAhead : public RenderTarget {
public:
    // The worker renders in blocks of this size.
    static constexpr int blockFrames = 512;
    // How far ahead of the device the music is rendered at most: 46 ms at 44100 Hz, so that with
    // the device's own buffer a tempo key or a volume change is heard well within 0.2 s.
    static constexpr int aheadFrames = 4 * blockFrames;

    explicit RenderAhead(RenderTarget& source);
    ~RenderAhead() override;
    RenderAhead(const RenderAhead&) = delete;
    RenderAhead& operator=(const RenderAhead&) = delete;

    // Starts the worker and waits (briefly) until the ring is full, so that the device starts
    // on music rendered ahead.
    void start();
    void stop();

    // The device's callback: copies what is ready; a shortfall is played as silence and
    // counted as a gap.
    void render(float* interleaved, int frames) override;
    bool idle() const override { return source_.idle(); }
    bool wouldStarve() const override { return source_.wouldStarve(); }
    void outputUnderrun() override { source_.outputUnderrun(); }

    // Frames rendered and not yet taken by the device.
    int readyFrames() const;

private:
    void run();

    RenderTarget& source_;
    std::vector<float> ring_;
    alignas(64) std::atomic<std::uint64_t> written_{0};
    alignas(64) std::atomic<std::uint64_t> read_{0};
    std::atomic<bool> running_{false};
    // Set once the ring was full: a shortfall before that is the start, not a gap.
    std::atomic<bool> primed_{false};
    std::thread worker_;
};
