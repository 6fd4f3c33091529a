// Completion of a page's footnotes, and the galleries and thumbnails of its
// multimedia references.

#include "ged/format/RefsHelper.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedParallel.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/FootnoteFollow.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace
{
CFormatter FootnoteFormatter(CGed const& ged, int nFlags, ERefsFlags refsFlags, CRefsHelper* pRefs,
                             QString const& strContext)
{
    CFormatter f(&ged);
    f.m_nFlags = nFlags;
    f.m_refsFlags = refsFlags;
    f.m_refContext.Add(strContext);
    f.m_pRefsHelper = pRefs;
    return f;
}

// A multimedia link or note leads to its OBJE or NOTE record.
void FollowRecord(CGed const& ged, CGedPtr const& ptr, bool fFollow, CRefContext const& context, CRefsHelper* pRefs,
                  ERefsFlags refsFlags)
{
    if (!fFollow || ptr.m_strXref.isEmpty())
        return;
    if (CGedRec const* pRec = ged.FindRec(ptr.m_strXref, ptr.m_recFlags))
        pRec->AddFootnoteRefs(context, pRefs, refsFlags);
}
}

void GedFollowFootnote(CGed const& ged, CGedMultimediaLink const& link, CRefContext const& context,
                       CRefsHelper* pRefs, ERefsFlags refsFlags)
{
    FollowRecord(ged, link.m_ptrObject, refsFlags.testFlag(REFS_MULTIMEDIA_RECORDS), context, pRefs, refsFlags);
}

void GedFollowFootnote(CGed const& ged, CGedNoteStructure const& note, CRefContext const& context, CRefsHelper* pRefs,
                       ERefsFlags refsFlags)
{
    FollowRecord(ged, note.m_ptrNote, refsFlags.testFlag(REFS_NOTE_RECORDS), context, pRefs, refsFlags);
}

void GedFollowFootnote(CGed const& ged, CGedSourceCitation const& citation, CRefContext const& context,
                       CRefsHelper* pRefs, ERefsFlags refsFlags)
{
    citation.AddFootnoteRefs(ged, context, pRefs, refsFlags);
}

