/*
 * Turns each call of the node visitor into one short line in m_asCalls, with a letter for the kind
 * of call and the level, so a test can compare the order and shape of what a record hands to its
 * visitor.
 */
#include "ged/support/RecordingVisitor.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"

namespace {

// Only the value passed in is written, after "=", never the node's own lines: "N1 NAME=Al", or "N1
// NAME" when the value is empty.
QString Call(QChar chKind, int nLevel, CGedNode const* pNode, QString const& strValue)
{
    QString str = chKind + QString::number(nLevel) + QLatin1Char(' ') + pNode->m_strTag;
    if (!strValue.isEmpty())
        str += QLatin1Char('=') + strValue;
    return str;
}

} // namespace

void CRecordingVisitor::VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    m_asCalls.append(Call(QLatin1Char('N'), nLevel, pNode, strValue));
}

void CRecordingVisitor::VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    m_asCalls.append(Call(QLatin1Char('H'), nLevel, pNode, strValue));
}

void CRecordingVisitor::VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes)
{
    // An empty list adds no line at all.
    if (nodes.isEmpty())
        return;
    QString str = QStringLiteral("U%1").arg(nLevel);
    for (CGedNode const* pNode : nodes)
        str += QLatin1Char(' ') + pNode->m_strTag;
    m_asCalls.append(str);
}

void CRecordingVisitor::EndVisit(int nLevel)
{
    m_asCalls.append(QStringLiteral("E%1").arg(nLevel));
}
