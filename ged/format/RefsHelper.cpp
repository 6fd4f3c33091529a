/*
 * Runs the retrieval and marking of intra-page jumps over citations, multimedia and notes in that
 * order, and does nothing while the collector is disabled. It can also make an empty collector
 * with the same settings, and decide whether completion may run on threads.
 */
#include "ged/format/RefsHelper.h"

#include "ged/format/FormatDocAccess.h"

CRefsIntraPageJumps CRefsHelper::RetrieveNewIntraPageJumps(CGed const& ged)
{
    CRefsIntraPageJumps jumps;
    if (!m_fEnabled)
        return jumps;
    jumps += m_citations.RetrieveNewIntraPageJumps(ged, m_strAnchorPrefix);
    jumps += m_multimedia.RetrieveNewIntraPageJumps(ged, m_strAnchorPrefix);
    jumps += m_notes.RetrieveNewIntraPageJumps(ged, m_strAnchorPrefix);
    return jumps;
}

void CRefsHelper::MarkAllJumpsRetrieved()
{
    if (!m_fEnabled)
        return;
    m_citations.MarkAllRetrieved();
    m_multimedia.MarkAllRetrieved();
    m_notes.MarkAllRetrieved();
}

CRefsHelper CRefsHelper::EmptyAlike() const
{
    CRefsHelper helper;
    // Only settings are copied: no references, record links or completion state carry over.
    helper.m_fEnabled = m_fEnabled;
    helper.m_fCollectRecordLinks = m_fCollectRecordLinks;
    helper.m_citations.m_fIgnored = m_citations.m_fIgnored;
    helper.m_multimedia.m_fIgnored = m_multimedia.m_fIgnored;
    helper.m_notes.m_fIgnored = m_notes.m_fIgnored;
    helper.m_strAnchorPrefix = m_strAnchorPrefix;
    // CountOnly sets counting on all three kinds, because CountsOnly looks only at citations.
    if (CountsOnly())
        helper.CountOnly();
    return helper;
}

bool CRefsHelper::CanWriteOnThreads(CGed const& ged) const
{
    // False when the collector is disabled, only counts, collects record links, or while the
    // document is exported for the web.
    return m_fEnabled && !CountsOnly() && !m_fCollectRecordLinks && !GedFormatDoc::IsExportingWeb(ged);
}
