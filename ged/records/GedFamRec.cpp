/*
 * Builds a family record from its GEDCOM node, copies and clones it, and clears its caches. The
 * constructor starts from all child lines and lets each take step remove the lines it recognises,
 * so whatever is left stays as the record's unexpected lines. InitCaches clears every cache at
 * construction and copy, while ResetCaches clears only the caches that depend on settings.
 */
#include "ged/records/GedFamRec.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

CGedFamRec::CGedFamRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_FAM)
{
    InitCaches();
    // Each step removes the lines it takes from this working list, so later steps never see them.
    m_aUnexpectedNodes = pNode->Children();
    GedTakeText(m_aUnexpectedNodes, g_strRESN, m_pRESN);
    m_aEvents.SetFrom(&m_aUnexpectedNodes);
    GedRecTakePointer(m_aUnexpectedNodes, g_strHUSB, GEDREC_INDI, m_pHUSB);
    GedRecTakePointer(m_aUnexpectedNodes, g_strWIFE, GEDREC_INDI, m_pWIFE);
    GedRecTakePointers(m_aUnexpectedNodes, g_strCHIL, GEDREC_INDI, m_aCHIL);
    GedTakeText(m_aUnexpectedNodes, g_strNCHI, m_pNCHI);
    GedRecTakePointers(m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM, m_aSUBM);
    m_aLdsSpouseSealings.SetFrom(&m_aUnexpectedNodes);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    m_aMultimediaLinks.SetFrom(&m_aUnexpectedNodes);
    // Compacted only once every member has taken its lines.
    GedCompact(m_aUnexpectedNodes);
}

CGedFamRec::CGedFamRec(CGedFamRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_pRESN(other.m_pRESN),
      m_aEvents(other.m_aEvents),
      m_pHUSB(other.m_pHUSB),
      m_pWIFE(other.m_pWIFE),
      m_aCHIL(other.m_aCHIL),
      m_pNCHI(other.m_pNCHI),
      m_aSUBM(other.m_aSUBM),
      m_aLdsSpouseSealings(other.m_aLdsSpouseSealings),
      m_aUserReferences(other.m_aUserReferences),
      m_pRIN(other.m_pRIN),
      m_pCHAN(other.m_pCHAN),
      m_aNotes(other.m_aNotes),
      m_aCitations(other.m_aCitations),
      m_aMultimediaLinks(other.m_aMultimediaLinks)
{
    // m_pCaches is not among the copied members, so a copy starts with no cache block and
    // InitCaches sets up only the base caches.
    InitCaches();
}

CGedFamRec::~CGedFamRec() = default;

CGedRec* CGedFamRec::Clone() const
{
    return new CGedFamRec(*this);
}

void CGedFamRec::InitCaches()
{
    InitBaseCaches();
    // Nothing cached yet: nothing to forget.
    if (!m_pCaches)
        return;
    // Every flag is cleared and every pointer nulled; the lists keep their contents but count as
    // unbuilt because their flags are false.
    CCaches& caches = *m_pCaches;
    caches.m_pHusband = nullptr;
    caches.m_fHusbandCached = false;
    caches.m_pWife = nullptr;
    caches.m_fWifeCached = false;
    caches.m_fChildrenCached = false;
    caches.m_fMarriageDateCached = false;
    caches.m_pMarriageDateEvent = nullptr;
    caches.m_pMarriageDateStrictEvent = nullptr;
    caches.m_fMarriagePlaceCached = false;
    caches.m_eMarriagePlaceFormat = 0;
    caches.m_pMarriagePlaceEvent = nullptr;
    caches.m_eMarriagePlaceStrictFormat = 0;
    caches.m_pMarriagePlaceStrictEvent = nullptr;
    caches.m_fSortedEventsCached = false;
    caches.m_fAllEventsByDateCached = false;
    caches.m_fSortedLdsSpouseSealingsCached = false;
    caches.m_fSortedUserReferencesCached = false;
    caches.m_fSubmittersCached = false;
}

void CGedFamRec::ResetCaches()
{
    if (!m_pCaches)
        return;
    CCaches& caches = *m_pCaches;
    // Resolved partners, sorted events, user references and submitters stay cached, since nothing
    // here marks them stale.
    caches.m_fChronItemsBuilt = false;
    caches.m_fMarriagePlaceCached = false;
    // The marriage date follows the alternate-event setting, the sealings
    // the LDS setting, and the children are ordered by birth dates that
    // follow the substitute events: all are built again.
    caches.m_fMarriageDateCached = false;
    caches.m_pMarriageDateEvent = nullptr;
    caches.m_pMarriageDateStrictEvent = nullptr;
    caches.m_fSortedLdsSpouseSealingsCached = false;
    caches.m_fAllEventsByDateCached = false;
    caches.m_fChildrenCached = false;
}
