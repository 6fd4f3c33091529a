/*
 * Declares the family event, which keeps for each partner the line pointer, the leftover children
 * and the held age. InitFromNode fills these, and the visit methods read them back.
 */
#pragma once

// A family event: the event detail and the ages of husband and wife.

#include "ged/dates/GedAge.h"
#include "ged/structs/GedEventStructure.h"

class CGedFamEventStructure : public CGedEventStructure
{
public:
    explicit CGedFamEventStructure(CGedNode const& node);

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const;
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    // Null when the event has no HUSB line; m_husbNodes and m_pHusbAge then stay empty, and the
    // same holds for the wife's fields.
    CGedNode const* m_pHusbNode;
    CGedNodeList m_husbNodes;
    TCmnHoldPtr<TGedValueNodePair<CGedAge> > m_pHusbAge;
    CGedNode const* m_pWifeNode;
    CGedNodeList m_wifeNodes;
    TCmnHoldPtr<TGedValueNodePair<CGedAge> > m_pWifeAge;

protected:
    void InitFromNode(CGedNode const& node);
};
