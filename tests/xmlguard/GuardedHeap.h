// SPDX-License-Identifier: MIT
// While a GuardedHeap lives, every operator new block is placed so that it ends right at
// a page that cannot be read: reading one byte past the block is a SIGSEGV. Blocks keep
// the alignment of what they hold (an object's size is a multiple of its alignment).
// One thread at a time; a test scope, not an allocator for real use.
#pragma once

namespace guarded_heap {

class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Blocks handed out by guarded scopes so far (a test can check the guard was in play).
long blocksGuarded();

}  // namespace guarded_heap
