// The overview tab of a family: key details, the spouses' narratives with
// the family summary beside their photos, and the children.

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Gallery.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedSubmRec.h"
#include "ged/recpages/GedOverviewRows.h"
#include "ged/recpages/GedOverviews.h"
#include "ged/recpages/GedRecPagesUtil.h"
#include "ged/structs/GedChangeDate.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"
#include "ged/structs/GedUserReferenceStructure.h"

#include <algorithm>

namespace
{
// A missing record shows the word Unknown instead of a link; otherwise the link text is the name
// with lifespan.
CCmnHtml NameLinkOrUnknown(CGedRec const* pRec)
{
    if (!pRec)
        return CCmnHtml::FromText("Unknown");
    return pRec->LinkHTML(GEDRECTEXT_NAMEWITHLIFESPAN, 1, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(),
                          CCmnHtmlTagAttrs());
}

template <class TList>
void AddLinkRows(CGedOverviewRows& rows, TList const& records, char const* pszLabel)
{
    QString const strLabel = QString::fromLatin1(pszLabel);
    // Adds one row per record, labelled by CmnNumberedName from the label, the count and the
    // index; an empty list adds no rows.
    for (int i = 0; i < records.size(); ++i)
        rows.AddRow(CmnNumberedName(strLabel, records.size(), i), NameLinkOrUnknown(records.at(i)));
}
}

// Husband and wife rows are always added, with Unknown when absent; children and submitters add
// one row each.
CCmnHtml CGedFamRec::KeyDetailsHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    rows.AddRow(QStringLiteral("Husband"), NameLinkOrUnknown(Husband()));
    rows.AddRow(QStringLiteral("Wife"), NameLinkOrUnknown(Wife()));
    AddLinkRows(rows, Children(), "Child");
    rows.AddText(QStringLiteral("Number of Children"), m_pNCHI);
    AddLinkRows(rows, Submitters(), "Submitter");
    // User references are formatted as rows through the rows' own formatter, in sorted order.
    rows.AddRows(rows.Formatter().Format_HSpans3(SortedUserReferences(), QStringLiteral("User Reference")));
    rows.AddText(QStringLiteral("Automated Record ID"), m_pRIN);
    if (m_pCHAN)
        rows.AddBlock(QStringLiteral("Change Date"), m_pCHAN->m_value, QStringLiteral("Change Date"));
    rows.AddText(QStringLiteral("Restriction Notice"), m_pRESN);
    rows.AddEmbeddedRecordRefs(refsFlags, m_aMultimediaLinks, m_aNotes, m_aCitations);
    return rows.KeyDetailsHTML();
}

CCmnHtml CGedFamRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CMiscStyles const& styles = m_pGed->m_miscStyles;
    ERefsFlags summaryFlags;
    ERefsFlags tableFlags;
    ERefsFlags reduced;
    // The caller's flags are split between the family summary and the key details table according
    // to which of the two the styles turn on.
    GedSplitOverviewRefsFlags(collectFlags, formatter.m_refsFlags, styles.m_bDetailsTabIncludesNarrative,
                              summaryFlags, styles.m_bDetailsTabIncludesTable, tableFlags, reduced);
    CCmnHtml html;
    if (styles.m_bDetailsTabIncludesTable)
        html += KeyDetailsHTML(tableFlags, formatter);
    // With only photos turned on, the narrative stays empty and the photos are shown with it.
    if (styles.m_bDetailsTabIncludesPhoto || styles.m_bDetailsTabIncludesNarrative)
    {
        CGedIndiRec const* pHusband = Husband();
        CGedIndiRec const* pWife = Wife();
        CCmnHtml narrative;
        if (styles.m_bDetailsTabIncludesNarrative)
        {
            // One work data object is shared by the husband's, the wife's and the summary's
            // narratives.
            CGedIndiNarrativeWorkData workData;
            ENarrativeFlags const spouseOptions(NARRATIVEOPTIONS_FAMILYSPOUSE);
            QList<CCmnHtml> entries;
            if (pHusband)
                entries += pHusband->NarrativeHTML(&workData, spouseOptions, formatter.m_refsFlags, formatter);
            if (pWife)
                entries += pWife->NarrativeHTML(&workData, spouseOptions, formatter.m_refsFlags, formatter);
            // A family without partners has no one to tell the summary about.
            if (pHusband || pWife)
                entries += NarrativeSummaryHTML(&workData, ENarrativeFlags(NARRATIVEOPTIONS_FAMILYSUMMARY),
                                                summaryFlags, formatter, pHusband ? pHusband : pWife,
                                                pHusband ? pWife : nullptr, CCmnHtml(), CCmnHtml());
            // The summary above tells of the husband with the wife as partner, or of the wife
            // alone with no partner, whose sentence then names the partner as unknown.
            narrative = GedNarrativeParagraphsHTML(entries);
        }
        if (styles.m_bDetailsTabIncludesPhoto)
        {
            QString const& strWidth = styles.m_strDetailsTabPhotoWidth;
            // Photos are given husband first, then wife, with an empty entry for a missing spouse.
            html += GedNarrativeWithPhotosHTML(narrative, {pHusband ? pHusband->PhotoImgHTML(strWidth) : CCmnHtml(),
                                                           pWife ? pWife->PhotoImgHTML(strWidth) : CCmnHtml()});
        }
        else
            html += narrative;
    }
    if (styles.m_bDetailsTabIncludesChildNarrative)
        html += GedChildrenBlockHTML(this, Children(), formatter);
    // When every part is turned off or produced nothing, a notice takes the place of the tab.
    return html.IsEmpty() ? GedOverviewOffNoticeHTML() : html;
}

QList<CGedSubmRec const*> const& CGedFamRec::Submitters() const
{
    // The flag is raised and the list rebuilt only on the first call; later calls return the
    // cached list.
    if (!Caches().m_fSubmittersCached)
    {
        Caches().m_fSubmittersCached = true;
        Caches().m_aSubmitters.clear();
        for (TGedValueNodePair<CGedPtr> const& pair : m_aSUBM)
        {
            // Empty xrefs and xrefs that resolve to no submitter record are dropped, so the list
            // can be shorter than m_aSUBM.
            if (pair.m_value.m_strXref.isEmpty())
                continue;
            if (CGedRec const* pRec = m_pGed->FindRec(pair.m_value.m_strXref, GEDREC_SUBM))
                Caches().m_aSubmitters.append(static_cast<CGedSubmRec const*>(pRec));
        }
        // The stable sort keeps file order among submitters whose names compare equal.
        std::stable_sort(Caches().m_aSubmitters.begin(), Caches().m_aSubmitters.end(), GedSubmNameLessThan);
    }
    return Caches().m_aSubmitters;
}

QList<CGedUserReferenceStructure const*> const& CGedFamRec::SortedUserReferences() const
{
    if (!Caches().m_fSortedUserReferencesCached)
    {
        Caches().m_fSortedUserReferencesCached = true;
        // This follows the same caching pattern as Submitters, over pointers into
        // m_aUserReferences.
        Caches().m_aSortedUserReferences = GedStructurePointers(m_aUserReferences);
        std::stable_sort(Caches().m_aSortedUserReferences.begin(), Caches().m_aSortedUserReferences.end(), GedUserReferenceLessThan);
    }
    return Caches().m_aSortedUserReferences;
}
