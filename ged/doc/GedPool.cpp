#include "ged/doc/GedPool.h"

#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

std::size_t const c_nGrain = 8;
std::size_t const c_nClasses = GED_POOL_MAX_SIZE / c_nGrain + 1;
// A size's first slab is small, so that a small file costs little; later
// ones double up to whole huge pages, so that a large file takes few faults.
std::size_t const c_nFirstSlab = 16 * 1024;
std::size_t const c_nLargestSlab = 2 * 1024 * 1024;

struct CFreeBlock
{
    CFreeBlock* pNext;
};

struct CSlab
{
    void* p;
    std::size_t nSize;
    bool fMapped;
};

struct CSizeClass
{
    CFreeBlock* pFree = nullptr;
    char* pNext = nullptr;
    char* pEnd = nullptr;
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
            while (m_flag.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~CLock() { m_flag.clear(std::memory_order_release); }

    private:
        std::atomic_flag& m_flag;
    };

    static std::size_t BlockSize(std::size_t nSize)
    {
        return nSize < c_nGrain ? c_nGrain : (nSize + c_nGrain - 1) / c_nGrain * c_nGrain;
    }

    static void NewSlab(CSizeClass& sizeClass, std::size_t nBlock)
    {
        std::size_t nSlab = sizeClass.nNextSlab;
        while (nSlab < 16 * nBlock)
            nSlab *= 2;
        CSlab slab{nullptr, nSlab, false};
#ifdef Q_OS_LINUX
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

void* GedPoolAllocate(std::size_t nSize)
{
    if (nSize > GED_POOL_MAX_SIZE)
        return ::operator new(nSize);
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
    Pool().Free(p, nSize);
}

long GedPoolLiveBlocks(std::size_t nSize)
{
    return nSize > GED_POOL_MAX_SIZE ? 0 : Pool().Live(nSize);
}
