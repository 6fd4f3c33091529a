#include "ged/records/GedIndiRec.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

namespace
{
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
    GedTakeText(m_aUnexpectedNodes, g_strRESN, m_pRESN);
    m_aNames.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strSEX, m_pSEX);
    QString const strSex = m_pSEX ? m_pSEX->m_value.toUpper() : QString();
    bool const fMale = strSex == QLatin1String("M");
    bool const fFemale = strSex == QLatin1String("F");
    m_aEvents.SetFrom(&m_aUnexpectedNodes);
    MarkSex(m_aEvents, fMale, fFemale);
    m_aAttributes.SetFrom(&m_aUnexpectedNodes);
    MarkSex(m_aAttributes, fMale, fFemale);
    m_aLdsOrdinances.SetFrom(&m_aUnexpectedNodes);
    MarkSex(m_aLdsOrdinances, fMale, fFemale);
    m_aChildToFamilyLinks.SetFrom(&m_aUnexpectedNodes);
    m_aSpouseToFamilyLinks.SetFrom(&m_aUnexpectedNodes);
    GedRecTakePointers(m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM, m_aSUBM);
    m_aAssociations.SetFrom(&m_aUnexpectedNodes);
    GedRecTakePointers(m_aUnexpectedNodes, g_strALIA, GEDREC_INDI, m_aALIA);
    GedRecTakePointers(m_aUnexpectedNodes, g_strANCI, GEDREC_SUBM, m_aANCI);
    GedRecTakePointers(m_aUnexpectedNodes, g_strDESI, GEDREC_SUBM, m_aDESI);
    GedTakeText(m_aUnexpectedNodes, g_strRFN, m_pRFN);
    GedTakeText(m_aUnexpectedNodes, g_strAFN, m_pAFN);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    m_aMultimediaLinks.SetFrom(&m_aUnexpectedNodes);
    GedCompact(m_aUnexpectedNodes);
}

CGedIndiRec::CGedIndiRec(CGedIndiRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_pRESN(other.m_pRESN),
      m_aNames(other.m_aNames),
      m_pSEX(other.m_pSEX),
      m_aEvents(other.m_aEvents),
      m_aAttributes(other.m_aAttributes),
      m_aLdsOrdinances(other.m_aLdsOrdinances),
      m_aChildToFamilyLinks(other.m_aChildToFamilyLinks),
      m_aSpouseToFamilyLinks(other.m_aSpouseToFamilyLinks),
      m_aSUBM(other.m_aSUBM),
      m_aAssociations(other.m_aAssociations),
      m_aALIA(other.m_aALIA),
      m_aANCI(other.m_aANCI),
      m_aDESI(other.m_aDESI),
      m_pRFN(other.m_pRFN),
      m_pAFN(other.m_pAFN),
      m_aUserReferences(other.m_aUserReferences),
      m_pRIN(other.m_pRIN),
      m_pCHAN(other.m_pCHAN),
      m_aNotes(other.m_aNotes),
      m_aCitations(other.m_aCitations),
      m_aMultimediaLinks(other.m_aMultimediaLinks)
{
    InitMembers();
    m_fPrivatized = other.m_fPrivatized;
    m_fDescendantsPrivatizedWalked = other.m_fDescendantsPrivatizedWalked;
    m_fDescendantsExcludedWalked = other.m_fDescendantsExcludedWalked;
}

CGedIndiRec::~CGedIndiRec() = default;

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

void CGedIndiRec::InitCaches()
{
    InitBaseCaches();
    m_fBusy = false;
    m_fSexCached = false;
    m_fMale = false;
    m_fFemale = false;
    // Nothing cached yet: nothing to forget.
    if (!m_pCaches)
        return;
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
