/*
 * Hands out fixed-size blocks from per-size classes, 8 bytes apart up to GED_POOL_MAX_SIZE, behind
 * one spinlock; larger requests go to operator new. Each class carves blocks from slabs it owns
 * and reuses freed ones through a list threaded through the blocks themselves. When a class's live
 * count reaches zero, all its slabs are released. While a CGedPoolCache serves a thread, the
 * thread-local pointer routes that thread's allocations and frees to its own cache, without the
 * lock; the cache refills in batches and hands everything back when it ends.
 */
#include "ged/doc/GedPool.h"

#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

std::size_t const c_nGrain = 8;
// Class index is the block size divided by c_nGrain, so sizes 8 to 1024 use indexes 1 to 128 and
// index 0 stays unused.
std::size_t const c_nClasses = GED_POOL_MAX_SIZE / c_nGrain + 1;
// A size's first slab is small, so that a small file costs little; later
// ones double up to whole huge pages, so that a large file takes few faults.
std::size_t const c_nFirstSlab = 16 * 1024;
std::size_t const c_nLargestSlab = 2 * 1024 * 1024;

// A free block's own first bytes hold the link to the next free block of its size, so the free
// list needs no memory of its own.
struct CFreeBlock
{
    CFreeBlock* pNext;
};

struct CSlab
{
    void* p;
    std::size_t nSize;
    // Tells ReleaseSlabs whether to munmap or free the slab.
    bool fMapped;
};

// What a thread's cache holds of one size: blocks given back on the thread,
// then a run of fresh blocks carved from a slab. All count as in use.
struct CCachedClass
{
    CFreeBlock* pFree = nullptr;
    char* pNext = nullptr;
    char* pEnd = nullptr;
};

// Blocks a thread's cache takes at once: one lock per batch.
std::size_t const c_nBatchBytes = 16 * 1024;

struct CSizeClass
{
    CFreeBlock* pFree = nullptr;
    char* pNext = nullptr;
    char* pEnd = nullptr;
    // Blocks handed out, including those a thread cache holds; when it falls to zero, every slab
    // of the class is released at once.
    long nLive = 0;
    std::size_t nNextSlab = c_nFirstSlab;
    std::vector<CSlab> slabs;
};

class CPool
{
public:
    void* Allocate(std::size_t nSize)
    {
        std::size_t const nBlock = BlockSize(nSize);
        CLock lock(m_flag);
        CSizeClass& sizeClass = m_classes[nBlock / c_nGrain];
        ++sizeClass.nLive;
        if (CFreeBlock* pBlock = sizeClass.pFree) {
            sizeClass.pFree = pBlock->pNext;
            return pBlock;
        }
        // The run is carved in whole blocks, so this is true only when it is used up; the old slab
        // stays listed until release.
        if (static_cast<std::size_t>(sizeClass.pEnd - sizeClass.pNext) < nBlock)
            NewSlab(sizeClass, nBlock);
        void* p = sizeClass.pNext;
        sizeClass.pNext += nBlock;
        return p;
    }

    void Free(void* p, std::size_t nSize)
    {
        std::size_t const nBlock = BlockSize(nSize);
        CLock lock(m_flag);
        CSizeClass& sizeClass = m_classes[nBlock / c_nGrain];
        CFreeBlock* pBlock = static_cast<CFreeBlock*>(p);
        pBlock->pNext = sizeClass.pFree;
        sizeClass.pFree = pBlock;
        if (--sizeClass.nLive == 0)
            ReleaseSlabs(sizeClass);
    }

    // Loops at most once through Refill, which always leaves either free blocks or a run of at
    // least one block.
    void* Allocate(CCachedClass* aCached, std::size_t nSize)
    {
        std::size_t const nBlock = BlockSize(nSize);
        CCachedClass& cached = aCached[nBlock / c_nGrain];
        for (;;) {
            if (CFreeBlock* pBlock = cached.pFree) {
                cached.pFree = pBlock->pNext;
                return pBlock;
            }
            if (static_cast<std::size_t>(cached.pEnd - cached.pNext) >= nBlock) {
                void* p = cached.pNext;
                cached.pNext += nBlock;
                return p;
            }
            Refill(cached, nBlock);
        }
    }

    // No lock: the block stays counted as live until the cache ends and Return hands it back.
    static void Free(CCachedClass* aCached, void* p, std::size_t nSize)
    {
        CCachedClass& cached = aCached[BlockSize(nSize) / c_nGrain];
        CFreeBlock* pBlock = static_cast<CFreeBlock*>(p);
        pBlock->pNext = cached.pFree;
        cached.pFree = pBlock;
    }

