/*
 * Reads an individual event: the base event takes its detail, then the AGE line is taken as a held
 * age. VisitNodeHierarchy replays the lines as the event line, then the base detail with the age,
 * then the leftovers. The attribute variant reads in the same way and only sets m_fAttribute
 * afterwards.
 */
#include "ged/structs/GedIndiEventStructure.h"

#include "ged/doc/GedTags.h"
#include "ged/structs/GedIndiAttributeStructure.h"

CGedIndiEventStructure::CGedIndiEventStructure(CGedNode const& node)
{
    InitFromNode(node);
}

void CGedIndiEventStructure::InitFromNode(CGedNode const& node)
{
    CGedEventStructure::InitFromNode(node);
    GedTakeValue(m_nodes, g_strAGE, m_pAge, [](CGedNode const& age) { return CGedAge(age.Value()); });
    GedSqueeze(m_nodes);
}

void CGedIndiEventStructure::VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const
{
    CGedEventStructure::VisitDetailNodes(nLevel, pVisitor);
    // The age is sent at the same level as the base detail, after it.
    GedVisitHeld(pVisitor, nLevel, m_pAge);
}

void CGedIndiEventStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    VisitDetailNodes(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}

CGedIndiAttributeStructure::CGedIndiAttributeStructure(CGedNode const& node)
    : CGedIndiEventStructure(node)
{
    m_fAttribute = true;
}
