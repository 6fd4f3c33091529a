/*
 * Builds an individual from its INDI lines and manages the record's lazily built caches. The
 * constructor copies the child list and takes the known lines out of it structure by structure, so
 * what remains is the unexpected rest. The rare lines go to a CRareLines block, made only when one
 * of their tags occurs. Sex is read once here and stamped on every event, attribute and LDS
 * ordinance. InitCaches clears every cache flag and stamp, ResetCaches clears a subset, and
 * neither one creates a cache block that was never made.
 */
#include "ged/records/GedIndiRec.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

#include <QSet>

namespace
{
// Whether any of the lines is one that goes to the rare lines.
bool HasRareLine(CGedNodeList const& nodes)
{
    // Built once, on the first call. These ten tags are exactly the ones the rare-line takes in
    // the constructor remove, so a record with none of them never needs that block.
    static QSet<QString> const s_setTags{g_strRESN, g_strSUBM, g_strASSO, g_strALIA, g_strANCI,
                                         g_strDESI, g_strRFN,  g_strAFN,  g_strREFN, g_strRIN};
    // Stops at the first match, so the cost is at most one pass over the children.
    for (CGedNode const* pNode : nodes)
        if (s_setTags.contains(pNode->m_strTag))
            return true;
    return false;
}

// Only ever sets the flags and never clears them; when the sex is neither M nor F, both flags stay
// as they were.
template<class TList>
void MarkSex(TList& list, bool fMale, bool fFemale)
{
    for (auto& pair : list) {
        if (fMale)
            pair.m_value->m_fMale = true;
        if (fFemale)
            pair.m_value->m_fFemale = true;
    }
}
}

CGedIndiRec::CGedIndiRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_INDI)
{
    InitMembers();
    m_aUnexpectedNodes = pNode->Children();
    // Decided before anything is taken, because the check scans the full child list. An individual
    // with no rare tag keeps a null m_pRare, and Rare() answers with the shared empty block.
    CRareLines* pRare = HasRareLine(m_aUnexpectedNodes) ? new CRareLines : nullptr;
    m_pRare.Hold(pRare);
    // RESN is taken here, ahead of the names; the other rare lines are taken further down, in the
    // order the constructor takes the record's lines.
    if (pRare)
        GedTakeText(m_aUnexpectedNodes, g_strRESN, pRare->m_pRESN);
    m_aNames.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strSEX, m_pSEX);
    // Case is ignored, so "m" counts as male; any other value, such as "U", marks neither sex.
    QString const strSex = m_pSEX ? m_pSEX->m_value.toUpper() : QString();
    bool const fMale = strSex == QLatin1String("M");
    bool const fFemale = strSex == QLatin1String("F");
    m_aEvents.SetFrom(&m_aUnexpectedNodes);
    // Each list is stamped with the sex right after it is taken.
    MarkSex(m_aEvents, fMale, fFemale);
    m_aAttributes.SetFrom(&m_aUnexpectedNodes);
    MarkSex(m_aAttributes, fMale, fFemale);
    m_aLdsOrdinances.SetFrom(&m_aUnexpectedNodes);
    MarkSex(m_aLdsOrdinances, fMale, fFemale);
    m_aChildToFamilyLinks.SetFrom(&m_aUnexpectedNodes);
    m_aSpouseToFamilyLinks.SetFrom(&m_aUnexpectedNodes);
    if (pRare) {
        // ANCI and DESI point at submitter records, as SUBM does, while ALIA points at other
        // individuals.
        GedRecTakePointers(m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM, pRare->m_aSUBM);
        pRare->m_aAssociations.SetFrom(&m_aUnexpectedNodes);
        GedRecTakePointers(m_aUnexpectedNodes, g_strALIA, GEDREC_INDI, pRare->m_aALIA);
        GedRecTakePointers(m_aUnexpectedNodes, g_strANCI, GEDREC_SUBM, pRare->m_aANCI);
        GedRecTakePointers(m_aUnexpectedNodes, g_strDESI, GEDREC_SUBM, pRare->m_aDESI);
        GedTakeText(m_aUnexpectedNodes, g_strRFN, pRare->m_pRFN);
        GedTakeText(m_aUnexpectedNodes, g_strAFN, pRare->m_pAFN);
        pRare->m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
        GedTakeText(m_aUnexpectedNodes, g_strRIN, pRare->m_pRIN);
    }
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    m_aMultimediaLinks.SetFrom(&m_aUnexpectedNodes);
    GedCompact(m_aUnexpectedNodes);
}

