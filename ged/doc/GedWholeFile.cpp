// The document's operations over the whole file: every record's references,
// the pages of all citations, multimedia and notes with the gallery, the
// lists of individuals per record filter, and the values of the GEDCOM text
// views.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/GedParallel.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/structs/GedChildToFamilyLink.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedSourceCitation.h"
#include "ged/structs/GedSpouseToFamilyLink.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <utility>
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
// What GedRecPtrLessThan reads of a record, read once before the sort. A
// name stands as its place among the distinct folded sort keys of the
// individuals, -1 for no such partner: the names then compare as integers,
// in the order of the strings.
struct SRecOrderKey
{
    CGedRec const* pRec = nullptr;
    int nTag = 0;      // equal tags, equal numbers
    int nKindRank = 0; // the kind key's place among the kind keys, case-insensitively
    int nKind = 2;     // 0 individual, 1 family, 2 any other kind
    quint64 nLoadSequence = 0;
    // The individual's folded sort key; a family's husband's and wife's.
    int nName = -1;
    int nWifeName = -1;
};

// CGedRec::IsLessThan over the keys: the base order is the load order, an
// individual's its folded name, a family's its partners' names.
bool RecOrderKeyIsLessThan(SRecOrderKey const& a, SRecOrderKey const& b)
{
    if (a.nKind == 2 || a.nKind != b.nKind)
        return a.nLoadSequence < b.nLoadSequence;
    if (a.nKind == 0)
        return a.nName < b.nName;
    int const nHusband = a.nName;
    int const nWife = a.nWifeName;
    int const nOtherHusband = b.nName;
    int const nOtherWife = b.nWifeName;
    if (nHusband >= 0 && nOtherHusband >= 0)
        return nHusband < nOtherHusband;
    if (nWife >= 0 && nOtherWife >= 0)
        return nWife < nOtherWife;
    if (nHusband >= 0 && nOtherWife >= 0)
        return nHusband < nOtherWife;
    if (nWife >= 0 && nOtherHusband >= 0)
        return nWife < nOtherHusband;
    return false;
}

// GedRecPtrLessThan over the keys.
bool RecOrderKeyLessThan(SRecOrderKey const& a, SRecOrderKey const& b)
{
    if (a.nTag == b.nTag)
        return RecOrderKeyIsLessThan(a, b);
    return a.nKindRank < b.nKindRank;
}

// A folded name key with its first 16 characters packed into two integers,
// most significant first, when they are all Latin-1: keys that differ there
// are ordered by two integer comparisons, in the order of the strings.
struct SNameKey
{
    QString const* pstr = nullptr;
    quint64 nHigh = 0;
    quint64 nLow = 0;
    bool fPacked = false;

