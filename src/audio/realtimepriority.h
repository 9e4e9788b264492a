#pragma once

// The audio threads ask the system for real-time scheduling (first-in first-out above every
// ordinary thread), so that a busy machine cannot keep them from the device for longer than a
// buffer lasts. Where the system refuses (no permission, no real-time budget), they run on at
// normal priority: the music still plays, with less margin.
namespace RealtimePriority {

// Priorities of the program's audio threads among each other: the output that feeds the device
// outranks anything that works for it.
constexpr int outputPriority = 40;
// The sound system's threads that carry the stream to the device or the sound server.
constexpr int soundSystemPriority = 30;

// Asks for real-time scheduling of the calling thread at the given priority; false when the
// system refused.
bool request(int priority);

// True when the calling thread runs with real-time scheduling.
bool granted();

// Raises the calling thread for the length of the scope, and puts it back as it was after.
// Threads started meanwhile inherit the priority: the sound system's own threads for a stream
// (the client thread of a sound server, for one) are started while the stream is opened.
class Scope {
public:
    explicit Scope(int priority);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    int policy_ = 0;
    int priority_ = 0;
    bool saved_ = false;
};

} // namespace RealtimePriority
