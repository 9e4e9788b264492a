#pragma once

// This test program replaces the C allocator (malloc, calloc, realloc, posix_memalign,
// aligned_alloc, memalign), the C++ allocator and pthread_mutex_lock with versions that count
// the calls made by a thread while it is being watched, and otherwise pass them on. Libraries
// loaded by the program (the stretcher, the C++ runtime) call them too, so their allocations
// and locks are counted as well.
namespace ForbiddenCalls {

struct Counts {
    int allocations = 0;
    int locks = 0;
};

// Watches the calling thread until the scope ends.
class Watch {
public:
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
};

// What the watched threads called since the last take; resets the counts.
Counts take();

} // namespace ForbiddenCalls