    SNameKey() = default;
    explicit SNameKey(QString const& str) : pstr(&str), fPacked(true)
    {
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

// The place of each individual's folded sort key among the distinct ones,
// by the address of the key the individual keeps, in the order of the
// addresses. Each individual makes its own key on one of several threads;
// the keys are sorted in runs side by side, and the runs merged in pairs.
class CFoldedNameRanks
{
public:
    explicit CFoldedNameRanks(QList<CGedRec*> const& apRecs)
    {
        int const nRecs = apRecs.size();
        std::vector<SNameKey> all(static_cast<size_t>(nRecs));
        GedRunSlices(nRecs, g_nGedRecordsPerSlice, [&apRecs, &all](int nFirst, int nEnd) {
            for (int i = nFirst; i < nEnd; ++i)
                if (apRecs.at(i)->Flags() & GEDREC_INDI)
                    all[size_t(i)] = SNameKey(static_cast<CGedIndiRec const*>(apRecs.at(i))->FoldedSortKey());
        });
        std::vector<SNameKey> names;
        names.reserve(all.size());
        for (SNameKey const& name : all)
            if (name.pstr)
                names.push_back(name);
        all.clear();
        int const nNames = int(names.size());
        int const nRun = std::max(g_nGedRecordsPerSlice, (nNames + 7) / 8);
        GedRunSlices(nNames, nRun, [&names](int nFirst, int nEnd) {
            std::sort(names.begin() + nFirst, names.begin() + nEnd, NameKeyLessThan);
        });
        for (int nWidth = nRun; nWidth < nNames; nWidth *= 2)
        {
            int const nPairs = (nNames + 2 * nWidth - 1) / (2 * nWidth);
            GedRunSlices(nPairs, 1, [&names, nWidth, nNames](int nPair, int) {
                int const nFirst = nPair * 2 * nWidth;
                if (nFirst + nWidth < nNames)
                    std::inplace_merge(names.begin() + nFirst, names.begin() + nFirst + nWidth,
                                       names.begin() + std::min(nFirst + 2 * nWidth, nNames), NameKeyLessThan);
            });
        }
        m_ranks.reserve(names.size());
        int nRank = -1;
        for (size_t i = 0; i < names.size(); ++i)
        {
            if (i == 0 || NameKeyLessThan(names[i - 1], names[i]))
                ++nRank;
            m_ranks.emplace_back(names[i].pstr, nRank);
        }
        std::sort(m_ranks.begin(), m_ranks.end());
    }

    int Rank(CGedIndiRec const* pIndi) const
    {
        QString const* pstr = &pIndi->FoldedSortKey();
        auto it = std::lower_bound(m_ranks.begin(), m_ranks.end(), std::make_pair(pstr, INT_MIN));
        return it != m_ranks.end() && it->first == pstr ? it->second : -1;
    }

private:
    std::vector<std::pair<QString const*, int>> m_ranks;
};

}

// The keys are read once per record rather than once per comparison, on
// several threads, and the order is kept until the caches are reset.
QVector<CGedRec const*> CGed::RecordsInAllRefsOrder() const
{
    QList<CGedRec*> const& apRecs = m_apRecs;
    if (m_apRecsInAllRefsOrder.size() == apRecs.size())
        return m_apRecsInAllRefsOrder;
    int const nRecs = apRecs.size();
    // Individuals make their own sort keys first; a family then reads those
    // of its partners, made already.
    CFoldedNameRanks const nameRanks(apRecs);
    std::vector<SRecOrderKey> keys(static_cast<size_t>(nRecs));
    GedRunSlices(nRecs, g_nGedRecordsPerSlice, [&apRecs, &keys, &nameRanks](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i)
        {
            CGedRec const* pRec = apRecs.at(i);
            SRecOrderKey& key = keys[size_t(i)];
            key.pRec = pRec;
            key.nLoadSequence = pRec->LoadSequence();
            if (pRec->Flags() & GEDREC_INDI)
            {
                key.nKind = 0;
                key.nName = nameRanks.Rank(static_cast<CGedIndiRec const*>(pRec));
            }
            else if (pRec->Flags() & GEDREC_FAM)
            {
                key.nKind = 1;
                CGedFamRec const* pFam = static_cast<CGedFamRec const*>(pRec);
                if (CGedIndiRec const* pHusband = pFam->Husband())
                    key.nName = nameRanks.Rank(pHusband);
                if (CGedIndiRec const* pWife = pFam->Wife())
                    key.nWifeName = nameRanks.Rank(pWife);
            }
            else
                key.nKind = 2;
        }
    });
    // Tags and kind keys are few: each is numbered once.
    QHash<QString, int> tagNumbers;
    QStringList asKindKeys;
    for (SRecOrderKey& key : keys)
    {
        QString const strTag = key.pRec->Tag();
        auto it = tagNumbers.constFind(strTag);
        if (it == tagNumbers.constEnd())
        {
            // A tag's kind key is that of its first record, as every record
            // of one tag is of one kind; tag number and kind key index agree.
            it = tagNumbers.insert(strTag, tagNumbers.size());
            asKindKeys.append(key.nKind == 0   ? QStringLiteral("0")
                              : key.nKind == 1 ? QStringLiteral("1")
                                               : QLatin1Char('2') + strTag);
        }
        key.nTag = it.value();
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
        key.nKindRank = anRank.at(key.nTag);
    std::stable_sort(keys.begin(), keys.end(), RecOrderKeyLessThan);
    QVector<CGedRec const*> apSorted(nRecs);
    for (int i = 0; i < nRecs; ++i)
        apSorted[i] = keys[size_t(i)].pRec;
    m_apRecsInAllRefsOrder = apSorted;
    return apSorted;
}

namespace
{
// The link of a record in the context of its references.
CCmnHtml RecordContextLink(CGedRec const* pRec)
{
    return pRec->LinkHTML(0, 0x40, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs());
}

// References of the kinds a collector keeps.
int KeptRefCount(CRefsHelper const& helper)
{
    return helper.m_citations.RefCount() + helper.m_multimedia.RefCount() + helper.m_notes.RefCount();
}

// The text of a record in the contexts of its references. An individual
// makes only its own names, also those its links show; a family reads the
// names of its partners, which must be made already: links are then made on
// several threads.
QString RecordText(CGedRec const* pRec)
{
    if (pRec->Flags() & GEDREC_INDI)
        pRec->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN);
    return pRec->DisplayText(GEDRECTEXT_INDEXNAMEWITHLIFESPAN);
}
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
    QVector<CGedRec const*> const apRecs = RecordsInAllRefsOrder();
    // In the viewer a record's link is made when a page shows it: most are
    // never shown. A web export numbers its files in the order links are
    // made, and page anchors depend on the page being made, so there the
    // links are made at once, in record order, on this thread.
    if (m_fExporting || m_fPageAnchors)
    {
        for (CGedRec const* pRec : apRecs)
        {
            QString const strText = pRec->DisplayText(1);
            CRefContext context;
            context.Add(strText, strText, RecordContextLink(pRec));
            pRec->CollectRefs(context, pHelper, params);
        }
        return;
    }
    // Runs of records are walked on several threads, each into a collector
    // of its own, and added in record order as they are done. Individuals
    // come first in this order: they are walked before the others, which
    // read their names.
    int const nRecs = apRecs.size();
    int nIndividuals = 0;
    while (nIndividuals < nRecs && (apRecs.at(nIndividuals)->Flags() & GEDREC_INDI))
        ++nIndividuals;
    for (int i = nIndividuals; i < nRecs; ++i)
        if (apRecs.at(i)->Flags() & GEDREC_INDI)
        {
            nIndividuals = 0;
            GedRunSlices(nRecs, g_nGedRecordsPerSlice, [&apRecs](int nFirst, int nEnd) {
                for (int j = nFirst; j < nEnd; ++j)
                    if (apRecs.at(j)->Flags() & GEDREC_INDI)
                        RecordText(apRecs.at(j));
            });
            break;
        }
    int const nSlice = g_nGedRecordsPerSlice;
    for (int nPart = 0; nPart < 2; ++nPart)
    {
        int const nBegin = nPart == 0 ? 0 : nIndividuals;
        int const nEnd = nPart == 0 ? nIndividuals : nRecs;
        std::vector<CRefsHelper> runs(size_t((nEnd - nBegin + nSlice - 1) / nSlice));
        GedRunSlicesJoined(
            nEnd - nBegin, nSlice,
            [&](int nFirst, int nLast) {
                CRefsHelper& run = runs[size_t(nFirst / nSlice)];
                run = pHelper->EmptyAlike();
                for (int i = nBegin + nFirst; i < nBegin + nLast; ++i)
                {
                    CGedRec const* pRec = apRecs.at(i);
                    QString const strText = RecordText(pRec);
                    CRefContext context;
                    context.AddDeferred(strText, strText, [pRec]() { return RecordContextLink(pRec); });
                    int const nKept = KeptRefCount(run);
                    pRec->CollectRefs(context, &run, params);
                    // The page shows every reference it keeps with the
                    // link of its record: made now, while the record is
                    // at hand, not later in the order of the footnotes.
                    if (KeptRefCount(run) != nKept)
                        context.MakeDeferredHtml();
                }
            },
            [&](int nRun) {
                CRefsHelper& run = runs[size_t(nRun)];
                pHelper->m_citations.TakeRefsFrom(run.m_citations);
                pHelper->m_multimedia.TakeRefsFrom(run.m_multimedia);
                pHelper->m_notes.TakeRefsFrom(run.m_notes);
                pHelper->m_recordLinks.TakeRefsFrom(run.m_recordLinks);
            });
        // The runs are let go of side by side.
        GedRunSlices(int(runs.size()), 1, [&runs](int nRun, int) { runs[size_t(nRun)] = CRefsHelper(); });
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
        // The other kinds are not kept: they are left empty.
        pHelper->m_citations.m_fIgnored = !(nFlags & 0x4000);
        pHelper->m_multimedia.m_fIgnored = !(nFlags & 0x1000);
        pHelper->m_notes.m_fIgnored = !(nFlags & 0x2000);
        CollectAllRefs(pHelper, CRefsCollectParams());
        pHelper->m_citations.m_fIgnored = pHelper->m_multimedia.m_fIgnored = pHelper->m_notes.m_fIgnored = false;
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

void CGed::BuildAllRefsPage(int nFlags, char const* pszId, SListHTML& html, int& nCount,
                            CRefsHelper*& pPending) const
{
    CRefsHelper* pHelper = CollectAllRefsOfKind(nFlags);
    pHelper->CompleteRefs(*this, nFlags, RefsFlags_FootnoteList());
    if (nFlags & 0x1000)
        pHelper->BuildGallery(*this, m_pGallery);
    delete pPending;
    pPending = pHelper;
    nCount = KeptTargetCount(*pHelper, nFlags);
    // A web export numbers the pages it links to in the order they are met,
    // so its pages are written where they always were.
    if (m_fExporting)
        WriteAllRefsPageHTML(nFlags, pszId, html, nCount, pPending);
}

namespace
{
// Room for the page frame and the document around a page's content.
int const s_nPageRoom = 1 << 16;
}

void CGed::WriteAllRefsPageHTML(int nFlags, char const* pszId, SListHTML& html, int& nCount,
                                CRefsHelper*& pPending, QString const& strLead) const
{
    if (!pPending)
        return;
    // Written once, in place: the list runs to many megabytes.
    QString& strHTML = html.strHtml;
    strHTML = strLead;
    strHTML += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId)), QStringLiteral("div"))
                   .m_strHtml;
    pPending->AppendFootnotesHTML(strHTML, *this, nFlags, RefsFlags_FootnoteList(), s_nPageRoom, s_nMaxPageChars);
    strHTML += QLatin1String("</div> ");
    html.nStart = -1;
    html.nLength = strHTML.size() - strLead.size();
    nCount = KeptTargetCount(*pPending, nFlags);
    // Letting go of a million references takes longer than writing
    // the page: it is done while the page is shown.
    m_backgroundDeleter.Delete(pPending);
    pPending = nullptr;
}