    // Takes back all that a thread's cache holds of one size.
    void Return(CCachedClass& cached, std::size_t nBlock)
    {
        if (!cached.pFree && cached.pNext == cached.pEnd)
            return;
        CLock lock(m_flag);
        CSizeClass& sizeClass = m_classes[nBlock / c_nGrain];
        long nReturned = 0;
        while (CFreeBlock* pBlock = cached.pFree) {
            cached.pFree = pBlock->pNext;
            pBlock->pNext = sizeClass.pFree;
            sizeClass.pFree = pBlock;
            ++nReturned;
        }
        // Fresh blocks in the cache's run that were never handed out.
        std::size_t const nRun = static_cast<std::size_t>(cached.pEnd - cached.pNext) / nBlock;
        char* const pSlab = sizeClass.slabs.empty() ? nullptr : static_cast<char*>(sizeClass.slabs.back().p);
        // Example: the cache took bytes 0 to 16K of the newest slab and nothing was carved since,
        // so the class's pNext equals the run's end; moving pNext back to the run's start returns
        // it without threading the blocks.
        if (nRun > 0 && cached.pEnd == sizeClass.pNext && cached.pNext >= pSlab && pSlab) {
            // Nothing was carved after the run: the slab takes it back untouched.
            sizeClass.pNext = cached.pNext;
        } else {
            for (std::size_t i = 0; i < nRun; ++i) {
                CFreeBlock* pBlock = reinterpret_cast<CFreeBlock*>(cached.pNext + i * nBlock);
                pBlock->pNext = sizeClass.pFree;
                sizeClass.pFree = pBlock;
            }
        }
        nReturned += static_cast<long>(nRun);
        cached.pNext = cached.pEnd = nullptr;
        // Both the freed blocks and the uncarved run stop counting as live, because Refill counted
        // them when it handed them over.
        sizeClass.nLive -= nReturned;
        if (sizeClass.nLive == 0)
            ReleaseSlabs(sizeClass);
    }

    long Live(std::size_t nSize)
    {
        CLock lock(m_flag);
        return m_classes[BlockSize(nSize) / c_nGrain].nLive;
    }

private:
    class CLock
    {
    public:
        explicit CLock(std::atomic_flag& flag) : m_flag(flag)
        {
            // A holder that lost its processor would keep spinners spinning:
            // after a short spin the waiter lets others run.
            for (int nTries = 0; m_flag.test_and_set(std::memory_order_acquire); ++nTries)
                if (nTries >= 64)
                    std::this_thread::yield();
        }
        ~CLock() { m_flag.clear(std::memory_order_release); }

    private:
        std::atomic_flag& m_flag;
    };

    static std::size_t BlockSize(std::size_t nSize)
    {
        // Rounds up to the grain, at least one grain: 13 gives 16 (class 2), 0 gives 8.
        return nSize < c_nGrain ? c_nGrain : (nSize + c_nGrain - 1) / c_nGrain * c_nGrain;
    }

    // Gives a thread's cache, now empty for this size, a batch: blocks given
    // back to the pool, or else a run of fresh ones.
    void Refill(CCachedClass& cached, std::size_t nBlock)
    {
        // Example: 16-byte blocks give 1024 per batch, 1024-byte blocks give 16; the floor of 4
        // only matters for blocks above 4 KiB.
        std::size_t const nBatch = qMax<std::size_t>(4, c_nBatchBytes / nBlock);
        CLock lock(m_flag);
        CSizeClass& sizeClass = m_classes[nBlock / c_nGrain];
        std::size_t nTaken = 0;
        if (CFreeBlock* pFirst = sizeClass.pFree) {
            CFreeBlock* pLast = pFirst;
            // Takes up to nBatch blocks from the head of the shared free list.
            for (nTaken = 1; nTaken < nBatch && pLast->pNext; ++nTaken)
                pLast = pLast->pNext;
            sizeClass.pFree = pLast->pNext;
            pLast->pNext = nullptr;
            cached.pFree = pFirst;
        } else {
            if (static_cast<std::size_t>(sizeClass.pEnd - sizeClass.pNext) < nBlock)
                NewSlab(sizeClass, nBlock);
            // NewSlab guarantees room for at least 16 blocks, so nTaken is never zero.
            nTaken = qMin(nBatch, static_cast<std::size_t>(sizeClass.pEnd - sizeClass.pNext) / nBlock);
            cached.pNext = sizeClass.pNext;
            cached.pEnd = sizeClass.pNext + nTaken * nBlock;
            sizeClass.pNext = cached.pEnd;
        }
        // Blocks now held by the cache count as live even before the thread uses them.
        sizeClass.nLive += static_cast<long>(nTaken);
    }

