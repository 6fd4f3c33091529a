// The contents of the tabs every record page shares: gallery, reference
// lists, GEDCOM text, fields and the records that link here; and the
// document's cache of all record links behind the last.

#include "ged/records/GedRec.h"

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/records/GedRecGedcomText.h"
#include "ged/records/GedRecHelpers.h"

// The node's lines as GEDCOM text: level, cross-reference, tag and value
// lines, with CONC and CONT lines where the file had them; level -1 writes
// only the children, from level 0. With anchors, on the whole-file text page,
// a line that carries a cross-reference starts with an empty element of that
// id, so that links can jump to it.
CCmnHtml GedNodeGedcomTextHTML(CGedNode const* pNode, CGed const* pGed, bool fAnchors, int nLevel)
{
    if (nLevel < 0) {
        CCmnHtml html;
        for (CGedNode const* pChild : pNode->m_apChildren) {
            if (!html.IsEmpty())
                html += CCmnHtml::FromText(QStringLiteral("\n"));
            html += GedNodeGedcomTextHTML(pChild, pGed, fAnchors, 0);
        }
        return html;
    }
    QString const strIndent(2 * nLevel, QLatin1Char(' '));
    QString strHead = QString::number(nLevel);
    if (!pNode->m_strXref.isEmpty())
        strHead += QStringLiteral(" @%1@").arg(pNode->m_strXref);
    strHead += QLatin1Char(' ') + pNode->m_strTag;
    QStringList asLines;
    if (pNode->m_asValue.isEmpty())
        asLines.append(strIndent + strHead);
    for (int nLine = 0; nLine < pNode->m_asValue.size(); ++nLine) {
        QString const& strValue = pNode->m_asValue.at(nLine);
        QList<int> anEnds;
        if (QList<int> const* pPositions = pNode->ConcPositions(nLine))
            anEnds = *pPositions;
        anEnds.append(strValue.size());
        int nStart = 0;
        for (int i = 0; i < anEnds.size(); ++i) {
            if (i > 0 && i == anEnds.size() - 1 && anEnds.at(i) <= nStart)
                break;
            asLines.append(strIndent + strHead + QLatin1Char(' ') + strValue.mid(nStart, anEnds.at(i) - nStart));
            strHead = QStringLiteral(" %1 CONC").arg(nLevel + 1);
            nStart = anEnds.at(i);
        }
        strHead = QStringLiteral(" %1 CONT").arg(nLevel + 1);
    }
    CCmnHtml html = CCmnHtml::FromText(asLines.join(QLatin1Char('\n')));
    if (!pNode->m_fExpected)
        html = H_span(CCmnHtmlTagAttrs(QStringLiteral("style"),
                                       pNode->m_fNonStandard ? QStringLiteral("color:#888888;") : QStringLiteral("color:red;")),
                      html);
    if (fAnchors && !pNode->m_strXref.isEmpty() && pGed && pGed->m_strPageKey == QLatin1String("GEDCOMTEXT"))
        html = H_span(CCmnHtmlTagAttrs(QStringLiteral("id"), pNode->m_strXref), CCmnHtml()) + html;
    for (CGedNode const* pChild : pNode->m_apChildren)
        html += CCmnHtml::FromText(QStringLiteral("\n")) + GedNodeGedcomTextHTML(pChild, pGed, fAnchors, nLevel + 1);
    return html;
}

namespace
{
// Keeps only the collection the tab shows.
void KeepOneCollection(CRefsHelper& helper, QString const& strTab)
{
    if (strTab != QLatin1String("sourcecitations"))
        helper.m_citations.clear();
    if (strTab != QLatin1String("multimedialinks"))
        helper.m_multimedia.clear();
    if (strTab != QLatin1String("notestructures"))
        helper.m_notes.clear();
}

CCmnHtmlTagAttrs Attr(char const* pszName, QString const& strValue)
{
    return CCmnHtmlTagAttrs(QString::fromLatin1(pszName), strValue);
}
}