void CGed::EnsureAllCitationsPage() const
{
    if (m_fAllCitationsBuilt)
        return;
    m_fAllCitationsBuilt = true;
    BuildAllRefsPage(s_nAllCitationsFlags, s_pszAllCitationsId, m_allCitationsHTML, m_nAllCitations,
                     m_pAllCitationsRefs);
}

void CGed::EnsureAllMultimediaPage() const
{
    // The flag goes first: thumbnails on the page ask for the gallery again.
    if (m_fAllMultimediaBuilt)
        return;
    m_fAllMultimediaBuilt = true;
    BuildAllRefsPage(s_nAllMultimediaFlags, s_pszAllMultimediaId, m_allMultimediaHTML, m_nAllMultimedia,
                     m_pAllMultimediaRefs);
}

void CGed::EnsureAllNotesPage() const
{
    if (m_fAllNotesBuilt)
        return;
    m_fAllNotesBuilt = true;
    BuildAllRefsPage(s_nAllNotesFlags, s_pszAllNotesId, m_allNotesHTML, m_nAllNotes, m_pAllNotesRefs);
}

CCmnHtml CGed::ListPageHTML(QString const& strHeading, int nFlags, char const* pszId, SListHTML& html, int& nCount,
                             CRefsHelper*& pPending)
{
    CCmnHtml const heading = CCmnHtml::FromText(strHeading);
    if (m_fPageMayTakeList && pPending)
    {
        // Shown the first time: the document and the frame are written
        // first, then the list after them, so that no megabytes are moved
        // to make room in front. The heading is the page's title.
        QString const strStart = DocumentStartHTML(strHeading).m_strHtml;
        QString const strLead = strStart + PageFrameStartHTML(heading, CCmnHtml(), CCmnHtml()).m_strHtml;
        WriteAllRefsPageHTML(nFlags, pszId, html, nCount, pPending, strLead);
        int const nList = strLead.size();
        m_strListTakenStart = html.strHtml.mid(nList, html.strHtml.indexOf(QLatin1Char('>'), nList) + 1 - nList);
        CCmnHtml page;
        page.m_strHtml.swap(html.strHtml);
        page.m_strHtml += PageFrameEndText();
        m_pListTakenByPage = &html;
        m_nPageStartChars = strStart.size();
        return page;
    }
    WriteAllRefsPageHTML(nFlags, pszId, html, nCount, pPending);
    CCmnHtml content;
    if (m_fPageMayTakeList && html.nStart < 0 && html.strHtml.isDetached())
    {
        // The page is written around the list in the list's storage.
        html.strHtml.reserve(html.strHtml.size() + s_nPageRoom);
        m_strListTakenStart = html.strHtml.left(html.strHtml.indexOf(QLatin1Char('>')) + 1);
        content.m_strHtml.swap(html.strHtml);
        m_pListTakenByPage = &html;
    }
    else
    {
        // Copied once, into storage with room for the frame and the
        // document, which are then written around it there.
        content.m_strHtml.reserve(html.nLength + s_nPageRoom);
        content.m_strHtml += html.nStart < 0 ? QStringRef(&html.strHtml) : html.strHtml.midRef(html.nStart, html.nLength);
    }
    return PageFrameHTML(heading, CCmnHtml(), CCmnHtml(), std::move(content));
}

