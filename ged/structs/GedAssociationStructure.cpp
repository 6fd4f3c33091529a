/*
 * Parses an ASSO line. The value becomes a pointer to an individual record. RELA, citations and
 * notes are taken from a copy of the children, and what is left is kept for the visitor as
 * unexpected. PruneForExport trims the citation and note lists by code before each remaining
 * citation prunes itself. VisitNodeHierarchy replays the lines in the order they were parsed.
 */
#include "ged/structs/GedAssociationStructure.h"

#include "ged/doc/GedTags.h"

CGedAssociationStructure::CGedAssociationStructure(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
{
    // value(0) returns an empty string instead of indexing out of range when the line has no
    // value.
    m_ptrIndividual.SetFrom(node.m_asValue.value(0), GEDREC_INDI);
    GedTakeText(m_nodes, g_strRELA, m_pRelation);
    m_citations.SetFrom(&m_nodes);
    m_notes.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

bool CGedAssociationStructure::IsViable(CGed const& ged) const
{
    return m_ptrIndividual.Resolve(ged);
}

void CGedAssociationStructure::PruneForExport(CGed const& ged, int const& nCode)
{
    // Code 1 drops every note and code 2 drops every citation. Code 6 removes non-viable entries
    // from both lists, and code 7 applies KeepLinkedRecords to both. Any other code leaves both
    // lists as they are, but still reaches the citations below.
    if (nCode == 1) {
        m_notes.clear();
    } else if (nCode == 2) {
        m_citations.clear();  // sources are left out, those written in place too
    } else if (nCode == 6) {
        m_citations.RemoveNonViable(ged);
        m_notes.RemoveNonViable(ged);
    } else if (nCode == 7) {
        m_citations.KeepLinkedRecords(ged);
        m_notes.KeepLinkedRecords(ged);
    }
    // This runs after the list pruning, so only the citations still held are asked to prune
    // themselves.
    for (auto const& element : m_citations)
        element.m_value->ApplyExportPruning(ged, nCode);
}

void CGedAssociationStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel,
                                                  CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    GedVisitHeld(pVisitor, nLevel + 1, m_pRelation);
    m_citations.VisitElements(nLevel + 1, pVisitor);
    m_notes.VisitElements(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
