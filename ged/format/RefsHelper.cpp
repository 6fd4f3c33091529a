#include "ged/format/RefsHelper.h"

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
