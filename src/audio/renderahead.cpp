#include "audio/renderahead.h"

#include "audio/audioformat.h"
#include "audio/flushtozero.h"
#include "audio/realtimepriority.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {
// A full ring is looked at again after a quarter of a block: the worker is back well before
// the device has taken what would make room for a block.
constexpr std::chrono::microseconds fullWait{
    static_cast<long>(RenderAhead::blockFrames * 250000.0 / AudioFormat::sampleRate)};
constexpr std::chrono::milliseconds primeTimeout{500};
} // namespace

RenderAhead::RenderAhead(RenderTarget& source)
    : source_(source), ring_(static_cast<std::size_t>(aheadFrames) * 2, 0.0f) {}

RenderAhead::~RenderAhead() {
    stop();
}

void RenderAhead::start() {
    if (running_.exchange(true))
        return;
    worker_ = std::thread([this] { run(); });
    const auto giveUp = std::chrono::steady_clock::now() + primeTimeout;
    while (readyFrames() < aheadFrames && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    primed_.store(true, std::memory_order_release);
}

void RenderAhead::stop() {
    if (!running_.exchange(false))
        return;
    worker_.join();
    primed_.store(false, std::memory_order_release);
}

int RenderAhead::readyFrames() const {
    const std::uint64_t read = read_.load(std::memory_order_acquire);
    return static_cast<int>(written_.load(std::memory_order_acquire) - read);
}

void RenderAhead::run() {
    enableFlushToZero();
    // The worker feeds the device and is owed the device's priority.
    RealtimePriority::request(RealtimePriority::outputPriority);
    while (running_.load(std::memory_order_acquire)) {
        const std::uint64_t written = written_.load(std::memory_order_relaxed);
        if (written - read_.load(std::memory_order_acquire) + blockFrames > aheadFrames) {
            std::this_thread::sleep_for(fullWait);
            continue;
        }
        // Blocks start at multiples of the block size and the ring holds whole blocks: a block
        // never wraps.
        const std::size_t at = static_cast<std::size_t>(written % aheadFrames) * 2;
        source_.render(ring_.data() + at, blockFrames);
        written_.store(written + blockFrames, std::memory_order_release);
    }
}

void RenderAhead::render(float* out, int frames) {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::uint64_t ready = written_.load(std::memory_order_acquire) - read;
    const int n =
        static_cast<int>(std::min<std::uint64_t>(ready, static_cast<std::uint64_t>(frames)));
    const int at = static_cast<int>(read % aheadFrames);
    const int first = std::min(n, aheadFrames - at);
    std::memcpy(out, ring_.data() + 2 * at, sizeof(float) * 2 * static_cast<std::size_t>(first));
    std::memcpy(out + 2 * first, ring_.data(),
                sizeof(float) * 2 * static_cast<std::size_t>(n - first));
    read_.store(read + static_cast<std::uint64_t>(n), std::memory_order_release);
    if (n < frames) {
        std::memset(out + 2 * n, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames - n));
        if (primed_.load(std::memory_order_acquire))
            source_.outputUnderrun();
    }
}
