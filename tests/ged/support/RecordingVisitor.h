#pragma once

#include "ged/doc/GedNodeVisitor.h"

#include <QStringList>

// Writes down every call it gets, one line each: "N<level> TAG" for a line,
// "H<level> TAG" for a line with its subtree ("=value" when a value replaces
// the node's own), "U<level> TAG TAG..." for leftovers (nothing when the list
// is empty), "E<level>" for the end of a part.
class CRecordingVisitor : public CGedNodeVisitor
{
public:
    void VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes) override;
    void EndVisit(int nLevel) override;

    QStringList m_asCalls;
};
