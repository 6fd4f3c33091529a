#pragma once

#include "ged/doc/GedPool.h"

class CGedNode;

// A value read from a GEDCOM line together with that line, so that the value
// can be shown and the line written back or marked. The node is not owned.
template <class V>
struct TGedValueNodePair
{
    GED_POOLED

    V m_value;
    CGedNode const* m_pNode;
};
