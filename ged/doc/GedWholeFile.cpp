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
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedSourceCitation.h"

#include <algorithm>
#include <vector>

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
// A folded name key with its first 16 characters packed into two integers,
// most significant first, when they are all Latin-1: keys that differ there
// are ordered by two integer comparisons, in the order of the strings.
struct SNameKey
{
    QString const* pstr = nullptr; // null: no such partner
    quint64 nHigh = 0;
    quint64 nLow = 0;
    bool fPacked = false;

    void Set(QString const& str)
    {
        pstr = &str;
        nHigh = nLow = 0;
        fPacked = true;
        int const n = str.size();
        QChar const* pc = str.constData();
        for (int i = 0; i < 16; ++i)
        {
            ushort const c = i < n ? pc[i].unicode() : 0;
            if (c > 0xff)
            {
                fPacked = false;
                return;
            }
            if (i < 8)
                nHigh = (nHigh << 8) | c;
            else
                nLow = (nLow << 8) | c;
        }
    }
};

bool NameKeyLessThan(SNameKey const& a, SNameKey const& b)
{
    if (a.fPacked && b.fPacked)
    {
        if (a.nHigh != b.nHigh)
            return a.nHigh < b.nHigh;
        if (a.nLow != b.nLow)
            return a.nLow < b.nLow;
    }
    return *a.pstr < *b.pstr;
}

// What GedRecPtrLessThan reads of a record, read once before the sort.
struct SRecOrderKey
{
    CGedRec const* pRec;
    int nTag;      // equal tags, equal numbers
    int nKindRank; // the kind key's place among the kind keys, case-insensitively
    int nKind;     // 0 individual, 1 family, 2 any other kind
    quint64 nLoadSequence;
    // The individual's folded sort key; a family's husband's and wife's.
    SNameKey key;
    SNameKey wifeKey;
};

// CGedRec::IsLessThan over the keys: the base order is the load order, an
// individual's its folded name, a family's its partners' names.
bool RecOrderKeyIsLessThan(SRecOrderKey const& a, SRecOrderKey const& b)
{
    if (a.nKind == 2 || a.nKind != b.nKind)
        return a.nLoadSequence < b.nLoadSequence;
    if (a.nKind == 0)
        return NameKeyLessThan(a.key, b.key);
    SNameKey const& husband = a.key;
    SNameKey const& wife = a.wifeKey;
    SNameKey const& otherHusband = b.key;
    SNameKey const& otherWife = b.wifeKey;
    if (husband.pstr && otherHusband.pstr)
        return NameKeyLessThan(husband, otherHusband);
    if (wife.pstr && otherWife.pstr)
        return NameKeyLessThan(wife, otherWife);
    if (husband.pstr && otherWife.pstr)
        return NameKeyLessThan(husband, otherWife);
    if (wife.pstr && otherHusband.pstr)
        return NameKeyLessThan(wife, otherHusband);
    return false;
}

// GedRecPtrLessThan over the keys.
bool RecOrderKeyLessThan(SRecOrderKey const& a, SRecOrderKey const& b)
{
    if (a.nTag == b.nTag)
        return RecOrderKeyIsLessThan(a, b);
    return a.nKindRank < b.nKindRank;
}

}

