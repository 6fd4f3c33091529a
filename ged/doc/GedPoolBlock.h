#pragma once

#include "ged/doc/GedPool.h"

#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <type_traits>

// A list in one block from the size pools, with no list header of its own: a
// large file has millions of small lists, nearly all filled once with a number
// known beforehand. Items are moved as plain bytes.
template <class E>
class TGedPoolBlock
{
    static_assert(std::is_trivially_copyable<E>::value, "items are moved as bytes");

public:
    TGedPoolBlock() = default;
    ~TGedPoolBlock() { clear(); }

    int size() const { return m_pBlock ? m_pBlock->nSize : 0; }
    bool isEmpty() const { return size() == 0; }
    E const& at(int i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        return Data()[i];
    }
    E const& operator[](int i) const { return at(i); }
    E& operator[](int i)
    {
        Q_ASSERT(i >= 0 && i < size());
        return Data()[i];
    }
    E const& first() const { return at(0); }
    E const& last() const { return at(size() - 1); }
    E const* begin() const { return m_pBlock ? Data() : nullptr; }
    E const* end() const { return m_pBlock ? Data() + m_pBlock->nSize : nullptr; }
    E* begin() { return m_pBlock ? Data() : nullptr; }
    E* end() { return m_pBlock ? Data() + m_pBlock->nSize : nullptr; }
    E const* cbegin() const { return begin(); }
    E const* cend() const { return end(); }

    // Room for exactly this many, so that a list filled once has no spare room.
    void reserve(int nCapacity)
    {
        if (nCapacity <= (m_pBlock ? m_pBlock->nCapacity : 0))
            return;
        CBlock* pNew = static_cast<CBlock*>(GedPoolAllocate(BlockBytes(nCapacity)));
        pNew->nSize = size();
        pNew->nCapacity = nCapacity;
        if (m_pBlock) {
            std::memcpy(static_cast<void*>(pNew + 1), Data(), sizeof(E) * static_cast<std::size_t>(m_pBlock->nSize));
            GedPoolFree(m_pBlock, BlockBytes(m_pBlock->nCapacity));
        }
        m_pBlock = pNew;
    }
    void append(E const& item) { append(&item, 1); }
    // Adds the items in order; into an empty list they go in a block of
    // exactly their number, a list that keeps growing doubles its room.
    void append(E const* pItems, int nItems)
    {
        if (nItems <= 0)
            return;
        int const nSize = size();
        if (!m_pBlock)
            reserve(nItems);
        else if (nSize + nItems > m_pBlock->nCapacity)
            reserve(qMax(nSize + nItems, 2 * m_pBlock->nCapacity));
        std::memcpy(static_cast<void*>(Data() + nSize), pItems, sizeof(E) * static_cast<std::size_t>(nItems));
        m_pBlock->nSize = nSize + nItems;
    }
    // Drops the items from nSize on; an emptied list gives its block back.
    void truncate(int nSize)
    {
        if (nSize <= 0)
            clear();
        else if (nSize < size())
            m_pBlock->nSize = nSize;
    }
    void clear()
    {
        if (m_pBlock)
            GedPoolFree(m_pBlock, BlockBytes(m_pBlock->nCapacity));
        m_pBlock = nullptr;
    }

private:
    Q_DISABLE_COPY(TGedPoolBlock)

    struct CBlock
    {
        int nSize;
        int nCapacity;
    };

    static std::size_t BlockBytes(int nCapacity)
    {
        return sizeof(CBlock) + sizeof(E) * static_cast<std::size_t>(nCapacity);
    }
    E* Data() const { return reinterpret_cast<E*>(m_pBlock + 1); }

    CBlock* m_pBlock = nullptr;  // null while the list is empty
};
