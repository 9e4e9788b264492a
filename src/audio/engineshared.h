#pragma once

#include <atomic>
#include <cstdint>

// Everything that crosses between the user-interface thread, the decoder thread and the output
// callback, as plain atomics: the callback reads its parameters once per buffer and publishes
// position and end, so a change takes effect within one output buffer and nobody waits.
struct EngineShared {
    // Stalled is never stored: it is the state reported while playing on a lost device.
    enum Transport { Stopped = 0, Playing = 1, Stalled = 2, Paused = 3 };

    // Bumped by every open, seek and close; chunks and reports of older generations are void.
    // Only the low 24 bits are compared, the rest is packed with the position.
    static constexpr std::uint32_t generationMask = 0xFFFFFF;
    std::atomic<std::uint32_t> generation{0};
    std::atomic<int> transport{Stopped};

    std::atomic<double> speed{1.0};
    std::atomic<float> volume{1.0f};
    std::atomic<float> eqCentreHz[3] = {350.0f, 1000.0f, 5000.0f};
    std::atomic<float> eqGainDb[3] = {0.0f, 0.0f, 0.0f};
    std::atomic<float> eqBandwidthOctaves{2.5f};
    std::atomic<float> eqQ{0.0f};
    std::atomic<std::uint32_t> eqVersion{0};
    std::atomic<float> wetMix{0.0f};
    // A fade-out of the given generation over fadeFrames output frames; 0 frames takes back a
    // fade under way. Length and generation are set first, then the request count is bumped.
    std::atomic<std::uint32_t> fadeFrames{0};
    std::atomic<std::uint32_t> fadeGeneration{generationMask};
    std::atomic<std::uint32_t> fadeRequest{0};

    // Published by the callback: generation in the high 24 bits, source frame in the low 40.
    std::atomic<std::uint64_t> position{0};
    // The generation whose music has been played to the end.
    std::atomic<std::uint32_t> endedGeneration{generationMask};
    // The generation for which the decoder has written everything it will write.
    std::atomic<std::uint32_t> decoderIdleGeneration{generationMask};
    // Buffers in which the callback ran out of decoded music while playing, and buffers the
    // output itself missed: every one a gap that is heard.
    std::atomic<std::uint64_t> underruns{0};
    // Buffers rendered in all; a test waits on it to know a change has been heard.
    std::atomic<std::uint64_t> renders{0};

    static std::uint64_t packPosition(std::uint32_t gen, std::int64_t frame) {
        const std::uint64_t f = frame < 0 ? 0 : static_cast<std::uint64_t>(frame);
        return (static_cast<std::uint64_t>(gen & generationMask) << 40) | (f & ((1ull << 40) - 1));
    }
    static std::uint32_t positionGeneration(std::uint64_t packed) {
        return static_cast<std::uint32_t>(packed >> 40);
    }
    static std::int64_t positionFrame(std::uint64_t packed) {
        return static_cast<std::int64_t>(packed & ((1ull << 40) - 1));
    }
};
