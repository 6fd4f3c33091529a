/*
 * Reads a REFN line: its value is the reference and the first TYPE is held with its node, while
 * other lines stay unexpected. The visitor gets the line, the TYPE, then the unexpected lines.
 */
#include "ged/structs/GedUserReferenceStructure.h"

#include "ged/doc/GedTags.h"

CGedUserReferenceStructure::CGedUserReferenceStructure(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
    , m_strValue(node.Value())
{
    // A second TYPE stays in m_nodes and goes out as unexpected.
    GedTakeText(m_nodes, g_strTYPE, m_pType);
    GedSqueeze(m_nodes);
}

void CGedUserReferenceStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel,
                                                    CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    GedVisitHeld(pVisitor, nLevel + 1, m_pType);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
