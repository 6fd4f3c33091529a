/*
 * Renders a GEDCOM node subtree as HTML text, with one GEDCOM line per output line.
 * GedNodeGedcomTextHTML picks where to start: either the node itself, or, at level -1, its
 * children one by one under a page-size cap. AppendNode then walks the subtree depth first. It
 * drops records whose text tab is off and colours nodes not marked expected. AppendNodeLines
 * writes each node's head and its value, split into CONC and CONT lines. All output is appended to
 * one QString passed down by reference.
 */
#include "ged/records/GedNodeGedcomText.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/records/GedRec.h"

namespace
{
// Tab name passed to HasTabContent; IsTabEnabled maps it to the GEDCOM text bit.
QString const s_strTextTab = QStringLiteral("gedcomtext");

// The node's own lines, each made of the escaped indent and head and the
// value piece as raw value HTML.
void AppendNodeLines(CGedNode const* pNode, CGed const& ged, CGedRawTextOptions const& options, int nLevel,
                     QString& strOut)
{
    // Two spaces per level, so a level 2 line is indented by four spaces.
    QString const strIndent(2 * nLevel, QLatin1Char(' '));
    QString strHead = QString::number(nLevel);
    if (!pNode->Xref().isEmpty()) {
        strHead += QLatin1String(" @");
        strHead += pNode->Xref();
        strHead += QLatin1Char('@');
    }
    strHead += QLatin1Char(' ');
    strHead += pNode->m_strTag;
    // The head is escaped here in one go, while the value pieces go through RawGedcomValueHTML,
    // which takes the raw-text options.
    strHead = CCmnHtml::FromText(strIndent + strHead).m_strHtml;
    // A node without value lines yields only its head, with no trailing blank.
    if (pNode->m_asValue.isEmpty()) {
        strOut += strHead;
        return;
    }
    // Continuation heads hold only digits and letters: nothing to escape.
    QString const strNextLevel = QString::number(nLevel + 1);
    QString const strConc = strIndent + QLatin1Char(' ') + strNextLevel + QLatin1String(" CONC");
    QString const strCont = strIndent + QLatin1Char(' ') + strNextLevel + QLatin1String(" CONT");
    QStringList const asLines = pNode->m_asValue.toList();
    for (int nLine = 0; nLine < asLines.size(); ++nLine) {
        QString const& strValue = asLines.at(nLine);
        // These are the positions where this value line was split with CONC; with none, the whole
        // line is one piece. Example: value abcdef with positions {3} at level 1 gives "  1 NOTE
        // abc" and then "   2 CONC def".
        QList<int> const* pPositions = pNode->ConcPositions(nLine);
        int const nPieces = pPositions ? pPositions->size() + 1 : 1;
        int nStart = 0;
        for (int i = 0; i < nPieces; ++i) {
            // qBound keeps each end between the previous end and the line length. Positions out of
            // order or past the end therefore give empty or shortened pieces, never a negative mid
            // length.
            int const nEnd = i < nPieces - 1 ? qBound(nStart, pPositions->at(i), strValue.size()) : strValue.size();
            // After the last split only when text remains.
            if (i > 0 && i == nPieces - 1 && nEnd <= nStart)
                break;
            // No newline goes before the very first piece, because AppendNode has already placed
            // the separator.
            if (nLine > 0 || i > 0)
                strOut += QLatin1Char('\n');
            strOut += strHead;
            // As the file has it: no blank after the tag when the piece is empty.
            if (nEnd > nStart) {
                strOut += QLatin1Char(' ');
                strOut += ged.RawGedcomValueHTML(options, strValue.mid(nStart, nEnd - nStart)).m_strHtml;
            }
            // Every later piece of this line is a CONC, and each following value line starts with
            // a CONT head.
            strHead = strConc;
            nStart = nEnd;
        }
        strHead = strCont;
    }
}

void AppendNode(CGedNode const* pNode, CGed const& ged, CGedRawTextOptions const& options, int nLevel,
                QString& strOut, int nResultStart)
{
    // Level -1 writes nothing for this node but still descends, writing its children at level 0.
    if (nLevel >= 0) {
        if (!pNode->Xref().isEmpty()) {
            CGedRec const* pRec = ged.FindRec(pNode->Xref(), EGedRecFlags());
            // A record whose GEDCOM text tab is off returns here, before the recursion, so its
            // whole subtree is left out. An xref for which no record is found is still written.
            if (pRec && !pRec->HasTabContent(s_strTextTab))
                return;
        }
        // Separates this node from what the result already holds, so nothing is written before the
        // first line.
        if (strOut.size() > nResultStart)
            strOut += QLatin1Char('\n');
        // The xref anchor is added only on the GEDCOMTEXT page and only when pointer linking is
        // on; it then precedes the node's first line.
        if (ged.m_strPageKey == QLatin1String("GEDCOMTEXT") && options.m_fLinkPointers
            && !pNode->Xref().isEmpty())
            strOut += CCmnHtml::AddID(pNode->Xref(), CCmnHtml()).m_strHtml;
        // Nodes not marked expected are built into a separate string so that all their lines sit
        // in one span: grey for non-standard nodes, red otherwise.
        if (pNode->m_fExpected) {
            AppendNodeLines(pNode, ged, options, nLevel, strOut);
        } else {
            QString strLines;
            AppendNodeLines(pNode, ged, options, nLevel, strLines);
            CCmnHtmlTagAttrs const attrs(QStringLiteral("style"), pNode->m_fNonStandard
                                                                      ? QStringLiteral("color:#888888;")
                                                                      : QStringLiteral("color:red;"));
            strOut += H_span(attrs, CCmnHtml::FromHtml(strLines)).m_strHtml;
        }
    }
    int const nChildLevel = nLevel < 0 ? 0 : nLevel + 1;
    for (CGedNode const* pChild : pNode->m_apChildren)
        AppendNode(pChild, ged, options, nChildLevel, strOut, nResultStart);
}
}

CCmnHtml GedNodeGedcomTextHTML(CGedNode const* pNode, CGed const* pGed, CGedRawTextOptions const* pOptions,
                               int nLevel, int* pnChildren, bool* pfPartShown)
{
    QString strOut;
    int nChildren = 0;
    bool fPartShown = false;
    if (pNode && pGed && pOptions)
    {
        // With level 0 or more, the whole subtree is written without any page cap, and nChildren
        // stays 0.
        if (nLevel >= 0)
            AppendNode(pNode, *pGed, *pOptions, nLevel, strOut, 0);
        else
            for (; nChildren < pNode->m_apChildren.size() && strOut.size() <= CGed::s_nMaxPageChars; ++nChildren)
            {
                int const nStart = strOut.size();
                AppendNode(pNode->m_apChildren.at(nChildren), *pGed, *pOptions, 0, strOut, 0);
                // A true result stops the loop without counting this child, so nChildren covers
                // only the children before it; fPartShown comes from this call.
                if (CGed::CutItemPastPageEnd(strOut, nStart, &fPartShown))
                    break;
            }
    }
    // The outputs are written even when an input pointer was null; they are then 0 and false, with
    // an empty result.
    if (pnChildren)
        *pnChildren = nChildren;
    if (pfPartShown)
        *pfPartShown = fPartShown;
    return CCmnHtml::FromHtml(strOut);
}
