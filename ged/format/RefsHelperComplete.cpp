// Completion of a page's footnotes, and the galleries and thumbnails of its
// multimedia references.

#include "ged/format/RefsHelper.h"

#include "ged/doc/Ged.h"
#include "ged/format/FootnoteFollow.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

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
// Formats the targets of one kind from *pnPos on, each once.
template <typename T>
void CompleteKind(CGed const& ged, CRefsHelper* pRefs, TRefsCollection<T> const& collection, CFormatter const& f,
                  int* pnPos)
{
    while (*pnPos < collection.TargetCount())
    {
        T const* pItem = collection.FirstRefOfTarget(*pnPos).m_pItem;
        GedFollowFootnote(ged, *pItem, f.m_refContext, pRefs, f.m_refsFlags);
        pRefs->MarkAllJumpsRetrieved();
        CRefsIntraPageJumps const noJumps;
        pItem->Format(f, noJumps);
        ++*pnPos;
    }
}
}

void CRefsHelper::CompleteRefs(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    int const nFlags = (nFormatterFlags & 0x46) | 0x88;
    CFormatter const fMultimedia = FootnoteFormatter(ged, nFlags, refsFlags, this, QStringLiteral("Multimedia"));
    CFormatter const fNote = FootnoteFormatter(ged, nFlags, refsFlags, this, QStringLiteral("Note"));
    CFormatter const fCitation = FootnoteFormatter(ged, nFlags, refsFlags, this, QStringLiteral("Citation"));
    int nMultimedia = 0;
    int nNotes = 0;
    int nCitations = 0;
    // Each target is formatted once; targets only ever grow, and equal items
    // share a target, so cycles through records end.
    while (nMultimedia < m_multimedia.TargetCount() || nNotes < m_notes.TargetCount()
           || nCitations < m_citations.TargetCount())
    {
        CompleteKind(ged, this, m_multimedia, fMultimedia, &nMultimedia);
        CompleteKind(ged, this, m_notes, fNote, &nNotes);
        CompleteKind(ged, this, m_citations, fCitation, &nCitations);
    }
    m_fComplete = true;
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
