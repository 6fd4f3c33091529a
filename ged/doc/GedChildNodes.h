#pragma once

#include "ged/doc/GedPoolBlock.h"

#include <QList>

class CGedNode;

// The subordinate lines of a node, in file order. Most nodes get all their
// children at once while the file is read, so the pointers sit in one pooled
// block of exactly that size: a large file has millions of such lists. Reads
// like a QList; owns the block, not the nodes.
class CGedChildNodes : public TGedPoolBlock<CGedNode*>
{
public:
    typedef CGedNode* value_type;
    typedef CGedNode* const* const_iterator;
    typedef CGedNode** iterator;

    int count() const { return size(); }
    int length() const { return size(); }

    CGedNode* constFirst() const { return first(); }
    CGedNode* constLast() const { return last(); }
    CGedNode* value(int i) const { return i >= 0 && i < size() ? at(i) : nullptr; }
    bool contains(CGedNode const* pNode) const { return indexOf(pNode) >= 0; }
    int indexOf(CGedNode const* pNode) const;

    const_iterator constBegin() const { return begin(); }
    const_iterator constEnd() const { return end(); }

    CGedChildNodes& operator<<(CGedNode* pNode)
    {
        append(pNode);
        return *this;
    }

    QList<CGedNode*> toList() const;
};
