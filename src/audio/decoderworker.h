#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class AudioSource;
class ChunkQueue;
struct EngineShared;

// The decoder thread: reads the current source ahead into the chunk queue, as far as the queue
// holds, so that a slow disk or a busy machine does not reach the output. Opening, seeking and
// closing arrive as commands from the user-interface thread; sources are read, sought and
// released only here.
class DecoderWorker {
public:
    DecoderWorker(ChunkQueue& queue, EngineShared& shared);
    ~DecoderWorker();

    // The source becomes the current one for generation gen, read from startFrame.
    void open(std::unique_ptr<AudioSource> source, std::uint32_t gen, std::int64_t startFrame);
    void seek(std::uint32_t gen, std::int64_t frame);
    void close(std::uint32_t gen);
    // Waits until every command posted so far has been carried out, so that after a close the
    // source is released (its code may live in a module about to be unloaded). False when the
    // thread is still busy after the timeout.
    bool drain(std::chrono::milliseconds timeout);

private:
    struct Command {
        enum class Kind { Open, Seek, Close } kind;
        std::unique_ptr<AudioSource> source;
        std::uint32_t generation = 0;
        std::int64_t frame = 0;
    };

    void post(Command command);
    void run();
    void apply(Command& command);
    // Decodes into free slots; returns when the queue is full, the source ended or a command
    // is waiting.
    void fill();
    bool commandWaiting();

    ChunkQueue& queue_;
    EngineShared& shared_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Command> commands_;
    std::uint64_t posted_ = 0;
    std::uint64_t applied_ = 0;
    bool quit_ = false;

    // Decoder thread only.
    std::unique_ptr<AudioSource> source_;
    std::uint32_t generation_ = 0;
    std::int64_t nextFrame_ = 0;
    bool endWritten_ = true;

    std::thread thread_;
};
