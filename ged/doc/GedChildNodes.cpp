#include "ged/doc/GedChildNodes.h"

#include "ged/doc/GedPool.h"

#include <cstring>

std::size_t CGedChildNodes::BlockBytes(int nCapacity)
{
    return offsetof(CBlock, apNodes) + static_cast<std::size_t>(nCapacity) * sizeof(CGedNode*);
}

int CGedChildNodes::indexOf(CGedNode const* pNode) const
{
    for (int i = 0; i < size(); ++i)
        if (m_pBlock->apNodes[i] == pNode)
            return i;
    return -1;
}

void CGedChildNodes::append(CGedNode* const* apNodes, int nNodes)
{
    if (nNodes <= 0)
        return;
    int const nSize = size();
    if (!m_pBlock)
        Grow(nNodes);
    else if (nSize + nNodes > m_pBlock->nCapacity)
        // Lists that grow one node at a time (the records of the root) grow geometrically.
        Grow(qMax(nSize + nNodes, 2 * m_pBlock->nCapacity));
    std::memcpy(m_pBlock->apNodes + nSize, apNodes, static_cast<std::size_t>(nNodes) * sizeof(CGedNode*));
    m_pBlock->nSize = nSize + nNodes;
}

void CGedChildNodes::reserve(int nCapacity)
{
    if (nCapacity > (m_pBlock ? m_pBlock->nCapacity : 0))
        Grow(nCapacity);
}

QList<CGedNode*> CGedChildNodes::toList() const
{
    return QList<CGedNode*>(begin(), end());
}

void CGedChildNodes::Grow(int nCapacity)
{
    CBlock* pNew = static_cast<CBlock*>(GedPoolAllocate(BlockBytes(nCapacity)));
    pNew->nCapacity = nCapacity;
    pNew->nSize = size();
    if (m_pBlock)
        std::memcpy(pNew->apNodes, m_pBlock->apNodes, static_cast<std::size_t>(m_pBlock->nSize) * sizeof(CGedNode*));
    Free();
    m_pBlock = pNew;
}

void CGedChildNodes::Free()
{
    if (!m_pBlock)
        return;
    GedPoolFree(m_pBlock, BlockBytes(m_pBlock->nCapacity));
    m_pBlock = nullptr;
}