void CGed::KeepListPage(QString const& strPage)
{
    SListHTML* pHtml = m_pListTakenByPage;
    m_pListTakenByPage = nullptr;
    if (!pHtml)
        return;
    // The list starts with its element, whose id no other element of the
    // page has.
    int const nStart = strPage.indexOf(m_strListTakenStart);
    if (nStart >= 0 && nStart + pHtml->nLength <= strPage.size())
    {
        pHtml->strHtml = strPage;
        pHtml->nStart = nStart;
        return;
    }
    // Not found: the list is made again when next asked for.
    *pHtml = SListHTML();
    m_fAllCitationsBuilt = m_fAllCitationsBuilt && pHtml != &m_allCitationsHTML;
    m_fAllMultimediaBuilt = m_fAllMultimediaBuilt && pHtml != &m_allMultimediaHTML;
    m_fAllNotesBuilt = m_fAllNotesBuilt && pHtml != &m_allNotesHTML;
}

CCmnHtml CGed::AllCitationsPageHTML(QString const& strHeading)
{
    EnsureAllCitationsPage();
    return ListPageHTML(strHeading, s_nAllCitationsFlags, s_pszAllCitationsId, m_allCitationsHTML, m_nAllCitations,
                        m_pAllCitationsRefs);
}

CCmnHtml CGed::AllMultimediaPageHTML(QString const& strHeading)
{
    EnsureAllMultimediaPage();
    return ListPageHTML(strHeading, s_nAllMultimediaFlags, s_pszAllMultimediaId, m_allMultimediaHTML, m_nAllMultimedia,
                        m_pAllMultimediaRefs);
}

