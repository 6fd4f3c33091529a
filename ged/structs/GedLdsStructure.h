#pragma once

// An LDS ordinance of an individual, or the sealing of a couple: the event
// detail with the temple and the status with its date.

#include "cmn/dates/CmnDate.h"
#include "ged/structs/GedEventStructure.h"

class CGedLdsStructure : public CGedEventStructure
{
public:
    explicit CGedLdsStructure(CGedNode const& node);

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const;
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    TGedHeldText m_pTemple;
    TGedHeldText m_pStatus;
    CGedNode const* m_pStatusNode;
    CGedNodeList m_statusNodes;
    // One exact day, or the empty date.
    TCmnHoldPtr<TGedValueNodePair<CCmnDate> > m_pStatusDate;

protected:
    void InitFromNode(CGedNode const& node);
};
