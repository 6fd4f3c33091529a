#pragma once

// An individual event: the event detail and the individual's age at it.

#include "ged/dates/GedAge.h"
#include "ged/structs/GedEventStructure.h"

class CGedIndiEventStructure : public CGedEventStructure
{
public:
    explicit CGedIndiEventStructure(CGedNode const& node);

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const;
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    TCmnHoldPtr<TGedValueNodePair<CGedAge> > m_pAge;

protected:
    void InitFromNode(CGedNode const& node);
};
