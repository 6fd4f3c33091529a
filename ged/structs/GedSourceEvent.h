#pragma once

// An EVEN line under a source record's DATA: the kinds of event the source
// records, for which period and which place.

#include "ged/dates/GedDate.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/structs/GedStructUtil.h"

class CFormatter;
class CRefsIntraPageJumps;

class CGedSourceEvent
{
public:
    GED_POOLED

    explicit CGedSourceEvent(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    QString m_strTag;
    CGedNodeList m_nodes;
    QString m_strEvents;
    TCmnHoldPtr<TGedValueNodePair<CGedDate> > m_pDate;
    TGedHeldText m_pPlace;
};
