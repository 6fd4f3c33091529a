/*
 * Builds a source event from an EVEN line under a source's DATA. The line's value is kept as the
 * event list, the first DATE is parsed and held with its node, the first PLAC is held as text, and
 * the rest stays as unexpected lines. The visitor gets them back in that order: date, place, then
 * the unexpected lines.
 */
#include "ged/structs/GedSourceEvent.h"

#include "ged/doc/GedTags.h"

CGedSourceEvent::CGedSourceEvent(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
    , m_strEvents(node.Value())
{
    // Only the first DATE is taken and parsed; any later DATE line stays in m_nodes and goes out
    // as unexpected.
    GedTakeValue(m_nodes, g_strDATE, m_pDate, [](CGedNode const& date) {
        CGedDate value;
        value.Parse(date.Value());
        return value;
    });
    GedTakeText(m_nodes, g_strPLAC, m_pPlace);
    GedSqueeze(m_nodes);
}

void CGedSourceEvent::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    GedVisitHeld(pVisitor, nLevel + 1, m_pDate);
    // Only the place value passes through the visitor's AdjustPlacename; the date's line goes out
    // unchanged.
    if (m_pPlace)
        pVisitor->VisitNodeHierarchy(nLevel + 1, m_pPlace->m_pNode,
                                     pVisitor->AdjustPlacename(m_pPlace->m_pNode->Value()));
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