namespace
{
// Hands what the item refers to to the collector, then formats the item so
// that what its text refers to is collected too.
template <typename T>
void FollowAndFormat(CGed const& ged, CRefsHelper* pRefs, T const& item, CFormatter const& f)
{
    GedFollowFootnote(ged, item, f.m_refContext, pRefs, f.m_refsFlags);
    pRefs->MarkAllJumpsRetrieved();
    CRefsIntraPageJumps const noJumps;
    item.Format(f, noJumps);
}

// Formats the targets of one kind from *pnPos on, each once.
template <typename T, typename FFormat>
void CompleteKind(TRefsCollection<T> const& collection, CFormatter const& f, int* pnPos, FFormat format)
{
    while (*pnPos < collection.TargetCount())
    {
        format(*collection.FirstRefOfTarget(*pnPos).m_pItem, f);
        ++*pnPos;
    }
}

// Targets per slice when completion runs on several threads; the targets of
// a round are formatted side by side, then their references added in order.
int TargetsPerSlice()
{
    return std::max(1, g_nGedRecordsPerSlice / 16);
}

// Whether following and formatting the item refers only to what its source
// record refers to, in the same contexts: so a citation without notes or
// multimedia of its own, whose source is then *ppSource (null when it has
// none), refers to the same as every other such citation of that source.
template <typename T>
bool RefersAsItsSource(CGed const& ged, T const& item, CGedRec const** ppSource)
{
    if constexpr (std::is_same_v<T, CGedSourceCitation>)
    {
        if (!item.m_notes.isEmpty() || !item.m_multimedia.isEmpty())
            return false;
        *ppSource = item.m_ptrSource.Resolve(ged);
        return true;
    }
    else
    {
        Q_UNUSED(ged);
        Q_UNUSED(item);
        Q_UNUSED(ppSource);
        return false;
    }
}

// CompleteKind with FollowAndFormat, the targets of a round formatted on
// several threads, each into a collector of its own. What a target refers
// to depends on the item alone, so adding those collectors in order leaves
// the collector as one thread would, retrieved jumps included. A citation
// that refers as its source does takes the collector of the first such
// citation of the source again.
template <typename T>
void CompleteKindOnThreads(CGed const& ged, CRefsHelper* pRefs, TRefsCollection<T> const& collection,
                           CFormatter const& f, int* pnPos)
{
    QHash<CGedRec const*, CRefsHelper> sourceRefs;
    while (*pnPos < collection.TargetCount())
    {
        int const nFirst = *pnPos;
        int const n = std::min(collection.TargetCount() - nFirst, 256 * TargetsPerSlice());
        // Which targets repeat the collector of their source, made by an
        // earlier one: the sources are looked up side by side.
        std::vector<CGedRec const*> apSources(static_cast<size_t>(n), nullptr);
        std::vector<char> afAsSources(static_cast<size_t>(n), 0);
        std::vector<char> afRepeats(static_cast<size_t>(n), 0);
        std::vector<char> afFirsts(static_cast<size_t>(n), 0);
        GedRunSlices(n, TargetsPerSlice(), [&](int nBegin, int nEnd) {
            for (int k = nBegin; k < nEnd; ++k)
                afAsSources[size_t(k)] = RefersAsItsSource(ged, *collection.FirstRefOfTarget(nFirst + k).m_pItem,
                                                           &apSources[size_t(k)]);
        });
        for (int k = 0; k < n; ++k)
        {
            if (!afAsSources[size_t(k)])
                continue;
            CGedRec const* pSource = apSources[size_t(k)];
            auto it = sourceRefs.find(pSource);
            if (it != sourceRefs.end())
                afRepeats[size_t(k)] = 1;
            else
            {
                sourceRefs.insert(pSource, CRefsHelper());
                afFirsts[size_t(k)] = 1;
            }
        }
        std::vector<CRefsHelper> added(static_cast<size_t>(n));
        GedRunSlices(n, TargetsPerSlice(), [&](int nBegin, int nEnd) {
            for (int k = nBegin; k < nEnd; ++k)
            {
                if (afRepeats[size_t(k)])
                    continue;
                CRefsHelper& helper = added[size_t(k)];
                helper = pRefs->EmptyAlike();
                CFormatter alone(f);
                alone.m_pRefsHelper = &helper;
                FollowAndFormat(ged, &helper, *collection.FirstRefOfTarget(nFirst + k).m_pItem, alone);
            }
        });
        auto const take = [](auto& to, auto& from) {
            int const nBefore = to.m_refs.size();
            int const nRetrieved = from.m_nRetrieved;
            to.TakeRefsFrom(from);
            to.m_nRetrieved = nBefore + nRetrieved;
        };
        for (int k = 0; k < n; ++k)
        {
            CRefsHelper& helper = added[size_t(k)];
            // Shared with the source's collector until taken from.
            if (afFirsts[size_t(k)])
                sourceRefs[apSources[size_t(k)]] = helper;
            else if (afRepeats[size_t(k)])
                helper = sourceRefs.value(apSources[size_t(k)]);
            take(pRefs->m_citations, helper.m_citations);
            take(pRefs->m_multimedia, helper.m_multimedia);
            take(pRefs->m_notes, helper.m_notes);
        }
        // Letting go of the collectors takes longer than taking from them.
        GedRunSlices(n, TargetsPerSlice(), [&added](int nBegin, int nEnd) {
            for (int k = nBegin; k < nEnd; ++k)
                added[size_t(k)] = CRefsHelper();
        });
        *pnPos = nFirst + n;
    }
}

// Each target is formatted once; targets only ever grow, and equal items
// share a target, so cycles through records end. completeKind(collection,
// formatter, pnPos) formats the targets of a kind from *pnPos on.
template <typename FCompleteKind>
void Complete(CGed const& ged, CRefsHelper* pRefs, int nFormatterFlags, ERefsFlags refsFlags,
              FCompleteKind completeKind)
{
    int const nFlags = (nFormatterFlags & 0x46) | 0x88;
    CFormatter const fMultimedia = FootnoteFormatter(ged, nFlags, refsFlags, pRefs, QStringLiteral("Multimedia"));
    CFormatter const fNote = FootnoteFormatter(ged, nFlags, refsFlags, pRefs, QStringLiteral("Note"));
    CFormatter const fCitation = FootnoteFormatter(ged, nFlags, refsFlags, pRefs, QStringLiteral("Citation"));
    int nMultimedia = 0;
    int nNotes = 0;
    int nCitations = 0;
    while (nMultimedia < pRefs->m_multimedia.TargetCount() || nNotes < pRefs->m_notes.TargetCount()
           || nCitations < pRefs->m_citations.TargetCount())
    {
        completeKind(pRefs->m_multimedia, fMultimedia, &nMultimedia);
        completeKind(pRefs->m_notes, fNote, &nNotes);
        completeKind(pRefs->m_citations, fCitation, &nCitations);
    }
    pRefs->m_fComplete = true;
}

template <typename T>
void AddAgain(TRefsCollection<T>& to, TRefsCollection<T> const& from, CRefContext const& context)
{
    from.ForEachItem([&to, &context](T const* pItem) { to.AddRefFrom(context, pItem); });
}
}

