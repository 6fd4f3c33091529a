/*
 * Reads an LDS ordinance from its line: the base event takes its detail, then the TEMP and STAT
 * texts are taken, and a DATE under STAT is parsed as an exact date. The visit replays the event
 * line, the base detail, the temple, the status with its date and its leftovers, then the event's
 * leftovers.
 */
#include "ged/structs/GedLdsStructure.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/GedTags.h"

CGedLdsStructure::CGedLdsStructure(CGedNode const& node)
    : m_pStatusNode(nullptr)
{
    InitFromNode(node);
}

void CGedLdsStructure::InitFromNode(CGedNode const& node)
{
    CGedEventStructure::InitFromNode(node);
    GedTakeText(m_nodes, g_strTEMP, m_pTemple);
    m_pStatusNode = GedTakeText(m_nodes, g_strSTAT, m_pStatus);
    // Status children are read only when a STAT line exists; otherwise m_statusNodes stays empty
    // and the visit skips the status.
    if (m_pStatusNode) {
        m_statusNodes = m_pStatusNode->Children();
        GedTakeValue(m_statusNodes, g_strDATE, m_pStatusDate,
                     [](CGedNode const& date) { return GedExactDateFromString(date.Value()); });
        GedSqueeze(m_statusNodes);
    }
    GedSqueeze(m_nodes);
}

void CGedLdsStructure::VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const
{
    CGedEventStructure::VisitDetailNodes(nLevel, pVisitor);
    GedVisitHeld(pVisitor, nLevel, m_pTemple);
    // The status line opens its own level, so its date and leftovers go one level deeper.
    if (m_pStatusNode) {
        pVisitor->VisitNode(nLevel, m_pStatusNode, QString());
        GedVisitHeld(pVisitor, nLevel + 1, m_pStatusDate);
        pVisitor->VisitUnexpectedNodes(nLevel + 1, m_statusNodes);
        pVisitor->EndVisit(nLevel);
    }
}

void CGedLdsStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    VisitDetailNodes(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
