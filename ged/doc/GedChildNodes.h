#pragma once

#include <QList>

#include <cstddef>

class CGedNode;

// The subordinate lines of a node, in file order. Most nodes get all their
// children at once while the file is read, so the pointers sit in one pooled
// block of exactly that size, with no list header of its own: a large file has
// millions of such lists. Reads like a QList; owns the block, not the nodes.
class CGedChildNodes
{
public:
    typedef CGedNode* value_type;
    typedef CGedNode* const* const_iterator;
    typedef CGedNode** iterator;

    CGedChildNodes() = default;
    ~CGedChildNodes() { Free(); }

    int size() const { return m_pBlock ? m_pBlock->nSize : 0; }
    int count() const { return size(); }
    int length() const { return size(); }
    bool isEmpty() const { return !m_pBlock || m_pBlock->nSize == 0; }

    CGedNode* at(int i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        return m_pBlock->apNodes[i];
    }
    CGedNode* operator[](int i) const { return at(i); }
    CGedNode* first() const { return at(0); }
    CGedNode* last() const { return at(size() - 1); }
    CGedNode* constFirst() const { return first(); }
    CGedNode* constLast() const { return last(); }
    CGedNode* value(int i) const { return i >= 0 && i < size() ? at(i) : nullptr; }
    bool contains(CGedNode const* pNode) const { return indexOf(pNode) >= 0; }
    int indexOf(CGedNode const* pNode) const;

    const_iterator begin() const { return m_pBlock ? m_pBlock->apNodes : nullptr; }
    const_iterator end() const { return m_pBlock ? m_pBlock->apNodes + m_pBlock->nSize : nullptr; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator constBegin() const { return begin(); }
    const_iterator constEnd() const { return end(); }
    iterator begin() { return m_pBlock ? m_pBlock->apNodes : nullptr; }
    iterator end() { return m_pBlock ? m_pBlock->apNodes + m_pBlock->nSize : nullptr; }

    void append(CGedNode* pNode) { append(&pNode, 1); }
    // Adds the nodes in order; into an empty list they go in a block of exactly their number.
    void append(CGedNode* const* apNodes, int nNodes);
    CGedChildNodes& operator<<(CGedNode* pNode)
    {
        append(pNode);
        return *this;
    }
    void reserve(int nCapacity);
    // Forgets the nodes; deleting them is the owner's task.
    void clear() { Free(); }

    QList<CGedNode*> toList() const;

private:
    Q_DISABLE_COPY(CGedChildNodes)

    struct CBlock
    {
        int nSize;
        int nCapacity;
        CGedNode* apNodes[1];
    };

    static std::size_t BlockBytes(int nCapacity);
    void Grow(int nCapacity);
    void Free();

    CBlock* m_pBlock = nullptr;  // null while there are no children
};
