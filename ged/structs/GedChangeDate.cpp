#include "ged/structs/GedChangeDate.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/GedTags.h"

CGedChangeDate::CGedChangeDate(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
{
    CGedNode* pDate = GedTakeValue(m_nodes, g_strDATE, m_pDate,
                                   [](CGedNode const& date) { return GedExactDateFromString(date.Value()); });
    if (pDate) {
        m_apDateNodes = pDate->Children();
        GedTakeValue(m_apDateNodes, g_strTIME, m_pTime, [](CGedNode const& time) { return CGedTime(time.Value()); });
        GedSqueeze(m_apDateNodes);
    }
    m_notes.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

void CGedChangeDate::PruneForExport(CGed const& ged, int const& nCode)
{
    GedPruneNotes(m_notes, ged, nCode);
}

void CGedChangeDate::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    if (m_pDate) {
        pVisitor->VisitNode(nLevel + 1, m_pDate->m_pNode, QString());
        GedVisitHeld(pVisitor, nLevel + 2, m_pTime);
        pVisitor->VisitUnexpectedNodes(nLevel + 2, m_apDateNodes);
        pVisitor->EndVisit(nLevel + 1);
    }
    m_notes.VisitElements(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
