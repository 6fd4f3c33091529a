#include "ged/structs/GedChangeDate.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/GedTags.h"

CGedChangeDate::CGedChangeDate(CGedNode const& node)
    : m_strTag(node.m_strTag)
{
    // The first DATE is taken in the same pass that gathers the other lines:
    // nearly every record has a CHAN, so no copy of its lines is made first.
    CGedNode* pDate = nullptr;
    for (CGedNode* pChild : node.m_apChildren) {
        if (!pDate && pChild->m_strTag == g_strDATE)
            pDate = pChild;
        else
            m_nodes.append(pChild);
    }
    if (pDate) {
        m_pDate.Hold(new TGedValueNodePair<CCmnDate>{GedExactDateFromString(pDate->Value()), pDate});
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
