// The document's operations over the whole file: every record's references,
// the pages of all citations, multimedia and notes with the gallery, the
// lists of individuals per record filter, and the values of the GEDCOM text
// views.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/structs/GedPtr.h"

#include <algorithm>

namespace
{
int const s_nAllCitationsFlags = 0x4044;
int const s_nAllMultimediaFlags = 0x1044;
int const s_nAllNotesFlags = 0x2044;
int const s_nFilterConditions = 9;
}

void CGed::CollectAllRefs(CRefsHelper* pHelper, CRefsCollectParams const& params) const
{
    if (m_pHeadRec)
    {
        QString const strText = m_pHeadRec->DisplayText(1);
        CRefContext context;
        context.Add(strText, strText,
                    H_a(QStringLiteral("GEDCOMHEADER"), CClassicWebPageQueryArgs(),
                        CCmnHtml::FromText(m_pHeadRec->DisplayText(0))));
        m_pHeadRec->CollectRefs(context, pHelper, params);
    }
    // Load order first, so that records that compare equal keep it.
    QList<CGedRec*> apRecs = m_apRecs;
    std::stable_sort(apRecs.begin(), apRecs.end(), GedRecPtrLessThan);
    for (CGedRec const* pRec : qAsConst(apRecs))
    {
        QString const strText = pRec->DisplayText(1);
        CRefContext context;
        context.Add(strText, strText,
                    pRec->LinkHTML(0, 0x40, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs()));
        pRec->CollectRefs(context, pHelper, params);
    }
}

TRefsCollection<CGedPtr> const* CGed::AllRecordLinks() const
{
    if (!m_pAllRecPtrs)
    {
        CRefsHelper helper;
        helper.m_fEnabled = false;
        helper.m_fCollectRecordLinks = true;
        CollectAllRefs(&helper, CRefsCollectParams());
        m_pAllRecPtrs = new TRefsCollection<CGedPtr>(helper.m_recordLinks);
    }
    return m_pAllRecPtrs;
}

void CGed::BuildAllRefsPage(int nFlags, char const* pszId, QString& strHTML, int& nCount) const
{
    CRefsHelper helper;
    CollectAllRefs(&helper, CRefsCollectParams());
    if (!(nFlags & 0x4000))
        helper.m_citations.clear();
    if (!(nFlags & 0x1000))
        helper.m_multimedia.clear();
    if (!(nFlags & 0x2000))
        helper.m_notes.clear();
    ERefsFlags const refsFlags = RefsFlags_FootnoteList();
    helper.CompleteRefs(*this, nFlags, refsFlags);
    if (nFlags & 0x1000)
    {
        m_pGallery->clear();
        helper.m_multimedia.AddItemsToGallery(*this, m_pGallery);
        m_pGallery->CompleteItems();
    }
    strHTML = H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId)),
                    helper.FootnotesHTML(*this, nFlags, refsFlags))
                  .m_strHtml;
    // Completion may bring back the dropped kinds; only the kept one counts.
    if (nFlags & 0x4000)
        nCount = helper.m_citations.TargetCount();
    else if (nFlags & 0x1000)
        nCount = helper.m_multimedia.TargetCount();
    else
        nCount = helper.m_notes.TargetCount();
}

void CGed::EnsureAllCitationsPage() const
{
    if (m_fAllCitationsBuilt)
        return;
    m_fAllCitationsBuilt = true;
    BuildAllRefsPage(s_nAllCitationsFlags, "i-allcitations", m_strAllCitationsHTML, m_nAllCitations);
}

void CGed::EnsureAllMultimediaPage() const
{
    // The flag goes first: thumbnails on the page ask for the gallery again.
    if (m_fAllMultimediaBuilt)
        return;
    m_fAllMultimediaBuilt = true;
    BuildAllRefsPage(s_nAllMultimediaFlags, "i-allmultimedia", m_strAllMultimediaHTML, m_nAllMultimedia);
}

void CGed::EnsureAllNotesPage() const
{
    if (m_fAllNotesBuilt)
        return;
    m_fAllNotesBuilt = true;
    BuildAllRefsPage(s_nAllNotesFlags, "i-allnotes", m_strAllNotesHTML, m_nAllNotes);
}