// m_pCaches is not copied, so the clone starts with no cache block and builds its own on first
// use.
CGedIndiRec::CGedIndiRec(CGedIndiRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_aNames(other.m_aNames),
      m_pSEX(other.m_pSEX),
      m_aEvents(other.m_aEvents),
      m_aAttributes(other.m_aAttributes),
      m_aLdsOrdinances(other.m_aLdsOrdinances),
      m_aChildToFamilyLinks(other.m_aChildToFamilyLinks),
      m_aSpouseToFamilyLinks(other.m_aSpouseToFamilyLinks),
      m_pRare(other.m_pRare),
      m_pCHAN(other.m_pCHAN),
      m_aNotes(other.m_aNotes),
      m_aCitations(other.m_aCitations),
      m_aMultimediaLinks(other.m_aMultimediaLinks)
{
    // InitMembers clears the three flags, so they are copied from the source only after it has
    // run.
    InitMembers();
    m_fPrivatized = other.m_fPrivatized;
    m_fDescendantsPrivatizedWalked = other.m_fDescendantsPrivatizedWalked;
    m_fDescendantsExcludedWalked = other.m_fDescendantsExcludedWalked;
}

CGedIndiRec::~CGedIndiRec() = default;

// The static empty block is const and shared by every individual without rare lines, so callers
// need no null check.
CGedIndiRec::CRareLines const& CGedIndiRec::Rare() const
{
    static CRareLines const s_none;
    return m_pRare ? *m_pRare : s_none;
}

CGedRec* CGedIndiRec::Clone() const
{
    return new CGedIndiRec(*this);
}

void CGedIndiRec::InitMembers()
{
    m_fPrivatized = false;
    m_fDescendantsPrivatizedWalked = false;
    m_fDescendantsExcludedWalked = false;
    InitCaches();
}

// Unlike ResetCaches, this also clears the sex, the sort key and the sorted lists, and sets every
// case and place-format stamp back to 0.
void CGedIndiRec::InitCaches()
{
    InitBaseCaches();
    // The busy and sex flags live on the record itself, so they are cleared even when no cache
    // block exists.
    m_fBusy = false;
    m_fSexCached = false;
    m_fMale = false;
    m_fFemale = false;
    // Nothing cached yet: nothing to forget.
    if (!m_pCaches)
        return;
    // Only the flags, stamps and event and family pointers are cleared; the cached texts and lists
    // stay in place until they are rebuilt.
    CCaches& caches = *m_pCaches;
    caches.m_fFullnameCached = false;
    caches.m_eFullnameForenameCase = 0;
    caches.m_eFullnameSurnameCase = 0;
    caches.m_fSortKeyCached = false;
    caches.m_fSurnameCommaForenameCached = false;
    caches.m_eSurnameCommaForenameForenameCase = 0;
    caches.m_eSurnameCommaForenameSurnameCase = 0;
    caches.m_fSurnameCached = false;
    caches.m_eSurnameCase = 0;
    caches.m_fForenameCached = false;
    caches.m_eForenameCase = 0;
    caches.m_fFamiliarNameCached = false;
    caches.m_eFamiliarNameCase = 0;
    caches.m_pPrimaryParentsFamily = nullptr;
    caches.m_pBirthParentsFamily = nullptr;
    caches.m_fParentFamiliesCached = false;
    caches.m_fBirthDateCached = false;
    caches.m_pBirthDateEvent = nullptr;
    caches.m_pBirthDateStrictEvent = nullptr;
    caches.m_fBirthPlaceCached = false;
    caches.m_eBirthPlaceFormat = 0;
    caches.m_pBirthPlaceEvent = nullptr;
    caches.m_eBirthPlaceStrictFormat = 0;
    caches.m_pBirthPlaceStrictEvent = nullptr;
    caches.m_fDeathDateCached = false;
    caches.m_pDeathDateEvent = nullptr;
    caches.m_pDeathDateStrictEvent = nullptr;
    caches.m_fDeathPlaceCached = false;
    caches.m_eDeathPlaceFormat = 0;
    caches.m_pDeathPlaceEvent = nullptr;
    caches.m_eDeathPlaceStrictFormat = 0;
    caches.m_pDeathPlaceStrictEvent = nullptr;
    caches.m_fLifeSpanCached = false;
    caches.m_fFamiliesAsChildCached = false;
    caches.m_fFamiliesAsSpouseCached = false;
    caches.m_fSortedEventsCached = false;
    caches.m_fAllEventsByDateCached = false;
    caches.m_fSortedAttributesCached = false;
    caches.m_fSortedLdsOrdinancesCached = false;
    caches.m_fSubmittersCached = false;
    caches.m_fSortedAssociationsCached = false;
    caches.m_fAliasesCached = false;
    caches.m_fDescendantInterestSubmittersCached = false;
    caches.m_fAncestorInterestSubmittersCached = false;
    caches.m_fSortedUserReferencesCached = false;
    caches.m_fEstimatedBirthDateCached = false;
    caches.m_fEstimateFromChildrenCached = false;
    caches.m_fEstimateFromParentsCached = false;
    caches.m_fEstimateFromSiblingsCached = false;
    caches.m_fEstimateFromEventsCached = false;
}

// Clears only part of the caches. The sort key, the sex and the sorted event, attribute,
// association, user-reference, submitter and alias lists stay cached, and the case and
// place-format stamps keep their values.
void CGedIndiRec::ResetCaches()
{
    if (!m_pCaches)
        return;
    CCaches& caches = *m_pCaches;
    caches.m_fChronItemsBuilt = false;
    caches.m_fFullnameCached = false;
    caches.m_fSurnameCommaForenameCached = false;
    caches.m_fSurnameCached = false;
    caches.m_fForenameCached = false;
    caches.m_fFamiliarNameCached = false;
    caches.m_fBirthPlaceCached = false;
    caches.m_fDeathPlaceCached = false;
    caches.m_fLifeSpanCached = false;
    caches.m_fEstimatedBirthDateCached = false;
    caches.m_fEstimateFromChildrenCached = false;
    caches.m_fEstimateFromParentsCached = false;
    caches.m_fEstimateFromSiblingsCached = false;
    caches.m_fEstimateFromEventsCached = false;
    // Everything built from the substitute-event and LDS settings follows them
    // too: the dates, the lists that hold LDS data and the lists sorted by
    // marriage dates, which their families drop at the same time.
    caches.m_fBirthDateCached = false;
    caches.m_pBirthDateEvent = nullptr;
    caches.m_pBirthDateStrictEvent = nullptr;
    caches.m_fDeathDateCached = false;
    caches.m_pDeathDateEvent = nullptr;
    caches.m_pDeathDateStrictEvent = nullptr;
    caches.m_fSortedLdsOrdinancesCached = false;
    caches.m_fAllEventsByDateCached = false;
    caches.m_fFamiliesAsChildCached = false;
    caches.m_fFamiliesAsSpouseCached = false;
    caches.m_fParentFamiliesCached = false;
    caches.m_pPrimaryParentsFamily = nullptr;
    caches.m_pBirthParentsFamily = nullptr;
}
