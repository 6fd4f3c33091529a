#pragma once

// The reference collector of one page (or of one footnote block of a page):
// citations, multimedia links, notes and record pointers met while the page
// is formatted, completed transitively and written as footnote sections.

#include "ged/format/RefsCollection.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"

#include <limits>

class CGed;
class CGallery;

class CRefsHelper
{
public:
    CRefsHelper() = default;

    // Jumps of the references added since the last retrieval: citations,
    // multimedia, then notes. None when footnote references are off.
    CRefsIntraPageJumps RetrieveNewIntraPageJumps(CGed const& ged);
    void MarkAllJumpsRetrieved();

    // Formats every footnote item once, so that what the items refer to is
    // collected too, until nothing new appears.
    void CompleteRefs(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags);
    // The same references, found with less formatting; their contexts are
    // not kept, so the result serves for counting only.
    void CompleteRefsForCount(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags);
    CCmnHtml FootnotesHTML(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags);
    // The same, appended to strOut, with room for nRoomAfter characters
    // more: a list of many footnotes runs to megabytes, and is written once.
    // Once the footnotes of a section run past nMaxRowsLength characters no
    // more are written, and a paragraph says where the list stops.
    void AppendFootnotesHTML(QString& strOut, CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags,
                             int nRoomAfter, qint64 nMaxRowsLength = std::numeric_limits<qint64>::max());

    // An empty collector that keeps, counts and anchors as this one does,
    // for work done apart and added to this one later.
    CRefsHelper EmptyAlike() const;
    // Whether completion and footnotes of this collector may be written on
    // several threads: not while an export numbers its files in the order
    // links are made, nor while record links are collected.
    bool CanWriteOnThreads(CGed const& ged) const;

    void BuildGallery(CGed const& ged, CGallery* pGallery) const;

    // From now on citations, multimedia links and notes are only counted:
    // enough to tell whether there are any.
    void CountOnly()
    {
        m_citations.m_fCountOnly = m_multimedia.m_fCountOnly = m_notes.m_fCountOnly = true;
    }
    bool CountsOnly() const { return m_citations.m_fCountOnly; }
    QList<CCmnHtml> LinkedMultimediaThumbnailsHTML(CGed const& ged);

    bool m_fEnabled = true;
    TRefsCollection<CGedSourceCitation> m_citations;
    TRefsCollection<CGedMultimediaLink> m_multimedia;
    TRefsCollection<CGedNoteStructure> m_notes;
    bool m_fCollectRecordLinks = false;
    TRefsCollection<CGedPtr> m_recordLinks;
    bool m_fComplete = false;
    QString m_strAnchorPrefix;
};
