/*
 * Builds a new tree from the lines that records hand to a visitor, for one record or for the whole
 * document, and appends the trailer in the latter case. CopyLine and CopyTree duplicate a line, or
 * a line and everything below it. CTreeBuilder hangs each copy under the last open line one level
 * up. The caller owns the tree returned.
 */
#include "ged/export/GedWrittenNodes.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedNodeVisitor.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedRec.h"

#include <QVector>

namespace {

CGedNode* CopyLine(CGedNode const* pNode, QString const& strOverride)
{
    CGedNode* pCopy = pNode->Xref().isEmpty() ? new CGedNode(pNode->m_strTag)
                                              : CGedNode::NewWithXref(pNode->m_strTag, pNode->Xref());
    if (!strOverride.isEmpty()) {
        pCopy->AppendValue(strOverride, false);
    } else {
        // Each stored value line is rebuilt from its pieces: the CONC positions cut it, and every
        // piece after the first is appended with the flag set, so the break points carry over to
        // the copy.
        for (int nLine = 0; nLine < pNode->m_asValue.size(); ++nLine) {
            QString const strLine = pNode->m_asValue.at(nLine);
            QList<int> const* pPositions = pNode->ConcPositions(nLine);
            int nStart = 0;
            int const nBreaks = pPositions ? pPositions->size() : 0;
            for (int i = 0; i <= nBreaks; ++i) {
                // Positions are clamped into the line and never fall before the previous cut. With
                // "abcdef" and positions 2 and 4 the pieces are "ab", "cd" and "ef", while a
                // single position of 9 gives "abcdef" and then an empty piece.
                int const nEnd = i == nBreaks ? strLine.size() : qBound(nStart, pPositions->at(i), strLine.size());
                pCopy->AppendValue(strLine.mid(nStart, nEnd - nStart), i > 0);
                nStart = nEnd;
            }
        }
    }
    pCopy->m_fExpected = pNode->m_fExpected;
    pCopy->m_fNonStandard = pNode->m_fNonStandard;
    return pCopy;
}

CGedNode* CopyTree(CGedNode const* pNode, QString const& strOverride)
{
    CGedNode* pCopy = CopyLine(pNode, strOverride);
    for (CGedNode const* pChild : pNode->m_apChildren)
        pCopy->m_apChildren.append(CopyTree(pChild, QString()));
    return pCopy;
}

// Builds the tree from the lines handed to it, each under the last line of
// the level above.
class CTreeBuilder : public CGedNodeVisitor
{
public:
    explicit CTreeBuilder(CGedNode* pRoot) { m_apOpen.append(pRoot); }

    void VisitNode(int nLevel, CGedNode const* pNode, QString const& strOverride) override
    {
        Attach(nLevel, CopyLine(pNode, strOverride));
    }
    void VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strOverride) override
    {
        Attach(nLevel, CopyTree(pNode, strOverride));
    }
    void VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes) override
    {
        for (CGedNode const* pNode : nodes)
            Attach(nLevel, CopyTree(pNode, QString()));
    }
    void EndVisit(int) override {}

private:
    // Entry 0 is the root, above level 0; entry n + 1 the last line of level n.
    void Attach(int nLevel, CGedNode* pNode)
    {
        // A level deeper than the open lines allow is clamped to the deepest one. Levels 0, 1, 2,
        // 1 give open lists [root, A], [root, A, B], [root, A, B, C], and then, after cutting back
        // to [root, A], [root, A, D], so D becomes A's second child.
        int const nParent = qBound(0, nLevel, m_apOpen.size() - 1);
        m_apOpen.at(nParent)->m_apChildren.append(pNode);
        m_apOpen.resize(nParent + 1);
        m_apOpen.append(pNode);
    }

    QVector<CGedNode*> m_apOpen;
};

} // namespace

CGedNode* GedNewWrittenNodeTree(CGed const& ged, CGedRec const* pRec)
{
    CGedNode* pRoot = new CGedNode;
    CTreeBuilder builder(pRoot);
    if (pRec) {
        pRec->VisitNodeHierarchy(&builder);
        // A record that handed over nothing returns the empty root; otherwise only the first
        // top-level line is kept and any others are deleted.
        if (pRoot->m_apChildren.isEmpty())
            return pRoot;
        // The record's line comes out of the root, which goes.
        CGedNode* pRecord = pRoot->m_apChildren.first();
        for (int i = 1; i < pRoot->m_apChildren.size(); ++i)
            delete pRoot->m_apChildren.at(i);
        pRoot->m_apChildren.clear();
        delete pRoot;
        return pRecord;
    }
    ged.VisitAllRecords(&builder, true);
    // The trailer is built here rather than copied, so its expected flag is set by hand.
    CGedNode* pTrailer = new CGedNode(g_strTRLR);
    pTrailer->m_fExpected = true;
    pRoot->m_apChildren.append(pTrailer);
    return pRoot;
}
