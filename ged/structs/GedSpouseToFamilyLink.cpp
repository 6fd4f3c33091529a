/*
 * Reads a FAMS-style link: the family pointer from the first value word and its notes, with the
 * rest kept as unexpected lines. It is viable only when the pointer resolves, so an empty pointer
 * is dropped. The visitor gets the line, its notes, then the unexpected lines.
 */
#include "ged/structs/GedSpouseToFamilyLink.h"

CGedSpouseToFamilyLink::CGedSpouseToFamilyLink(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
{
    m_ptrFamily.SetFrom(node.m_asValue.value(0), GEDREC_FAM);
    m_notes.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

bool CGedSpouseToFamilyLink::IsViable(CGed const& ged) const
{
    return m_ptrFamily.Resolve(ged);
}

void CGedSpouseToFamilyLink::PruneForExport(CGed const& ged, int const& nCode)
{
    GedPruneNotes(m_notes, ged, nCode);
}

void CGedSpouseToFamilyLink::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    m_notes.VisitElements(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