    static void NewSlab(CSizeClass& sizeClass, std::size_t nBlock)
    {
        std::size_t nSlab = sizeClass.nNextSlab;
        // Grows the slab until it holds at least 16 blocks; slabs then grow 16K, 32K and so on up
        // to 2 MiB, which repeats.
        while (nSlab < 16 * nBlock)
            nSlab *= 2;
        CSlab slab{nullptr, nSlab, false};
#ifdef Q_OS_LINUX
        // On Linux, slabs of 2 MiB or more are mapped directly and advised for huge pages; other
        // slabs use malloc.
        if (nSlab >= c_nLargestSlab) {
            slab.p = mmap(nullptr, nSlab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (slab.p == MAP_FAILED)
                throw std::bad_alloc();
            madvise(slab.p, nSlab, MADV_HUGEPAGE);
            slab.fMapped = true;
        }
#endif
        if (!slab.fMapped) {
            slab.p = std::malloc(nSlab);
            if (!slab.p)
                throw std::bad_alloc();
        }
        sizeClass.slabs.push_back(slab);
        sizeClass.pNext = static_cast<char*>(slab.p);
        // Rounds the end down to whole blocks: 16384 bytes of 24-byte blocks gives 682 blocks, or
        // 16368 bytes.
        sizeClass.pEnd = sizeClass.pNext + nSlab / nBlock * nBlock;
        sizeClass.nNextSlab = nSlab < c_nLargestSlab ? 2 * nSlab : nSlab;
    }

    static void ReleaseSlabs(CSizeClass& sizeClass)
    {
        for (CSlab const& slab : sizeClass.slabs) {
#ifdef Q_OS_LINUX
            if (slab.fMapped) {
                munmap(slab.p, slab.nSize);
                continue;
            }
#endif
            std::free(slab.p);
        }
        sizeClass.slabs.clear();
        // Also returns the vector's own memory, so an emptied class costs nothing.
        sizeClass.slabs.shrink_to_fit();
        sizeClass.pFree = nullptr;
        sizeClass.pNext = sizeClass.pEnd = nullptr;
        sizeClass.nNextSlab = c_nFirstSlab;
    }

    std::atomic_flag m_flag = ATOMIC_FLAG_INIT;
    CSizeClass m_classes[c_nClasses];
};

CPool& Pool()
{
    static CPool* s_pPool = new CPool;  // outlives every static that may hold pooled objects
    return *s_pPool;
}

} // namespace

struct CGedPoolCache::CClasses
{
    // Indexed like CPool's classes, by block size divided by c_nGrain.
    CCachedClass aCached[c_nClasses];
};

namespace {

// The cache that serves this thread, if any.
thread_local CGedPoolCache::CClasses* t_pCache = nullptr;

} // namespace

// Only the first cache on a thread gets its own classes; a nested one keeps a null pointer and
// does nothing.
CGedPoolCache::CGedPoolCache()
    : m_pClasses(t_pCache ? nullptr : new CClasses)
{
    if (m_pClasses)
        t_pCache = m_pClasses;
}

CGedPoolCache::~CGedPoolCache()
{
    if (!m_pClasses)
        return;
    // Cleared first, so later frees on this thread go straight to the shared pool.
    t_pCache = nullptr;
    // Index 0 is skipped because no block size maps to it.
    for (std::size_t i = 1; i < c_nClasses; ++i)
        Pool().Return(m_pClasses->aCached[i], i * c_nGrain);
    delete m_pClasses;
}

void* GedPoolAllocate(std::size_t nSize)
{
    if (nSize > GED_POOL_MAX_SIZE)
        return ::operator new(nSize);
    if (CGedPoolCache::CClasses* pCache = t_pCache)
        return Pool().Allocate(pCache->aCached, nSize);
    return Pool().Allocate(nSize);
}

void GedPoolFree(void* p, std::size_t nSize)
{
    if (!p)
        return;
    if (nSize > GED_POOL_MAX_SIZE) {
        ::operator delete(p);
        return;
    }
    // A block freed here joins this thread's cache, whichever thread allocated it.
    if (CGedPoolCache::CClasses* pCache = t_pCache)
        return CPool::Free(pCache->aCached, p, nSize);
    Pool().Free(p, nSize);
}

long GedPoolLiveBlocks(std::size_t nSize)
{
    // Blocks from operator new are not tracked, so larger sizes report 0.
    return nSize > GED_POOL_MAX_SIZE ? 0 : Pool().Live(nSize);
}
