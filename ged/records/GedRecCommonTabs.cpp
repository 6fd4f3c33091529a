// The contents of the tabs every record page shares: gallery, reference
// lists, GEDCOM text, fields and the records that link here.

#include "ged/records/GedRec.h"

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/export/GedWrittenNodes.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsCollection.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedNodeGedcomText.h"
#include "ged/records/GedRecHelpers.h"

#include <memory>

namespace
{
// Keeps only the collection the tab shows.
void KeepOneCollection(CRefsHelper& helper, QString const& strTab)
{
    // Each tab shows a single reference list, so the copy loses the two collections the tab does
    // not show, and the footnote list made from it holds only the tab's own references.
    if (strTab != QLatin1String("sourcecitations"))
        helper.m_citations.clear();
    if (strTab != QLatin1String("multimedialinks"))
        helper.m_multimedia.clear();
    if (strTab != QLatin1String("notestructures"))
        helper.m_notes.clear();
}

// Builds one tag attribute from a Latin-1 name and a value.
CCmnHtmlTagAttrs Attr(char const* pszName, QString const& strValue)
{
    return CCmnHtmlTagAttrs(QString::fromLatin1(pszName), strValue);
}
}

// Picks the tab's content by its key; a key none of the branches knows gives empty HTML. The
// "gedcomxrefs" branch is reached by key even though AddCommonTabs does not add that tab.
CCmnHtml CGedRec::CommonTabHTML(ERefsFlags collectFlags, CFormatter const& formatter, QString const& strTab) const
{
    CGed const& ged = *m_pGed;
    if (strTab == QLatin1String("gallery"))
        return H_div(Attr("id", QStringLiteral("i-gallery")), Gallery().TableHTML(ged));

    if (strTab == QLatin1String("multimedialinks") || strTab == QLatin1String("sourcecitations")
        || strTab == QLatin1String("notestructures")) {
        // Works on a copy, so clearing collections and completing references leave the record's
        // cached references as they were.
        CRefsHelper helper(CollectedRefs());
        KeepOneCollection(helper, strTab);
        // The three lists share these base bits and each adds one bit of its own; the id of the
        // enclosing div is chosen alongside that bit.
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
        // References are completed with the same flags and list flags before the footnotes are
        // written from them.
        helper.CompleteRefs(ged, nFlags, listFlags);
        return H_div(Attr("id", strId), helper.FootnotesHTML(ged, nFlags, listFlags));
    }

    if (strTab == QLatin1String("gedcomtext")) {
        CCmnHtml content = H_p(CCmnHtml::FromText(QStringLiteral(
            "This shows the text of this entry within the GEDCOM file (with any input character set conversions "
            "already applied).")));
        // The link needs a cross-reference, because it becomes the fragment of the full-text page;
        // a record without one shows only its own text.
        if (!Xref().isEmpty()) {
            CClassicWebPageQueryArgs args;
            args.SetFrag(Xref());
            CCmnHtml const link = ged.H_a(CCmnHtmlTagAttrs(), QStringLiteral("GEDCOMTEXT"), args,
                                          CCmnHtml::FromText(QStringLiteral("Show Record Within Entire GEDCOM Text")))
                                  + CCmnHtml::FromText(QStringLiteral(" (may be slow)"));
            content += H_div(Attr("class", QStringLiteral("c-jb")), H_JoinWithMiddots({link}));
        }
        CGedRawTextOptions const options(true, true, 0);
        // The written tree is built fresh for each call and owned by the unique_ptr, which deletes
        // it once its text has been made.
        if (ged.m_fExporting) {
            // An exported site shows only what the export keeps.
            std::unique_ptr<CGedNode> const pWritten(GedNewWrittenNodeTree(ged, this));
            content += H_pre(GedNodeGedcomTextHTML(pWritten.get(), &ged, &options, 0));
        } else {
            // Outside an export the node as loaded is shown, without any export pruning.
            content += H_pre(GedNodeGedcomTextHTML(m_pNode, &ged, &options, 0));
        }
        return H_div(Attr("id", QStringLiteral("i-rd-text")), content);
    }

    if (strTab == QLatin1String("gedcomfields")) {
        CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
        // A copy of the formatter, so the field settings, the label path and the row attributes do
        // not reach the caller's formatter; no references helper is attached to it.
        CFormatter fields(formatter);
        fields.m_nFlags = 0x3c;
        fields.m_strLabelPath = Tag();
        fields.m_pRefsHelper = nullptr;
        fields.m_pRowAttrs = &rowAttrs;
        // The header row comes first; Format then adds one row per field, with no intra-page
        // jumps.
        QList<CCmnHtml> rows{CCmnHtmlSpans::MkHdrSpan2(CCmnHtml::FromText(QStringLiteral("Field")),
                                                       CCmnHtml::FromText(QStringLiteral("Value")))};
        rows += Format(collectFlags, fields, CRefsIntraPageJumps()).m_spanRows;
        return H_div(Attr("id", QStringLiteral("i-rd-fields")),
                     H_TableFromRows(rows, Attr("class", QStringLiteral("c-rd-table"))));
    }

    if (strTab == QLatin1String("gedcomxrefs")) {
        CCmnHtml content =
            H_p(CCmnHtml::FromText(QStringLiteral("Other records within the GEDCOM file that link to this record.")));
        // With no cross-reference pLinks stays null and nTarget becomes -1, so the test below
        // returns before pLinks is ever dereferenced.
        TRefsCollection<CGedPtr> const* pLinks = Xref().isEmpty() ? nullptr : ged.AllRecordLinks();
        int const nTarget = pLinks ? pLinks->m_index.value(Xref(), -1) : -1;
        // Also guards an index that the link table holds but that lies past its target list.
        if (nTarget < 0 || nTarget >= pLinks->m_targets.size())
            return content + H_p(CCmnHtml::FromText(QStringLiteral("None found.")));
        CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
        QList<CCmnHtml> rows;
        int nNumber = 0;
        // Referrers are numbered from 1 in the order BuildReferrerList gives: the first row reads
        // "1.", the second "2.".
        for (CRefContextElt const& referrer : pLinks->BuildReferrerList(pLinks->m_targets.at(nTarget), false)) {
            CCmnHtmlTagAttrs const& attrs = rowAttrs.Next();
            rows.append(H_td(attrs, CCmnHtml::FromText(QString::number(++nNumber) + QLatin1Char('.')))
                        + H_td(attrs, referrer.LabelWithCountHTML()));
        }
        return content + H_div(Attr("id", QStringLiteral("i-rd-xrefs")),
                               H_TableFromRows(rows, Attr("class", QStringLiteral("c-rd-table"))));
    }
    return CCmnHtml();
}

void CGedRec::AddCommonTabs(CClassicWebHorzTabs& tabs) const
{
    // The order of this table is the order in which the tabs are added.
    static char const* const s_apszTabs[][2] = {{"gallery", "Gallery"},
                                                {"multimedialinks", "Multimedia"},
                                                {"sourcecitations", "Citations"},
                                                {"notestructures", "Notes"},
                                                {"gedcomtext", "GEDCOM Text"},
                                                {"gedcomfields", "Fields"}};
    for (auto const& tab : s_apszTabs) {
        QString const strKey = QString::fromLatin1(tab[0]);
        // A tab is added only when it is enabled; whether it has content is passed along with it,
        // so an enabled tab is still listed when it is empty.
        if (IsTabEnabled(strKey))
            tabs.Add(strKey, CCmnHtml::FromText(QString::fromLatin1(tab[1])), HasTabContent(strKey));
    }
}
