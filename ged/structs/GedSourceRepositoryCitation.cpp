/*
 * Reads a REPO line of a source record: the repository pointer from the first value word, its
 * notes, and every CALN line with the value of its MEDI child. The three call-number lists run in
 * parallel by index. It counts as viable when there is no pointer or when the pointer resolves.
 * The visitor gets the line, then its notes, then each call number with its media and other
 * children, then the unexpected lines.
 */
#include "ged/structs/GedSourceRepositoryCitation.h"

#include "ged/doc/GedTags.h"

CGedSourceRepositoryCitation::CGedSourceRepositoryCitation(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
{
    // value(0) gives an empty string when the line has no value.
    m_ptrRepository.SetFrom(node.m_asValue.value(0), GEDREC_REPO);
    m_notes.SetFrom(&m_nodes);
    m_apCallNumberNodes = m_nodes.TakeAll(g_strCALN);
    for (CGedNode const* pCallNumber : qAsConst(m_apCallNumberNodes)) {
        m_asCallNumbers.append(pCallNumber->Value());
        CGedNode const* pMedia = pCallNumber->FindChild(g_strMEDI);
        // A CALN without MEDI gets an empty media type, so m_asMediaTypes stays the same length as
        // m_asCallNumbers.
        m_asMediaTypes.append(pMedia ? pMedia->Value() : QString());
    }
    GedSqueeze(m_nodes);
}

bool CGedSourceRepositoryCitation::IsViable(CGed const& ged) const
{
    // Unlike a spouse-to-family link, a citation with no pointer stays.
    return m_ptrRepository.IsEmpty() || m_ptrRepository.Resolve(ged);
}

void CGedSourceRepositoryCitation::KeepLinkedRecord(CGed const& ged) const
{
    GedKeepLinkedRecord(ged, m_ptrRepository);
}

void CGedSourceRepositoryCitation::PruneForExport(CGed const& ged, int const& nCode)
{
    GedPruneNotes(m_notes, ged, nCode);
}

void CGedSourceRepositoryCitation::VisitNodeHierarchy(CGedNode const* pNode, int nLevel,
                                                      CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    m_notes.VisitElements(nLevel + 1, pVisitor);
    for (CGedNode const* pCallNumber : m_apCallNumberNodes) {
        pVisitor->VisitNode(nLevel + 1, pCallNumber, QString());
        // A fresh copy of the children on each visit; taking out the first MEDI keeps it from
        // being reported as unexpected, while any further MEDI stays in rest.
        CGedNodeList rest = pCallNumber->Children();
        if (CGedNode* pMedia = rest.Take(g_strMEDI))
            pVisitor->VisitNodeHierarchy(nLevel + 2, pMedia, QString());
        pVisitor->VisitUnexpectedNodes(nLevel + 2, rest);
        pVisitor->EndVisit(nLevel + 1);
    }
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
