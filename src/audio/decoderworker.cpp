/*
 * Runs one thread that owns the current AudioSource and keeps the chunk queue filled from it.
 * Callers post Open, Seek and Close commands under the mutex. The thread swaps the whole list out,
 * applies it in order, counts it as applied, then decodes until the queue is full, the source ends
 * or another command arrives. posted_ and applied_ let drain wait for everything posted before it
 * was called. Each chunk carries the generation of the last applied command, and
 * decoderIdleGeneration announces that generation once no more chunks will follow.
 */
#include "audio/decoderworker.h"

#include "audio/audiosource.h"
#include "audio/chunkqueue.h"
#include "audio/engineshared.h"

#include <chrono>

namespace {
// How often a decoder with a full queue looks again for free room.
constexpr std::chrono::milliseconds refillInterval{5};
} // namespace

DecoderWorker::DecoderWorker(ChunkQueue& queue, EngineShared& shared)
    : queue_(queue), shared_(shared), thread_([this] { run(); }) {}

DecoderWorker::~DecoderWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the thread's wait predicate cannot miss it.
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DecoderWorker::open(std::unique_ptr<AudioSource> source, std::uint32_t gen,
                         std::int64_t startFrame) {
    post(Command{Command::Kind::Open, std::move(source), gen, startFrame});
}

void DecoderWorker::seek(std::uint32_t gen, std::int64_t frame) {
    post(Command{Command::Kind::Seek, nullptr, gen, frame});
}

void DecoderWorker::close(std::uint32_t gen) {
    post(Command{Command::Kind::Close, nullptr, gen, 0});
}

void DecoderWorker::post(Command command) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
        ++posted_;
    }
    wake_.notify_one();
}

bool DecoderWorker::drain(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Snapshot: commands posted after drain begins are not waited for.
    const std::uint64_t target = posted_;
    return drained_.wait_for(lock, timeout, [this, target] { return applied_ >= target; });
}

bool DecoderWorker::commandWaiting() {
    std::lock_guard lock(mutex_);
    return !commands_.empty() || quit_;
}

void DecoderWorker::run() {
    for (;;) {
        std::deque<Command> pending;
        {
            std::unique_lock lock(mutex_);
            // Three cases. With no source, or its end already written, sleep until a command
            // arrives. With a full queue, wake after refillInterval to look again, because the
            // queue's consumer gives no signal. Otherwise go straight on to decode.
            if (commands_.empty() && !quit_) {
                if (!source_ || endWritten_)
                    wake_.wait(lock, [this] { return !commands_.empty() || quit_; });
                else if (!queue_.beginWrite())
                    wake_.wait_for(lock, refillInterval);
            }
            if (quit_)
                break;
            // Takes every waiting command at once, so apply and decoding run without holding the
            // mutex.
            pending.swap(commands_);
        }
        for (Command& command : pending)
            apply(command);
        // A replaced or closed source goes with its command, here, before anyone is told.
        if (!pending.empty()) {
            const std::uint64_t done = pending.size();
            pending.clear();
            {
                std::lock_guard lock(mutex_);
                // Counted only after pending is cleared, so sources replaced or closed by these
                // commands are already destroyed when drain returns.
                applied_ += done;
            }
            drained_.notify_all();
        }
        fill();
    }
    // Release the source here, on this thread, like every other file access of the decoder.
    source_.reset();
}

void DecoderWorker::apply(Command& command) {
    generation_ = command.generation & EngineShared::generationMask;
    switch (command.kind) {
    case Command::Kind::Open:
        source_ = std::move(command.source);
        nextFrame_ = 0;
        // A start frame of 0 needs no seek. When the seek fails, reading starts from 0 and
        // nextFrame_ stays 0, so chunk start frames still match the audio.
        if (source_ && command.frame > 0 && source_->seek(command.frame))
            nextFrame_ = command.frame;
        break;
    case Command::Kind::Seek:
        if (source_ && source_->seek(command.frame))
            nextFrame_ = command.frame;
        break;
    case Command::Kind::Close:
        source_.reset();
        break;
    }
    // Any command that leaves no source means nothing more will be written for this generation.
    endWritten_ = !source_;
    if (endWritten_)
        shared_.decoderIdleGeneration.store(generation_, std::memory_order_release);
}

void DecoderWorker::fill() {
    while (source_ && !endWritten_) {
        AudioChunk* chunk = queue_.beginWrite();
        if (!chunk)
            return;
        const int frames = source_->read(chunk->samples, AudioChunk::maxFrames);
        chunk->generation = generation_;
        chunk->startFrame = nextFrame_;
        chunk->frames = frames > 0 ? frames : 0;
        // A read of 0 or less yields an empty end-of-stream chunk, so the consumer learns of the
        // end through the queue.
        chunk->endOfStream = frames <= 0;
        queue_.commitWrite();
        nextFrame_ += chunk->frames;
        if (frames <= 0) {
            endWritten_ = true;
            shared_.decoderIdleGeneration.store(generation_, std::memory_order_release);
            return;
        }
        // Checked after each chunk, so a seek or close waits behind one chunk of decoding rather
        // than a whole queue.
        if (commandWaiting())
            return;
    }
}
