#pragma once

// The loader's marker: every line a record or structure hands over as
// understood is marked expected, every leftover line unexpected with all
// below it.

#include "ged/doc/GedNodeVisitor.h"

class CGedNodeMarkerVisitor : public CGedNodeVisitor
{
public:
    CGedNodeMarkerVisitor() = default;

    void VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes) override;
    void EndVisit(int nLevel) override;

    // Sets the expected flag of the node and, when asked, of all below it.
    static void MarkHierarchy(CGedNode* pNode, int nLevel, bool fExpected, bool fRecursive);
};