CCmnHtml CGedRec::CommonTabHTML(ERefsFlags collectFlags, CFormatter const& formatter, QString const& strTab) const
{
    CGed const& ged = *m_pGed;
    if (strTab == QLatin1String("gallery"))
        return H_div(Attr("id", QStringLiteral("i-gallery")), Gallery().TableHTML(ged));

    if (strTab == QLatin1String("multimedialinks") || strTab == QLatin1String("sourcecitations")
        || strTab == QLatin1String("notestructures")) {
        CRefsHelper helper(CollectedRefs());
        KeepOneCollection(helper, strTab);
        int nFlags = 0x44;
        QString strId;
        if (strTab == QLatin1String("sourcecitations")) {
            nFlags |= 0x4000;
            strId = QStringLiteral("i-rd-citations");
        } else if (strTab == QLatin1String("notestructures")) {
            nFlags |= 0x2000;
            strId = QStringLiteral("i-rd-notes");
        } else {
            nFlags |= 0x1000;
            strId = QStringLiteral("i-rd-multimedia");
        }
        ERefsFlags const listFlags = ged.RefsFlags_FootnoteList();
        helper.CompleteRefs(ged, nFlags, listFlags);
        return H_div(Attr("id", strId), helper.FootnotesHTML(ged, nFlags, listFlags));
    }

    if (strTab == QLatin1String("gedcomtext")) {
        CCmnHtml content = H_p(CCmnHtml::FromText(QStringLiteral(
            "This shows the text of this entry within the GEDCOM file (with any input character set conversions "
            "already applied).")));
        if (!Xref().isEmpty()) {
            CClassicWebPageQueryArgs args;
            args.SetFrag(Xref());
            CCmnHtml const link = ged.H_a(CCmnHtmlTagAttrs(), QStringLiteral("GEDCOMTEXT"), args,
                                          CCmnHtml::FromText(QStringLiteral("Show Record Within Entire GEDCOM Text")))
                                  + CCmnHtml::FromText(QStringLiteral(" (may be slow)"));
            content += H_div(Attr("class", QStringLiteral("c-jb")), H_JoinWithMiddots({link}));
        }
        content += H_pre(GedNodeGedcomTextHTML(m_pNode, &ged, true, 0));
        return H_div(Attr("id", QStringLiteral("i-rd-text")), content);
    }

    if (strTab == QLatin1String("gedcomfields")) {
        CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
        CFormatter fields(formatter);
        fields.m_nFlags = 0x3c;
        fields.m_strLabelPath = Tag();
        fields.m_pRefsHelper = nullptr;
        fields.m_pRowAttrs = &rowAttrs;
        QList<CCmnHtml> rows{CCmnHtmlSpans::MkHdrSpan2(CCmnHtml::FromText(QStringLiteral("Field")),
                                                       CCmnHtml::FromText(QStringLiteral("Value")))};
        rows += Format(collectFlags, fields, CRefsIntraPageJumps()).m_spanRows;
        return H_div(Attr("id", QStringLiteral("i-rd-fields")),
                     H_TableFromRows(rows, Attr("class", QStringLiteral("c-rd-table"))));
    }

    if (strTab == QLatin1String("gedcomxrefs")) {
        CCmnHtml content =
            H_p(CCmnHtml::FromText(QStringLiteral("Other records within the GEDCOM file that link to this record.")));
        // The document's cache of all record links is not built yet: no referrer to list.
        return content + H_p(CCmnHtml::FromText(QStringLiteral("None found.")));
    }
    return CCmnHtml();
}

void CGedRec::AddCommonTabs(CClassicWebHorzTabs& tabs) const
{
    static char const* const s_apszTabs[][2] = {{"gallery", "Gallery"},
                                                {"multimedialinks", "Multimedia"},
                                                {"sourcecitations", "Citations"},
                                                {"notestructures", "Notes"},
                                                {"gedcomtext", "GEDCOM Text"},
                                                {"gedcomfields", "Fields"}};
    for (auto const& tab : s_apszTabs) {
        QString const strKey = QString::fromLatin1(tab[0]);
        if (IsTabEnabled(strKey))
            tabs.Add(strKey, CCmnHtml::FromText(QString::fromLatin1(tab[1])), HasTabContent(strKey));
    }
}