QString CGed::AllCitationsHTML() const
{
    EnsureAllCitationsPage();
    return m_strAllCitationsHTML;
}

int CGed::AllCitationsCount() const
{
    EnsureAllCitationsPage();
    return m_nAllCitations;
}

QString CGed::AllMultimediaHTML() const
{
    EnsureAllMultimediaPage();
    return m_strAllMultimediaHTML;
}

int CGed::AllMultimediaCount() const
{
    EnsureAllMultimediaPage();
    return m_nAllMultimedia;
}

QString CGed::AllNotesHTML() const
{
    EnsureAllNotesPage();
    return m_strAllNotesHTML;
}

int CGed::AllNotesCount() const
{
    EnsureAllNotesPage();
    return m_nAllNotes;
}

CGallery* CGed::Gallery() const
{
    EnsureAllMultimediaPage();
    return m_pGallery;
}

QList<CGedIndiRec*> const* CGed::FilteredIndiRecs(ERecordFilterCondition eCondition) const
{
    if (!m_apFilteredIndis[0])
    {
        for (int i = 0; i < s_nFilterConditions; ++i)
            m_apFilteredIndis[i] = new QList<CGedIndiRec*>;
        for (CGedRec* pRec : m_apRecs)
        {
            if (!(pRec->Flags() & GEDREC_INDI))
                continue;
            for (int i = 0; i < s_nFilterConditions; ++i)
                if (pRec->SatisfiesFilterCondition(ERecordFilterCondition(i)))
                    m_apFilteredIndis[i]->append(static_cast<CGedIndiRec*>(pRec));
        }
    }
    if (eCondition < 0 || eCondition >= s_nFilterConditions)
        return nullptr;
    return m_apFilteredIndis[eCondition];
}

void CGed::ResetWholeFileCaches() const
{
    delete m_pAllRecPtrs;
    m_pAllRecPtrs = nullptr;
    m_strAllCitationsHTML.clear();
    m_strAllMultimediaHTML.clear();
    m_strAllNotesHTML.clear();
    m_nAllCitations = m_nAllMultimedia = m_nAllNotes = 0;
    m_fAllCitationsBuilt = m_fAllMultimediaBuilt = m_fAllNotesBuilt = false;
    if (m_pGallery)
        m_pGallery->clear();
    for (QList<CGedIndiRec*>*& pList : m_apFilteredIndis)
    {
        delete pList;
        pList = nullptr;
    }
}

CCmnHtml CGed::RawGedcomValueHTML(CGedRawTextOptions const& options, QString const& strValue) const
{
    CCmnHtml const escaped = CCmnHtml::FromText(strValue);
    if (!options.m_fLinkPointers && !options.m_fAppendRecordLinks)
        return escaped;
    CGedPtr ptr;
    ptr.SetFrom(strValue, EGedRecFlags());
    CGedRec const* pRec = ptr.Resolve(*this);
    if (!pRec)
        return escaped;

    CCmnHtml result = escaped;
    if (options.m_fLinkPointers && pRec->HasTabContent(QStringLiteral("gedcomtext")))
    {
        CCmnHtml const value = CCmnHtml::AddClass(QStringLiteral("c-raw-l"), escaped);
        if (m_strPageKey == QLatin1String("GEDCOMTEXT"))
        {
            CClassicWebPageQueryArgs args;
            args.SetFrag(ptr.m_strXref);
            result = H_a(QStringLiteral("GEDCOMTEXT"), args, value);
        }
        else
        {
            result = ptr.RecLinkHTML(*this, 2, 1, value, CCmnHtml(),
                                     CClassicWebPageQueryArgs(QStringLiteral("tab"), QStringLiteral("gedcomtext")));
        }
    }
    if (options.m_fAppendRecordLinks)
    {
        CCmnHtml const link = CCmnHtml::AddClass(
            QStringLiteral("c-raw-n"),
            H_Surround("(", pRec->LinkHTML(options.m_nLinkTextType, 1, CCmnHtml(), CCmnHtml(),
                                          CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs()),
                       ")"));
        if (!link.IsEmpty())
        {
            if (!result.IsEmpty())
                result += CCmnHtml::FromText(" ");
            result += link;
        }
    }
    return result.IsEmpty() ? escaped : result;
}
