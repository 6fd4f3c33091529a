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
    TGedBirthEstimate const none(-1, CCmnDate());
    m_estimatedBirthDate = none;
    m_estimateFromChildren = none;
    m_estimateFromParents = none;
    m_estimateFromSiblings = none;
    m_estimateFromEvents = none;
}

void CGedIndiRec::InitCaches()
{
    InitBaseCaches();
    m_fFullnameCached = false;
    m_eFullnameForenameCase = 0;
    m_eFullnameSurnameCase = 0;
    m_fSortKeyCached = false;
    m_fSurnameCommaForenameCached = false;
    m_eSurnameCommaForenameForenameCase = 0;
    m_eSurnameCommaForenameSurnameCase = 0;
    m_fSurnameCached = false;
    m_eSurnameCase = 0;
    m_fForenameCached = false;
    m_eForenameCase = 0;
    m_fFamiliarNameCached = false;
    m_eFamiliarNameCase = 0;
    m_pPrimaryParentsFamily = nullptr;
    m_pBirthParentsFamily = nullptr;
    m_fParentFamiliesCached = false;
    m_fBirthDateCached = false;
    m_pBirthDateEvent = nullptr;
    m_pBirthDateStrictEvent = nullptr;
    m_fBirthPlaceCached = false;
    m_eBirthPlaceFormat = 0;
    m_pBirthPlaceEvent = nullptr;
    m_eBirthPlaceStrictFormat = 0;
    m_pBirthPlaceStrictEvent = nullptr;
    m_fDeathDateCached = false;
    m_pDeathDateEvent = nullptr;
    m_pDeathDateStrictEvent = nullptr;
    m_fDeathPlaceCached = false;
    m_eDeathPlaceFormat = 0;
    m_pDeathPlaceEvent = nullptr;
    m_eDeathPlaceStrictFormat = 0;
    m_pDeathPlaceStrictEvent = nullptr;
    m_fLifeSpanCached = false;
    m_fFamiliesAsChildCached = false;
    m_fFamiliesAsSpouseCached = false;
    m_fSortedEventsCached = false;
    m_fAllEventsByDateCached = false;
    m_fSortedAttributesCached = false;
    m_fSortedLdsOrdinancesCached = false;
    m_fSexCached = false;
    m_fMale = false;
    m_fFemale = false;
    m_fSubmittersCached = false;
    m_fSortedAssociationsCached = false;
    m_fAliasesCached = false;
    m_fDescendantInterestSubmittersCached = false;
    m_fAncestorInterestSubmittersCached = false;
    m_fSortedUserReferencesCached = false;
    m_fBusy = false;
    m_fEstimatedBirthDateCached = false;
    m_fEstimateFromChildrenCached = false;
    m_fEstimateFromParentsCached = false;
    m_fEstimateFromSiblingsCached = false;
    m_fEstimateFromEventsCached = false;
}

void CGedIndiRec::ResetCaches()
{
    m_fChronItemsBuilt = false;
    m_fFullnameCached = false;
    m_fSurnameCommaForenameCached = false;
    m_fSurnameCached = false;
    m_fForenameCached = false;
    m_fFamiliarNameCached = false;
    m_fBirthPlaceCached = false;
    m_fDeathPlaceCached = false;
    m_fLifeSpanCached = false;
    m_fEstimatedBirthDateCached = false;
    m_fEstimateFromChildrenCached = false;
    m_fEstimateFromParentsCached = false;
    m_fEstimateFromSiblingsCached = false;
    m_fEstimateFromEventsCached = false;
    // Everything built from the substitute-event and LDS settings follows them
    // too: the dates, the lists that hold LDS data and the lists sorted by
    // marriage dates, which their families drop at the same time.
    m_fBirthDateCached = false;
    m_pBirthDateEvent = nullptr;
    m_pBirthDateStrictEvent = nullptr;
    m_fDeathDateCached = false;
    m_pDeathDateEvent = nullptr;
    m_pDeathDateStrictEvent = nullptr;
    m_fSortedLdsOrdinancesCached = false;
    m_fAllEventsByDateCached = false;
    m_fFamiliesAsChildCached = false;
    m_fFamiliesAsSpouseCached = false;
    m_fParentFamiliesCached = false;
    m_pPrimaryParentsFamily = nullptr;
    m_pBirthParentsFamily = nullptr;
}
