#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

// A chunk of decoded music on its way from the decoder thread to the output callback. Every
// chunk carries the generation of the channel (or seek) it belongs to, so that the callback can
// drop what was decoded before a seek or a new dance without any handshake.
struct AudioChunk {
    static constexpr int maxFrames = 1024;
    std::uint32_t generation = 0;
    // The source frame of the first sample.
    std::int64_t startFrame = 0;
    int frames = 0;
    // No more music after this chunk (which holds no frames).
    bool endOfStream = false;
    float samples[maxFrames * 2];
};

// Single producer (the decoder thread), single consumer (the output callback), fixed slots
// allocated up front: the consumer side never allocates, locks or waits.
class ChunkQueue {
public:
    explicit ChunkQueue(std::size_t capacityPowerOfTwo)
        : slots_(std::make_unique<AudioChunk[]>(capacityPowerOfTwo)),
          mask_(capacityPowerOfTwo - 1) {}

    std::size_t capacity() const { return mask_ + 1; }

    // Producer: a free slot to fill, or null when the queue is full.
    AudioChunk* beginWrite() {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) > mask_)
            return nullptr;
        return &slots_[tail & mask_];
    }
    void commitWrite() {
        tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    // Consumer: the oldest chunk, or null when the queue is empty.
    AudioChunk* front() {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return nullptr;
        return &slots_[head & mask_];
    }
    void pop() {
        head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    // Either side: chunks waiting to be read.
    std::size_t readable() const {
        // The head first: it never passes the tail, so the difference cannot wrap.
        const std::size_t head = head_.load(std::memory_order_acquire);
        return tail_.load(std::memory_order_acquire) - head;
    }

private:
    std::unique_ptr<AudioChunk[]> slots_;
    std::size_t mask_;
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};