// The keys are read once per record rather than once per comparison, and
// the order is kept until the caches are reset.
QVector<CGedRec const*> CGed::RecordsInAllRefsOrder() const
{
    QList<CGedRec*> const& apRecs = m_apRecs;
    if (m_apRecsInAllRefsOrder.size() == apRecs.size())
        return m_apRecsInAllRefsOrder;
    std::vector<SRecOrderKey> keys;
    keys.reserve(size_t(apRecs.size()));
    // Tags and kind keys are few: each is numbered once.
    QHash<QString, int> tagNumbers;
    QStringList asKindKeys;
    QVector<int> anKindKeyOfTag;
    for (CGedRec const* pRec : apRecs)
    {
        SRecOrderKey key;
        key.pRec = pRec;
        key.nLoadSequence = pRec->LoadSequence();
        if (pRec->Flags() & GEDREC_INDI)
        {
            key.nKind = 0;
            key.key.Set(static_cast<CGedIndiRec const*>(pRec)->FoldedSortKey());
        }
        else if (pRec->Flags() & GEDREC_FAM)
        {
            key.nKind = 1;
            CGedFamRec const* pFam = static_cast<CGedFamRec const*>(pRec);
            if (CGedIndiRec const* pHusband = pFam->Husband())
                key.key.Set(pHusband->FoldedSortKey());
            if (CGedIndiRec const* pWife = pFam->Wife())
                key.wifeKey.Set(pWife->FoldedSortKey());
        }
        else
            key.nKind = 2;
        QString const strTag = pRec->Tag();
        auto it = tagNumbers.constFind(strTag);
        if (it == tagNumbers.constEnd())
            it = tagNumbers.insert(strTag, tagNumbers.size());
        key.nTag = it.value();
        // A tag's kind key is that of its first record, as every record of
        // one tag is of one kind.
        if (key.nTag == anKindKeyOfTag.size())
        {
            anKindKeyOfTag.append(asKindKeys.size());
            asKindKeys.append(key.nKind == 0   ? QStringLiteral("0")
                              : key.nKind == 1 ? QStringLiteral("1")
                                               : QLatin1Char('2') + strTag);
        }
        key.nKindRank = anKindKeyOfTag.at(key.nTag);
        keys.push_back(key);
    }
    // Kind keys ranked case-insensitively; keys equal that way share a rank.
    QVector<int> anOrder(asKindKeys.size());
    for (int i = 0; i < anOrder.size(); ++i)
        anOrder[i] = i;
    auto const kindKeyLess = [&asKindKeys](int a, int b) {
        return asKindKeys.at(a).compare(asKindKeys.at(b), Qt::CaseInsensitive) < 0;
    };
    std::sort(anOrder.begin(), anOrder.end(), kindKeyLess);
    QVector<int> anRank(asKindKeys.size());
    for (int i = 0, nRank = 0; i < anOrder.size(); ++i)
    {
        if (i > 0 && kindKeyLess(anOrder.at(i - 1), anOrder.at(i)))
            ++nRank;
        anRank[anOrder.at(i)] = nRank;
    }
    for (SRecOrderKey& key : keys)
        key.nKindRank = anRank.at(key.nKindRank);
    std::stable_sort(keys.begin(), keys.end(), RecOrderKeyLessThan);
    QVector<CGedRec const*> apSorted(int(keys.size()));
    for (int i = 0; i < apSorted.size(); ++i)
        apSorted[i] = keys[size_t(i)].pRec;
    m_apRecsInAllRefsOrder = apSorted;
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

void CGed::EnsureAllRefsCounted() const
{
    if (m_fAllRefsCounted)
        return;
    m_fAllRefsCounted = true;
    // Each page starts from its own kind, in the order of the pages: the
    // first of equal items is the one completion follows. Contexts, links
    // and footnote HTML are not needed for a count.
    CRefsHelper citations;
    CRefsHelper multimedia;
    CRefsHelper notes;
    CRefContext const none;
    auto const addItems = [&](CRefsHelper const& counted) {
        counted.m_citations.ForEachItem(
            [&](CGedSourceCitation const* pItem) { citations.m_citations.AddRefFrom(none, pItem); });
        counted.m_multimedia.ForEachItem(
            [&](CGedMultimediaLink const* pItem) { multimedia.m_multimedia.AddRefFrom(none, pItem); });
        counted.m_notes.ForEachItem([&](CGedNoteStructure const* pItem) { notes.m_notes.AddRefFrom(none, pItem); });
    };
    // Individuals keep their counted references for the filter lists; the
    // other records are counted in passing.
    CRefsHelper passing;
    passing.CountOnly();
    auto const add = [&](CGedRec const* pRec) {
        if (pRec->Flags() & GEDREC_INDI)
        {
            addItems(pRec->CountedRefs());
            return;
        }
        pRec->CollectRefs(none, &passing, CRefsCollectParams());
        addItems(passing);
        passing.m_citations.clear();
        passing.m_multimedia.clear();
        passing.m_notes.clear();
    };
    if (m_pHeadRec)
        add(m_pHeadRec);
    for (CGedRec const* pRec : RecordsInAllRefsOrder())
        add(pRec);

    ERefsFlags const refsFlags = RefsFlags_FootnoteList();
    m_fCountingAllRefs = true;
    citations.CompleteRefsForCount(*this, s_nAllCitationsFlags, refsFlags);
    m_nCountedCitations = KeptTargetCount(citations, s_nAllCitationsFlags);
    multimedia.CompleteRefsForCount(*this, s_nAllMultimediaFlags, refsFlags);
    m_nCountedMultimedia = KeptTargetCount(multimedia, s_nAllMultimediaFlags);
    notes.CompleteRefsForCount(*this, s_nAllNotesFlags, refsFlags);
    m_nCountedNotes = KeptTargetCount(notes, s_nAllNotesFlags);
    m_fCountingAllRefs = false;
    CGallery pictures;
    multimedia.m_multimedia.AddItemsToGallery(*this, &pictures);
    m_nCountedPictures = pictures.size();
}

int CGed::AllCitationsTargetCount() const
{
    if (m_fAllCitationsBuilt || m_fExporting)
        return AllCitationsCount();
    EnsureAllRefsCounted();
    return m_nCountedCitations;
}

int CGed::AllMultimediaTargetCount() const
{
    if (m_fAllMultimediaBuilt || m_fExporting)
        return AllMultimediaCount();
    EnsureAllRefsCounted();
    return m_nCountedMultimedia;
}

int CGed::AllNotesTargetCount() const
{
    if (m_fAllNotesBuilt || m_fExporting)
        return AllNotesCount();
    EnsureAllRefsCounted();
    return m_nCountedNotes;
}

int CGed::GalleryPictureCount() const
{
    if (m_fAllMultimediaBuilt || m_fExporting)
        return Gallery()->size();
    EnsureAllRefsCounted();
    return m_nCountedPictures;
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
    m_fAllRefsCounted = false;
    m_apRecsInAllRefsOrder.clear();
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
