#pragma once

#include <cstddef>

// Blocks of one size carved from large slabs, for the millions of small
// objects a loaded file is made of (lines, records, substructures and the
// values they hold): no per-object allocator overhead, no search for a fit.
// A size's slabs are given back once none of its blocks is in use. Sizes
// above GED_POOL_MAX_SIZE go to the ordinary allocator.
#define GED_POOL_MAX_SIZE 1024

void* GedPoolAllocate(std::size_t nSize);
void GedPoolFree(void* p, std::size_t nSize);
// Blocks of this size now in use; for tests. Blocks that a thread's cache
// holds count as in use until the cache ends.
long GedPoolLiveBlocks(std::size_t nSize);

// While one exists, its thread takes blocks from the pool and gives them back
// in batches, not one at a time under the pool's lock: for threads that
// allocate millions of blocks side by side. What it still holds goes back to
// the pool when it ends, before the thread does. A second one on the same
// thread does nothing.
class CGedPoolCache
{
public:
    CGedPoolCache();
    ~CGedPoolCache();

    struct CClasses;  // one entry per size

private:
    CGedPoolCache(CGedPoolCache const&) = delete;
    CGedPoolCache& operator=(CGedPoolCache const&) = delete;

    CClasses* m_pClasses;  // null when another cache serves the thread
};

// Gives a class the pool's allocation; deletion must name the object's own
// class or go through a virtual destructor, so that the size is right.
// Containers still construct such objects in place.
#define GED_POOLED                                                                                 \
    static void* operator new(std::size_t nSize) { return GedPoolAllocate(nSize); }                \
    static void operator delete(void* p, std::size_t nSize) { GedPoolFree(p, nSize); }             \
    static void* operator new(std::size_t, void* pWhere) noexcept { return pWhere; }               \
    static void operator delete(void*, void*) noexcept {}
