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
#include "ged/records/GedFamRec.h"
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
char const* const s_pszAllCitationsId = "i-allcitations";
char const* const s_pszAllMultimediaId = "i-allmultimedia";
char const* const s_pszAllNotesId = "i-allnotes";
int const s_nFilterConditions = 9;
}

namespace
{
// What GedRecPtrLessThan reads of a record, read once before the sort.
struct SRecOrderKey
{
    CGedRec const* pRec;
    QString strTag;
    QString strKindKey;
    int nKind; // 0 individual, 1 family, 2 any other kind
    quint64 nLoadSequence;
    // The individual's folded sort key; a family's husband's and wife's.
    QString const* pstrKey;
    QString const* pstrWifeKey;
};

// CGedRec::IsLessThan over the keys: the base order is the load order, an
// individual's its folded name, a family's its partners' names.
bool RecOrderKeyIsLessThan(SRecOrderKey const& a, SRecOrderKey const& b)
{
    if (a.nKind == 2 || a.nKind != b.nKind)
        return a.nLoadSequence < b.nLoadSequence;
    if (a.nKind == 0)
        return *a.pstrKey < *b.pstrKey;
    QString const* pHusband = a.pstrKey;
    QString const* pWife = a.pstrWifeKey;
    QString const* pOtherHusband = b.pstrKey;
    QString const* pOtherWife = b.pstrWifeKey;
    if (pHusband && pOtherHusband)
        return *pHusband < *pOtherHusband;
    if (pWife && pOtherWife)
        return *pWife < *pOtherWife;
    if (pHusband && pOtherWife)
        return *pHusband < *pOtherWife;
    if (pWife && pOtherHusband)
        return *pWife < *pOtherHusband;
    return false;
}

// GedRecPtrLessThan over the keys.
bool RecOrderKeyLessThan(SRecOrderKey const& a, SRecOrderKey const& b)
{
    if (a.strTag == b.strTag)
        return RecOrderKeyIsLessThan(a, b);
    return a.strKindKey.compare(b.strKindKey, Qt::CaseInsensitive) < 0;
}

}

// The keys are read once per record rather than once per comparison.
QVector<CGedRec const*> CGed::RecordsInAllRefsOrder() const
{
    QList<CGedRec*> const& apRecs = m_apRecs;
    QVector<SRecOrderKey> keys;
    keys.reserve(apRecs.size());
    QString const strIndi = QStringLiteral("0");
    QString const strFam = QStringLiteral("1");
    for (CGedRec const* pRec : apRecs)
    {
        SRecOrderKey key;
        key.pRec = pRec;
        key.strTag = pRec->Tag();
        key.nLoadSequence = pRec->LoadSequence();
        key.pstrKey = nullptr;
        key.pstrWifeKey = nullptr;
        if (pRec->Flags() & GEDREC_INDI)
        {
            key.nKind = 0;
            key.strKindKey = strIndi;
            key.pstrKey = &static_cast<CGedIndiRec const*>(pRec)->FoldedSortKey();
        }
        else if (pRec->Flags() & GEDREC_FAM)
        {
            key.nKind = 1;
            key.strKindKey = strFam;
            CGedFamRec const* pFam = static_cast<CGedFamRec const*>(pRec);
            if (CGedIndiRec const* pHusband = pFam->Husband())
                key.pstrKey = &pHusband->FoldedSortKey();
            if (CGedIndiRec const* pWife = pFam->Wife())
                key.pstrWifeKey = &pWife->FoldedSortKey();
        }
        else
        {
            key.nKind = 2;
            key.strKindKey = QLatin1Char('2') + key.strTag;
        }
        keys.append(key);
    }
    std::stable_sort(keys.begin(), keys.end(), RecOrderKeyLessThan);
    QVector<CGedRec const*> apSorted;
    apSorted.reserve(keys.size());
    for (SRecOrderKey const& key : qAsConst(keys))
        apSorted.append(key.pRec);
    return apSorted;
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
    // In the viewer a record's link is made when a page shows it: most are
    // never shown. A web export numbers its files in the order links are
    // made, and page anchors depend on the page being made, so there the
    // links are made at once.
    bool const fDefer = !m_fExporting && !m_fPageAnchors;
    for (CGedRec const* pRec : RecordsInAllRefsOrder())
    {
        QString const strText = pRec->DisplayText(1);
        CRefContext context;
        auto link = [pRec]() {
            return pRec->LinkHTML(0, 0x40, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs());
        };
        if (fDefer)
            context.AddDeferred(strText, strText, link);
        else
            context.Add(strText, strText, link());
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

namespace
{
// Moves one kind from the shared collection, which keeps it no longer.
template <typename T>
void TakeKind(TRefsCollection<T>& to, TRefsCollection<T>& from)
{
    std::swap(to, from);
    from.clear();
}

int KeptTargetCount(CRefsHelper const& helper, int nFlags)
{
    // Completion may bring back the dropped kinds; only the kept one counts.
    if (nFlags & 0x4000)
        return helper.m_citations.TargetCount();
    if (nFlags & 0x1000)
        return helper.m_multimedia.TargetCount();
    return helper.m_notes.TargetCount();
}
}

CRefsHelper* CGed::CollectAllRefsOfKind(int nFlags) const
{
    CRefsHelper* pHelper = new CRefsHelper;
    if (!m_fShareAllRefs)
    {
        CollectAllRefs(pHelper, CRefsCollectParams());
        if (!(nFlags & 0x4000))
            pHelper->m_citations.clear();
        if (!(nFlags & 0x1000))
            pHelper->m_multimedia.clear();
        if (!(nFlags & 0x2000))
            pHelper->m_notes.clear();
        return pHelper;
    }
    // Each page takes its kind once: it is built once until the caches are
    // reset.
    if (!m_pSharedAllRefs)
    {
        m_pSharedAllRefs = new CRefsHelper;
        CollectAllRefs(m_pSharedAllRefs, CRefsCollectParams());
    }
    if (nFlags & 0x4000)
        TakeKind(pHelper->m_citations, m_pSharedAllRefs->m_citations);
    if (nFlags & 0x1000)
        TakeKind(pHelper->m_multimedia, m_pSharedAllRefs->m_multimedia);
    if (nFlags & 0x2000)
        TakeKind(pHelper->m_notes, m_pSharedAllRefs->m_notes);
    return pHelper;
}

void CGed::BuildAllRefsPage(int nFlags, char const* pszId, QString& strHTML, int& nCount,
                            CRefsHelper*& pPending) const
{
    CRefsHelper* pHelper = CollectAllRefsOfKind(nFlags);
    pHelper->CompleteRefs(*this, nFlags, RefsFlags_FootnoteList());
    if (nFlags & 0x1000)
    {
        m_pGallery->clear();
        pHelper->m_multimedia.AddItemsToGallery(*this, m_pGallery);
        m_pGallery->CompleteItems();
    }
    delete pPending;
    pPending = pHelper;
    nCount = KeptTargetCount(*pHelper, nFlags);
    // A web export numbers the pages it links to in the order they are met,
    // so its pages are written where they always were.
    if (m_fExporting)
        WriteAllRefsPageHTML(nFlags, pszId, strHTML, nCount, pPending);
}

void CGed::WriteAllRefsPageHTML(int nFlags, char const* pszId, QString& strHTML, int& nCount,
                                CRefsHelper*& pPending) const
{
    if (!pPending)
        return;
    strHTML = H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId)),
                    pPending->FootnotesHTML(*this, nFlags, RefsFlags_FootnoteList()))
                  .m_strHtml;
    nCount = KeptTargetCount(*pPending, nFlags);
    delete pPending;
    pPending = nullptr;
}

