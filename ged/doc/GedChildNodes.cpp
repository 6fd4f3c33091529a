/*
 * Linear searches and copying over the pooled child pointers; indexOf gives -1 when absent.
 */
#include "ged/doc/GedChildNodes.h"

int CGedChildNodes::indexOf(CGedNode const* pNode) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i) == pNode)
            return i;
    return -1;
}

QList<CGedNode*> CGedChildNodes::toList() const
{
    return QList<CGedNode*>(begin(), end());
}