void CRefsHelper::CompleteRefs(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    if (CanWriteOnThreads(ged)
        && m_citations.TargetCount() + m_multimedia.TargetCount() + m_notes.TargetCount() > TargetsPerSlice())
    {
        // Thumbnails ask for the gallery: it is made here, before threads
        // read it.
        GedFormatDoc::DocumentGallery(ged);
        Complete(ged, this, nFormatterFlags, refsFlags, [&ged, this](auto const& collection, CFormatter const& f, int* pnPos) {
            CompleteKindOnThreads(ged, this, collection, f, pnPos);
        });
        return;
    }
    auto const format = [&ged, this](auto const& item, CFormatter const& f) { FollowAndFormat(ged, this, item, f); };
    Complete(ged, this, nFormatterFlags, refsFlags, [&format](auto const& collection, CFormatter const& f, int* pnPos) {
        CompleteKind(collection, f, pnPos, format);
    });
}

void CRefsHelper::CompleteRefsForCount(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    // A citation that refers as its source does is followed once per
    // source.
    QHash<CGedRec const*, std::shared_ptr<CRefsHelper>> sourceRefs;
    auto const formatCitation = [&ged, &sourceRefs, this](CGedSourceCitation const& citation, CFormatter const& f) {
        CGedRec const* pSource = nullptr;
        if (!RefersAsItsSource(ged, citation, &pSource))
        {
            FollowAndFormat(ged, this, citation, f);
            return;
        }
        std::shared_ptr<CRefsHelper>& pRefs = sourceRefs[pSource];
        if (!pRefs)
        {
            pRefs = std::make_shared<CRefsHelper>();
            pRefs->CountOnly();
            CFormatter alone(f);
            alone.m_pRefsHelper = pRefs.get();
            FollowAndFormat(ged, pRefs.get(), citation, alone);
        }
        MarkAllJumpsRetrieved();
        AddAgain(m_multimedia, pRefs->m_multimedia, f.m_refContext);
        AddAgain(m_notes, pRefs->m_notes, f.m_refContext);
        AddAgain(m_citations, pRefs->m_citations, f.m_refContext);
    };
    // A note written in place refers to nothing further: only its text is
    // formatted.
    auto const formatNote = [&ged, this](CGedNoteStructure const& note, CFormatter const& f) {
        if (note.m_ptrNote.m_strXref.isEmpty())
        {
            MarkAllJumpsRetrieved();
            return;
        }
        FollowAndFormat(ged, this, note, f);
    };
    auto const formatMultimedia = [&ged, this](CGedMultimediaLink const& link, CFormatter const& f) {
        FollowAndFormat(ged, this, link, f);
    };
    Complete(ged, this, nFormatterFlags, refsFlags, [&](auto const& collection, CFormatter const& f, int* pnPos) {
        using TItem = std::remove_cv_t<std::remove_pointer_t<decltype(collection.RefAt(0).m_pItem)>>;
        if constexpr (std::is_same_v<TItem, CGedSourceCitation>)
            CompleteKind(collection, f, pnPos, formatCitation);
        else if constexpr (std::is_same_v<TItem, CGedNoteStructure>)
            CompleteKind(collection, f, pnPos, formatNote);
        else
            CompleteKind(collection, f, pnPos, formatMultimedia);
    });
}

void CRefsHelper::BuildGallery(CGed const& ged, CGallery* pGallery) const
{
    pGallery->clear();
    m_multimedia.AddItemsToGallery(ged, pGallery);
    pGallery->CompleteItems();
}

QList<CCmnHtml> CRefsHelper::LinkedMultimediaThumbnailsHTML(CGed const& ged)
{
    m_citations.clear();
    m_notes.clear();
    m_multimedia.MarkAllRetrieved();
    return m_multimedia.GalleryLinkedMultimediaItemsThumbnailImgTagsHTML_HList(ged);
}
