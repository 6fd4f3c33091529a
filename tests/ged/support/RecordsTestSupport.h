#pragma once

#include "ged/doc/GedNodeVisitor.h"

#include <QString>
#include <QStringList>
#include <memory>

class CGed;
class CGedNode;
class CGedRec;

// A document loaded from a file, or null with the test failed.
std::unique_ptr<CGed> RecordsLoadFile(QString const& strPath);

#ifdef KINLOOM_TEST_DATA_DIR
// A document loaded from a fixture of tests/data, or null with the test failed.
inline std::unique_ptr<CGed> RecordsLoadFixture(QString const& strName)
{
    return RecordsLoadFile(QStringLiteral(KINLOOM_TEST_DATA_DIR "/") + strName);
}
#endif

// The record with that cross-reference; "HEAD" gives the header.
CGedRec* RecordsFind(CGed const& ged, QString const& strXref);

// Writes what a record hands back as GEDCOM-like lines: level, cross-reference,
// tag and the value lines joined by "|"; unexpected lines with everything
// below them.
class CGedcomLinesVisitor : public CGedNodeVisitor
{
public:
    void VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue) override;
    void VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes) override;
    void EndVisit(int nLevel) override;

    QStringList m_asLines;
    int m_nEndVisits = 0;
};

// The lines a record hands back to a recording visitor.
QStringList RecordsEmit(CGedRec const* pRec);
