/*
 * Replaces the C allocation functions and pthread_mutex_lock, and routes every C++ new and delete
 * through them. Each call made on a thread whose thread_local watched flag is set bumps a
 * process-wide counter, then goes on to the next definition that dlsym(RTLD_NEXT) finds. Watch
 * sets and clears that flag for a scope, and take reads both counters and zeroes them. Until the
 * real functions are known, malloc and calloc hand out memory from a static arena; free recognises
 * arena pointers and ignores them.
 */
#include "forbiddencalls.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <pthread.h>

namespace {

// Kept per thread, so only the thread that holds a Watch is counted; calls from other threads pass
// through uncounted.
thread_local bool watched = false;
// Only the totals matter, not their order relative to other memory, so relaxed increments are
// enough.
std::atomic<int> allocations{0};
std::atomic<int> locks{0};

void noteAllocation() {
    if (watched)
        allocations.fetch_add(1, std::memory_order_relaxed);
}

using MallocFn = void* (*)(std::size_t);
using CallocFn = void* (*)(std::size_t, std::size_t);
using ReallocFn = void* (*)(void*, std::size_t);
using FreeFn = void (*)(void*);
using PosixMemalignFn = int (*)(void**, std::size_t, std::size_t);
using AlignedAllocFn = void* (*)(std::size_t, std::size_t);
using LockFn = int (*)(pthread_mutex_t*);

MallocFn realMalloc = nullptr;
CallocFn realCalloc = nullptr;
ReallocFn realRealloc = nullptr;
FreeFn realFree = nullptr;
PosixMemalignFn realPosixMemalign = nullptr;
AlignedAllocFn realAlignedAlloc = nullptr;
AlignedAllocFn realMemalign = nullptr;
LockFn realLock = nullptr;

// dlsym may itself allocate before the real allocator is known; those few early requests are
// served from here and never given back.
alignas(64) unsigned char arena[64 * 1024];
std::size_t arenaUsed = 0;
// Guards against re-entry. If dlsym allocates while names are being resolved, resolve returns at
// once, and malloc or calloc, still seeing a null pointer, serves the request from the arena.
bool resolving = false;

bool inArena(const void* p) {
    const auto* byte = static_cast<const unsigned char*>(p);
    return byte >= arena && byte < arena + sizeof arena;
}

void* arenaAllocate(std::size_t size) {
    // Rounds up to a multiple of 64: with arenaUsed 10 and size 20, start is 64 and arenaUsed
    // becomes 84.
    const std::size_t start = (arenaUsed + 63) & ~std::size_t{63};
    // Running past the 64 KiB arena aborts rather than returning null.
    if (start + size > sizeof arena)
        std::abort();
    arenaUsed = start + size;
    return arena + start;
}

template <typename Fn> Fn next(const char* name) {
    // RTLD_NEXT skips this object's own definitions and returns the next one in lookup order, so
    // the replacements never call themselves.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void resolve() {
    // Once realMalloc is set, resolution is finished and each later call costs only this test.
    if (realMalloc || resolving)
        return;
    resolving = true;
    realCalloc = next<CallocFn>("calloc");
    realMalloc = next<MallocFn>("malloc");
    realRealloc = next<ReallocFn>("realloc");
    realFree = next<FreeFn>("free");
    realPosixMemalign = next<PosixMemalignFn>("posix_memalign");
    realAlignedAlloc = next<AlignedAllocFn>("aligned_alloc");
    realMemalign = next<AlignedAllocFn>("memalign");
    realLock = next<LockFn>("pthread_mutex_lock");
    resolving = false;
}

// Resolved before main, while the program still has one thread.
[[maybe_unused]] const bool resolvedAtStart = (resolve(), true);

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    resolve();
    if (!realMalloc)
        return arenaAllocate(size);
    noteAllocation();
    return realMalloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    resolve();
    if (!realCalloc)
        return arenaAllocate(count * size); // static memory, zero already
    noteAllocation();
    return realCalloc(count, size);
}

void* realloc(void* p, std::size_t size) {
    resolve();
    noteAllocation();
    return realRealloc(p, size);
}

void free(void* p) {
    // Null and arena pointers return before resolve, so arena blocks are never passed to the real
    // free.
    if (!p || inArena(p))
        return;
    resolve();
    realFree(p);
}

int posix_memalign(void** p, std::size_t alignment, std::size_t size) {
    resolve();
    noteAllocation();
    return realPosixMemalign(p, alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    resolve();
    noteAllocation();
    return realAlignedAlloc(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    resolve();
    noteAllocation();
    return realMemalign(alignment, size);
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
    resolve();
    if (watched)
        locks.fetch_add(1, std::memory_order_relaxed);
    return realLock(mutex);
}

} // extern "C"

// The C++ allocator on top of the C one, so that both are counted in one place.
namespace {
void* allocate(std::size_t size) {
    // A zero-size request becomes one byte so that new still gets a unique pointer; a null from
    // malloc becomes std::bad_alloc.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    void* p = nullptr;
    // posix_memalign needs an alignment that is a multiple of sizeof(void*), so smaller ones are
    // raised: a requested 4 becomes 8 on a 64-bit target.
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    // Calls the posix_memalign defined above, so aligned new is counted once, just like plain new.
    if (posix_memalign(&p, align, size == 0 ? 1 : size) == 0)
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
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The nothrow forms return null on failure instead of throwing.
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    // Every delete form ignores size and alignment and calls free, which fits because every new
    // form here allocates through malloc or posix_memalign.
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
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace ForbiddenCalls {

Watch::Watch() {
    // Watches do not nest: when an inner Watch is destroyed it clears the flag even while an outer
    // one is still alive.
    watched = true;
}

Watch::~Watch() {
    watched = false;
}

Counts take() {
    // exchange reads and zeroes each counter in one step, so no increment falls between the read
    // and the reset; the two counters are not read at the same instant.
    return {allocations.exchange(0), locks.exchange(0)};
}

} // namespace ForbiddenCalls