void CGed::EnsureAllCitationsPage() const
{
    if (m_fAllCitationsBuilt)
        return;
    m_fAllCitationsBuilt = true;
    BuildAllRefsPage(s_nAllCitationsFlags, s_pszAllCitationsId, m_strAllCitationsHTML, m_nAllCitations,
                     m_pAllCitationsRefs);
}

void CGed::EnsureAllMultimediaPage() const
{
    // The flag goes first: thumbnails on the page ask for the gallery again.
    if (m_fAllMultimediaBuilt)
        return;
    m_fAllMultimediaBuilt = true;
    BuildAllRefsPage(s_nAllMultimediaFlags, s_pszAllMultimediaId, m_strAllMultimediaHTML, m_nAllMultimedia,
                     m_pAllMultimediaRefs);
}

void CGed::EnsureAllNotesPage() const
{
    if (m_fAllNotesBuilt)
        return;
    m_fAllNotesBuilt = true;
    BuildAllRefsPage(s_nAllNotesFlags, s_pszAllNotesId, m_strAllNotesHTML, m_nAllNotes, m_pAllNotesRefs);
}

QString CGed::AllCitationsHTML() const
{
    EnsureAllCitationsPage();
    WriteAllRefsPageHTML(s_nAllCitationsFlags, s_pszAllCitationsId, m_strAllCitationsHTML, m_nAllCitations,
                         m_pAllCitationsRefs);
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
    WriteAllRefsPageHTML(s_nAllMultimediaFlags, s_pszAllMultimediaId, m_strAllMultimediaHTML, m_nAllMultimedia,
                         m_pAllMultimediaRefs);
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
    WriteAllRefsPageHTML(s_nAllNotesFlags, s_pszAllNotesId, m_strAllNotesHTML, m_nAllNotes, m_pAllNotesRefs);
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
    for (CRefsHelper** ppRefs : {&m_pAllCitationsRefs, &m_pAllMultimediaRefs, &m_pAllNotesRefs, &m_pSharedAllRefs})
    {
        delete *ppRefs;
        *ppRefs = nullptr;
    }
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