CCmnHtml CGed::AllNotesPageHTML(QString const& strHeading)
{
    EnsureAllNotesPage();
    return ListPageHTML(strHeading, s_nAllNotesFlags, s_pszAllNotesId, m_allNotesHTML, m_nAllNotes, m_pAllNotesRefs);
}

QString CGed::AllCitationsHTML() const
{
    EnsureAllCitationsPage();
    WriteAllRefsPageHTML(s_nAllCitationsFlags, s_pszAllCitationsId, m_allCitationsHTML, m_nAllCitations,
                         m_pAllCitationsRefs);
    return m_allCitationsHTML.List();
}

int CGed::AllCitationsCount() const
{
    EnsureAllCitationsPage();
    return m_nAllCitations;
}

QString CGed::AllMultimediaHTML() const
{
    EnsureAllMultimediaPage();
    WriteAllRefsPageHTML(s_nAllMultimediaFlags, s_pszAllMultimediaId, m_allMultimediaHTML, m_nAllMultimedia,
                         m_pAllMultimediaRefs);
    return m_allMultimediaHTML.List();
}

int CGed::AllMultimediaCount() const
{
    EnsureAllMultimediaPage();
    return m_nAllMultimedia;
}

QString CGed::AllNotesHTML() const
{
    EnsureAllNotesPage();
    WriteAllRefsPageHTML(s_nAllNotesFlags, s_pszAllNotesId, m_allNotesHTML, m_nAllNotes, m_pAllNotesRefs);
    return m_allNotesHTML.List();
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

CGallery const* CGed::ThumbnailGallery() const
{
    if (m_fAllMultimediaBuilt || m_fExporting)
        return Gallery();
    // A record page needs only the numbers of its pictures, not the whole
    // gallery with the places every picture is attached to.
    EnsureAllRefsCounted();
    return m_pCountedGallery;
}

namespace
{
// The items of one kind a run of records refers to, in the order they are
// met, each with its key; an item whose key came earlier in the run is left
// out, as only the first of equal items makes a footnote.
template <typename T>
struct TKeyedItems
{
    QVector<T const*> apItems;
    QVector<QString> asKeys;
    QSet<QString> seen;

    void Add(T const* pItem)
    {
        QString strKey = TRefsCollection<T>::ItemKey(pItem);
        if (!strKey.isEmpty())
        {
            int const nSeen = seen.size();
            seen.insert(strKey);
            if (seen.size() == nSeen)
                return;
        }
        apItems.append(pItem);
        asKeys.append(std::move(strKey));
    }

    void AddTo(TRefsCollection<T>& to, CRefContext const& context) const
    {
        for (int i = 0; i < apItems.size(); ++i)
            to.AddKeyedRefFrom(context, apItems.at(i), asKeys.at(i));
    }
};

struct SKeyedRefs
{
    TKeyedItems<CGedSourceCitation> citations;
    TKeyedItems<CGedMultimediaLink> multimedia;
    TKeyedItems<CGedNoteStructure> notes;
};
}

void CGed::EnsureAllRefsCounted() const
{
    if (m_fAllRefsCounted)
        return;
    m_fAllRefsCounted = true;
    // Each page starts from its own kind, in the order of the pages: the
    // first of equal items is the one completion follows. Contexts, links
    // and footnote HTML are not needed for a count. The records are walked
    // and their keys made on several threads, a run of records each; the
    // runs are joined in order.
    QVector<CGedRec const*> apRecs = RecordsInAllRefsOrder();
    if (m_pHeadRec)
        apRecs.prepend(m_pHeadRec);
    int const nRecs = apRecs.size();
    std::vector<SKeyedRefs> runs(size_t((nRecs + g_nGedRecordsPerSlice - 1) / g_nGedRecordsPerSlice));
    GedRunSlices(nRecs, g_nGedRecordsPerSlice, [&apRecs, &runs](int nFirst, int nEnd) {
        SKeyedRefs& run = runs[size_t(nFirst / g_nGedRecordsPerSlice)];
        CRefContext const none = CRefContext::Discarding();
        CRefsHelper passing;
        passing.CountOnly();
        for (int i = nFirst; i < nEnd; ++i)
        {
            apRecs.at(i)->CollectRefs(none, &passing, CRefsCollectParams());
            passing.m_citations.ForEachItem([&run](CGedSourceCitation const* pItem) { run.citations.Add(pItem); });
            passing.m_multimedia.ForEachItem([&run](CGedMultimediaLink const* pItem) { run.multimedia.Add(pItem); });
            passing.m_notes.ForEachItem([&run](CGedNoteStructure const* pItem) { run.notes.Add(pItem); });
            passing.m_citations.clear();
            passing.m_multimedia.clear();
            passing.m_notes.clear();
        }
    });
    CRefsHelper citations;
    CRefsHelper multimedia;
    CRefsHelper notes;
    // The three kinds are joined side by side.
    GedRunSlices(3, 1, [&runs, &citations, &multimedia, &notes](int nKind, int) {
        CRefContext const none;
        for (SKeyedRefs const& run : runs)
        {
            if (nKind == 0)
                run.citations.AddTo(citations.m_citations, none);
            else if (nKind == 1)
                run.multimedia.AddTo(multimedia.m_multimedia, none);
            else
                run.notes.AddTo(notes.m_notes, none);
        }
    });
    runs.clear();

    ERefsFlags const refsFlags = RefsFlags_FootnoteList();
    m_fCountingAllRefs = true;
    citations.CompleteRefsForCount(*this, s_nAllCitationsFlags, refsFlags);
    m_nCountedCitations = KeptTargetCount(citations, s_nAllCitationsFlags);
    multimedia.CompleteRefsForCount(*this, s_nAllMultimediaFlags, refsFlags);
    m_nCountedMultimedia = KeptTargetCount(multimedia, s_nAllMultimediaFlags);
    notes.CompleteRefsForCount(*this, s_nAllNotesFlags, refsFlags);
    m_nCountedNotes = KeptTargetCount(notes, s_nAllNotesFlags);
    m_fCountingAllRefs = false;
    m_pCountedGallery = new CGallery;
    multimedia.m_multimedia.AddItemsToGallery(*this, m_pCountedGallery);
    m_pCountedGallery->CompleteItems();
    m_nCountedPictures = m_pCountedGallery->size();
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

int CGed::WholeFileListCount(QString const& strID) const
{
    if (strID == QLatin1String("ALLNOTESTRUCTURES"))
        return AllNotesTargetCount();
    if (strID == QLatin1String("ALLSOURCECITATIONS"))
        return AllCitationsTargetCount();
    if (strID == QLatin1String("ALLMULTIMEDIALINKS"))
        return AllMultimediaTargetCount();
    if (strID == QLatin1String("GALLERY"))
        return GalleryPictureCount();
    return -1;
}

namespace
{
// Whether the individual is a partner in a family of the file; with
// fWithChildren, in one with a child of the file.
bool HasResolvedFamilyAsSpouse(CGed const* pGed, CGedIndiRec const& indi, bool fWithChildren)
{
    for (auto const& pair : indi.m_aSpouseToFamilyLinks)
    {
        auto const* pFam = static_cast<CGedFamRec const*>(GedRecResolve(pGed, pair.m_value->m_ptrFamily));
        if (!pFam)
            continue;
        if (!fWithChildren)
            return true;
        for (auto const& child : pFam->m_aCHIL)
            if (GedRecResolve(pGed, child.m_value))
                return true;
    }
    return false;
}

// Whether the individual has birth parents: a family of the file as child
// whose link is not one of adoption, fostering or sealing.
bool HasResolvedBirthParents(CGed const* pGed, CGedIndiRec const& indi)
{
    for (auto const& pair : indi.m_aChildToFamilyLinks)
    {
        CGedChildToFamilyLink const* pLink = pair.m_value;
        if (!GedRecResolve(pGed, pLink->m_ptrFamily))
            continue;
        if (!pLink->m_pPedigree)
            return true;
        QString const strPedigree = pLink->m_pPedigree->m_value.toUpper();
        if (strPedigree != QLatin1String("ADOPTED") && strPedigree != QLatin1String("FOSTER")
            && strPedigree != QLatin1String("SEALING"))
            return true;
    }
    return false;
}

// The record filters the individual meets, a bit for each condition, as
// SatisfiesFilterCondition answers them but without the caches of the
// individual or of its families: other threads ask about the relatives at
// the same time. counted is a count-only collector for the references.
quint32 FilterConditionBits(CGed const& ged, CGedIndiRec const& indi, CRefsHelper& counted)
{
    auto const bit = [](ERecordFilterCondition eCondition) { return quint32(1) << eCondition; };
    quint32 nBits = bit(RECORDFILTER_ALL);
    bool const fChildren = HasResolvedFamilyAsSpouse(&ged, indi, true);
    if (fChildren)
        nBits |= bit(RECORDFILTER_WITHISSUE);
    // A privatised individual shows no tab but its overview.
    if (indi.IsPrivatized())
        return nBits;

    bool const fGallery = indi.IsTabEnabled(QStringLiteral("gallery"));
    bool const fMultimedia = indi.IsTabEnabled(QStringLiteral("multimedialinks"));
    bool const fCitations = indi.IsTabEnabled(QStringLiteral("sourcecitations"));
    bool const fNotes = indi.IsTabEnabled(QStringLiteral("notestructures"));
    if (fGallery || fMultimedia || fCitations || fNotes)
    {
        indi.CollectRefs(CRefContext::Discarding(), &counted, CRefsCollectParams());
        if (fGallery && counted.m_multimedia.ReachesAnyPicture(ged))
            nBits |= bit(RECORDFILTER_WITHGALLERY);
        if (fMultimedia && counted.m_multimedia.RefCount() > 0)
            nBits |= bit(RECORDFILTER_WITHMULTIMEDIALINKS);
        if (fCitations && counted.m_citations.RefCount() > 0)
            nBits |= bit(RECORDFILTER_WITHSOURCECITATIONS);
        if (fNotes && counted.m_notes.RefCount() > 0)
            nBits |= bit(RECORDFILTER_WITHNOTESTRUCTURES);
        counted.m_citations.clear();
        counted.m_multimedia.clear();
        counted.m_notes.clear();
    }

    if (fChildren && indi.IsTabEnabled(QStringLiteral("descchart")))
        nBits |= bit(RECORDFILTER_WITHDESCENDANTSCHARTS);
    bool const fBirthParents = HasResolvedBirthParents(&ged, indi);
    if (fBirthParents && indi.IsTabEnabled(QStringLiteral("pedigree")))
        nBits |= bit(RECORDFILTER_WITHPEDIGREECHARTS);
    if ((fBirthParents && indi.IsTabEnabled(QStringLiteral("famchild")))
        || (HasResolvedFamilyAsSpouse(&ged, indi, false) && indi.IsTabEnabled(QStringLiteral("famspouse"))))
        nBits |= bit(RECORDFILTER_WITHFAMILYCHARTS);
    return nBits;
}
}

QList<CGedIndiRec*> const* CGed::FilteredIndiRecs(ERecordFilterCondition eCondition) const
{
    if (!m_apFilteredIndis[0])
    {
        // The conditions are asked on several threads, a run of records
        // each; the lists are filled in record order afterwards.
        QList<CGedRec*> const& apRecs = m_apRecs;
        std::vector<quint32> anBits(size_t(apRecs.size()), 0);
        GedRunSlices(apRecs.size(), g_nGedRecordsPerSlice, [this, &apRecs, &anBits](int nFirst, int nEnd) {
            CRefsHelper counted;
            counted.CountOnly();
            for (int i = nFirst; i < nEnd; ++i)
            {
                CGedRec const* pRec = apRecs.at(i);
                if (pRec->Flags() & GEDREC_INDI)
                    anBits[size_t(i)] = FilterConditionBits(*this, *static_cast<CGedIndiRec const*>(pRec), counted);
            }
        });
        for (int i = 0; i < s_nFilterConditions; ++i)
            m_apFilteredIndis[i] = new QList<CGedIndiRec*>;
        for (int i = 0; i < apRecs.size(); ++i)
        {
            quint32 const nBits = anBits[size_t(i)];
            for (int c = 0; c < s_nFilterConditions; ++c)
                if (nBits & (quint32(1) << c))
                    m_apFilteredIndis[c]->append(static_cast<CGedIndiRec*>(apRecs.at(i)));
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
    m_allCitationsHTML = SListHTML();
    m_allMultimediaHTML = SListHTML();
    m_allNotesHTML = SListHTML();
    m_pListTakenByPage = nullptr;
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
    delete m_pCountedGallery;
    m_pCountedGallery = nullptr;
    for (QList<CGedIndiRec*>*& pList : m_apFilteredIndis)
    {
        delete pList;
        pList = nullptr;
    }
}

CCmnHtml CGed::RawGedcomValueHTML(CGedRawTextOptions const& options, QString const& strValue) const
{
    CCmnHtml const escaped = CCmnHtml::FromIsolatedText(strValue);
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
