/*
 * Loads documents for record tests and turns what a record hands to a visitor into GEDCOM-like
 * text. RecordsEmit passes a fresh CGedcomLinesVisitor to the record's VisitNodeHierarchy and
 * returns its lines. The visitor writes a line for each node it is given, expands a hierarchy or a
 * list of unexpected nodes into every line below them, and counts end calls instead of writing
 * them.
 */
#include "ged/support/RecordsTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedRec.h"

#include <QtTest>

std::unique_ptr<CGed> RecordsLoadFile(QString const& strPath)
{
    std::unique_ptr<CGed> pGed(new CGed());
    QString const strError = pGed->Load(strPath, 0, nullptr);
    if (!strError.isEmpty()) {
        // Marks the running test failed with the loader's message; the caller must check for null
        // and return.
        QTest::qFail(qPrintable(strError), __FILE__, __LINE__);
        return nullptr;
    }
    return pGed;
}

CGedRec* RecordsFind(CGed const& ged, QString const& strXref)
{
    // The header is not looked up by cross-reference, so "HEAD" is answered from the document's
    // header record.
    if (strXref == QLatin1String("HEAD"))
        return ged.m_pHeadRec;
    return ged.FindRec(strXref, EGedRecFlags());
}

void CGedcomLinesVisitor::VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    QString strLine = QString::number(nLevel);
    if (!pNode->Xref().isEmpty())
        strLine += QStringLiteral(" @%1@").arg(pNode->Xref());
    strLine += QLatin1Char(' ') + pNode->m_strTag;
    // A non-empty value stands in for the node's own lines: "x" on a node with the lines "a" and
    // "b" writes "x", not "a|b".
    QString const strText = strValue.isEmpty() ? pNode->m_asValue.join(QLatin1Char('|')) : strValue;
    if (!strText.isEmpty())
        strLine += QLatin1Char(' ') + strText;
    m_asLines.append(strLine);
}

void CGedcomLinesVisitor::VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    VisitNode(nLevel, pNode, strValue);
    // The children are written one level deeper with their own values, and the recursion reaches
    // every line below.
    for (CGedNode const* pChild : pNode->m_apChildren)
        VisitNodeHierarchy(nLevel + 1, pChild, QString());
}

void CGedcomLinesVisitor::VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes)
{
    for (CGedNode const* pNode : nodes)
        VisitNodeHierarchy(nLevel, pNode, QString());
}

void CGedcomLinesVisitor::EndVisit(int)
{
    ++m_nEndVisits;
}

QStringList RecordsEmit(CGedRec const* pRec)
{
    CGedcomLinesVisitor visitor;
    pRec->VisitNodeHierarchy(&visitor);
    return visitor.m_asLines;
}
