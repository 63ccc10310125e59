// SPDX-License-Identifier: MIT
#include "GuardedHeap.h"

#include <sys/mman.h>  // Required for: mmap(), mprotect(), munmap()
#include <unistd.h>    // Required for: sysconf()

#include <cstdlib>
#include <new>

namespace {

// Replaces the global operator new and delete for the whole program. While a Scope is alive, new
// blocks get pages of their own, ending at an unreadable page; otherwise they come from malloc.
// The table of live blocks joins the two sides: release looks each pointer up there to choose
// between munmap and free, so a block may be freed after its scope has ended.
bool g_active = false;
long g_guarded = 0;

// Live guarded blocks: a plain table, since this code must not allocate.
struct Mapping {
    void* block;
    void* base;
    size_t length;
};
constexpr int kMostLive = 1 << 16;
Mapping g_live[kMostLive];
int g_liveCount = 0;

void* guardedAlloc(size_t size) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    // Size 0 still gets one data page. With pages of 4096, 5000 bytes take two, and the block
    // starts 8192 - 5000 = 3192 bytes into the mapping.
    const size_t dataPages = (size + page - 1) / page + (size == 0 ? 1 : 0);
    const size_t length = (dataPages + 1) * page;
    if (g_liveCount == kMostLive) std::abort();
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    char* guard = static_cast<char*>(base) + dataPages * page;
    mprotect(guard, page, PROT_NONE);
    void* block = guard - size;
    g_live[g_liveCount++] = {block, base, length};
    ++g_guarded;
    return block;
}

// True when p was a guarded block (now unmapped).
bool guardedFree(void* p) {
    for (int i = g_liveCount - 1; i >= 0; --i) {
        if (g_live[i].block != p) continue;
        munmap(g_live[i].base, g_live[i].length);
        // The last entry fills the gap, which keeps the table packed; the order of entries does
        // not matter.
        g_live[i] = g_live[--g_liveCount];
        return true;
    }
    return false;
}

void* allocate(size_t size) {
    // malloc(0) may return null, which would be taken for a failure, so it is asked for one byte.
    void* p = g_active ? guardedAlloc(size) : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void release(void* p) {
    if (p && !guardedFree(p)) std::free(p);
}

}  // namespace

namespace guarded_heap {

Scope::Scope() { g_active = true; }
Scope::~Scope() { g_active = false; }
long blocksGuarded() { return g_guarded; }

}  // namespace guarded_heap

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
