/*
 * Sets the expected flag on the loaded tree. Lines visited one by one or as a hierarchy get it on
 * that line alone, while lines in leftover lists are cleared to unexpected down through all their
 * descendants.
 */
#include "ged/export/GedNodeVisitors.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"

// The tree is read-only to records and structures; only the loader, through
// this visitor, writes the flags.
void CGedNodeMarkerVisitor::VisitNode(int, CGedNode const* pNode, QString const&)
{
    const_cast<CGedNode*>(pNode)->m_fExpected = true;
}

void CGedNodeMarkerVisitor::VisitNodeHierarchy(int, CGedNode const* pNode, QString const&)
{
    const_cast<CGedNode*>(pNode)->m_fExpected = true;
}

void CGedNodeMarkerVisitor::VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes)
{
    // Each leftover line walks its own subtree, so nothing below it stays marked expected.
    for (CGedNode* pNode : nodes)
        MarkHierarchy(pNode, nLevel, false, true);
}

void CGedNodeMarkerVisitor::EndVisit(int)
{
}

void CGedNodeMarkerVisitor::MarkHierarchy(CGedNode* pNode, int nLevel, bool fExpected, bool fRecursive)
{
    pNode->m_fExpected = fExpected;
    if (fRecursive)
        for (CGedNode* pChild : qAsConst(pNode->m_apChildren))
            MarkHierarchy(pChild, nLevel + 1, fExpected, true);
}
