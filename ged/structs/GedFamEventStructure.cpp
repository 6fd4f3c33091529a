/*
 * Builds a family event from its line: the base event takes its detail, then the HUSB and WIFE
 * lines are taken out, each with the first AGE below it. Whatever else sits under a partner line
 * stays in that partner's list as unexpected. VisitNodeHierarchy replays the lines in this order:
 * the event line, the base detail, each partner with its age and leftovers, then the event's own
 * leftovers, closing each level with EndVisit.
 */
#include "ged/structs/GedFamEventStructure.h"

#include "ged/doc/GedTags.h"

namespace {

// Reader handed to GedTakeValue; parses the AGE line's value as an age.
CGedAge ReadAge(CGedNode const& node)
{
    return CGedAge(node.Value());
}

// Takes a partner line (HUSB or WIFE) and the first AGE below it.
CGedNode const* TakePartner(CGedNodeList& nodes, QString const& strTag, CGedNodeList& partnerNodes,
                            TCmnHoldPtr<TGedValueNodePair<CGedAge> >& age)
{
    // A null result means the event has no such line, so the partner's list and age stay empty and
    // VisitPartner skips it.
    CGedNode const* pPartner = nodes.Take(strTag);
    if (pPartner) {
        // Works on the partner's list of children, so whatever GedTakeValue leaves there is what
        // the visit later reports as unexpected.
        partnerNodes = pPartner->Children();
        GedTakeValue(partnerNodes, g_strAGE, age, ReadAge);
        GedSqueeze(partnerNodes);
    }
    return pPartner;
}

void VisitPartner(CGedNode const* pPartner, CGedNodeList const& partnerNodes,
                  TCmnHoldPtr<TGedValueNodePair<CGedAge> > const& age, int nLevel, CGedNodeVisitor* pVisitor)
{
    // With no partner line nothing is sent for it, not even an empty level.
    if (!pPartner)
        return;
    pVisitor->VisitNode(nLevel, pPartner, QString());
    // The age goes one level below the partner line, before that line's leftovers.
    GedVisitHeld(pVisitor, nLevel + 1, age);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, partnerNodes);
    pVisitor->EndVisit(nLevel);
}

} // namespace

CGedFamEventStructure::CGedFamEventStructure(CGedNode const& node)
    : m_pHusbNode(nullptr)
    , m_pWifeNode(nullptr)
{
    InitFromNode(node);
    m_fFamilyEvent = true;
}

void CGedFamEventStructure::InitFromNode(CGedNode const& node)
{
    CGedEventStructure::InitFromNode(node);
    // The husband is taken before the wife, and VisitDetailNodes sends them in the same order.
    m_pHusbNode = TakePartner(m_nodes, g_strHUSB, m_husbNodes, m_pHusbAge);
    m_pWifeNode = TakePartner(m_nodes, g_strWIFE, m_wifeNodes, m_pWifeAge);
    GedSqueeze(m_nodes);
}

void CGedFamEventStructure::VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const
{
    CGedEventStructure::VisitDetailNodes(nLevel, pVisitor);
    // Partners follow the base detail at the same level.
    VisitPartner(m_pHusbNode, m_husbNodes, m_pHusbAge, nLevel, pVisitor);
    VisitPartner(m_pWifeNode, m_wifeNodes, m_pWifeAge, nLevel, pVisitor);
}

void CGedFamEventStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    // Detail sits one level below the event line, and the event's leftovers follow every known
    // line.
    VisitDetailNodes(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
