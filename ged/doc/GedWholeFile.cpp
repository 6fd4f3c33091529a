// Operations over the whole file: the references of every record, the
// cached pages of all citations, multimedia links and notes with the
// whole-file gallery, and the lists of individuals per record filter.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/RefsCollectParams.h"

#include <algorithm>

void CGed::CollectAllRefs(CRefsHelper* pHelper, CRefsCollectParams const& params) const
{
    if (m_pHeadRec)
    {
        QString const strText = m_pHeadRec->DisplayText(GEDRECTEXT_INDEXNAMEWITHLIFESPAN);
        CRefContext context;
        context.Add(strText, strText,
                    H_a(QStringLiteral("GEDCOMHEADER"), CClassicWebPageQueryArgs(),
                        CCmnHtml::FromText(m_pHeadRec->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN))));
        m_pHeadRec->CollectRefs(context, pHelper, params);
    }
    // Individuals by name, families by spouses, then the other kinds by tag;
    // stable, so that records that compare equal keep their load order.
    QList<CGedRec*> recs = m_apRecs;
    std::stable_sort(recs.begin(), recs.end(), GedRecPtrLessThan);
    for (CGedRec const* pRec : qAsConst(recs))
    {
        QString const strText = pRec->DisplayText(GEDRECTEXT_INDEXNAMEWITHLIFESPAN);
        CRefContext context;
        context.Add(strText, strText,
                    pRec->LinkHTML(GEDRECTEXT_NAMEWITHLIFESPAN, GEDRECLINK_FAMILYDETAILS, CCmnHtml(), CCmnHtml(),
                                   CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs()));
        pRec->CollectRefs(context, pHelper, params);
    }
}

void CGed::BuildAllRefsPage(int nKind)
{
    static struct
    {
        int nFlags;
        char const* pszId;
    } const s_aPages[] = {{0x4044, "i-allcitations"}, {0x1044, "i-allmultimedia"}, {0x2044, "i-allnotes"}};

    CRefsHelper helper;
    CollectAllRefs(&helper, CRefsCollectParams());
    if (nKind != 0)
        helper.m_citations.clear();
    if (nKind != 1)
        helper.m_multimedia.clear();
    if (nKind != 2)
        helper.m_notes.clear();
    int const nFlags = s_aPages[nKind].nFlags;
    ERefsFlags const refsFlags = RefsFlags_FootnoteList();
    helper.CompleteRefs(*this, nFlags, refsFlags);
    if (nKind == 1)
    {
        m_pGallery.reset(new CGallery);
        helper.m_multimedia.AddItemsToGallery(*this, m_pGallery.get());
        m_pGallery->CompleteItems();
    }
    SAllRefsPage& page = m_aAllRefsPages[nKind];
    page.m_strHTML = H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QLatin1String(s_aPages[nKind].pszId)),
                           helper.FootnotesHTML(*this, nFlags, refsFlags))
                         .m_strHtml;
    page.m_nCount = nKind == 0   ? helper.m_citations.TargetCount()
                    : nKind == 1 ? helper.m_multimedia.TargetCount()
                                 : helper.m_notes.TargetCount();
}

void CGed::EnsureAllRefsPage(int nKind)
{
    SAllRefsPage& page = m_aAllRefsPages[nKind];
    // Marked first, so that a page built from inside its own building
    // returns at once.
    if (page.m_fBuilt)
        return;
    page.m_fBuilt = true;
    BuildAllRefsPage(nKind);
}

void CGed::EnsureAllCitationsPage()
{
    EnsureAllRefsPage(0);
}

void CGed::EnsureAllMultimediaPage()
{
    EnsureAllRefsPage(1);
}

void CGed::EnsureAllNotesPage()
{
    EnsureAllRefsPage(2);
}

QString CGed::AllCitationsHTML()
{
    EnsureAllCitationsPage();
    return m_aAllRefsPages[0].m_strHTML;
}

int CGed::AllCitationsCount()
{
    EnsureAllCitationsPage();
    return m_aAllRefsPages[0].m_nCount;
}

QString CGed::AllMultimediaHTML()
{
    EnsureAllMultimediaPage();
    return m_aAllRefsPages[1].m_strHTML;
}

int CGed::AllMultimediaCount()
{
    EnsureAllMultimediaPage();
    return m_aAllRefsPages[1].m_nCount;
}

QString CGed::AllNotesHTML()
{
    EnsureAllNotesPage();
    return m_aAllRefsPages[2].m_strHTML;
}

int CGed::AllNotesCount()
{
    EnsureAllNotesPage();
    return m_aAllRefsPages[2].m_nCount;
}

CGallery* CGed::Gallery()
{
    EnsureAllMultimediaPage();
    if (!m_pGallery)
        m_pGallery.reset(new CGallery);
    return m_pGallery.get();
}

QList<CGedIndiRec const*> const* CGed::FilteredIndiRecs(ERecordFilterCondition eCondition) const
{
    int const nCondition = int(eCondition);
    if (nCondition < 0 || nCondition >= s_nFilterConditions)
        return nullptr;
    if (!m_fFilteredIndisBuilt)
    {
        m_fFilteredIndisBuilt = true;
        // Load order, so that the lists read the same on every run.
        for (CGedRec* pRec : m_apRecs)
        {
            if (!(pRec->Flags() & GEDREC_INDI))
                continue;
            for (int c = 0; c < s_nFilterConditions; ++c)
                if (pRec->SatisfiesFilterCondition(ERecordFilterCondition(c)))
                    m_alFilteredIndis[c].append(static_cast<CGedIndiRec const*>(pRec));
        }
    }
    return &m_alFilteredIndis[nCondition];
}

void CGed::ResetWholeFileCaches()
{
    for (SAllRefsPage& page : m_aAllRefsPages)
    {
        page.m_fBuilt = false;
        page.m_strHTML.clear();
    }
    m_pGallery.reset(new CGallery);
    m_fFilteredIndisBuilt = false;
    for (QList<CGedIndiRec const*>& list : m_alFilteredIndis)
        list.clear();
}
