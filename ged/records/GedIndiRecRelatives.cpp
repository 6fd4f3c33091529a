// The individual's families, parents, partners, sex and the linked-record
// and structure lists, each built once and sorted.

#include "ged/records/GedIndiRec.h"

#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedRecSettings.h"
#include "ged/records/GedSubmRec.h"

#include <algorithm>

namespace
{
template<class TRec>
void ResolvePointers(CGed const* pGed, QList<TGedValueNodePair<CGedPtr> > const& pointers, QList<TRec const*>& recs)
{
    recs.clear();
    for (auto const& pair : pointers)
        if (CGedRec const* pRec = GedRecResolve(pGed, pair.m_value))
            recs.append(static_cast<TRec const*>(pRec));
}

template<class TList, class TStructure>
void CopyPointers(TList const& list, QList<TStructure const*>& pointers)
{
    pointers.clear();
    pointers.reserve(list.size());
    for (auto const& pair : list)
        pointers.append(pair.m_value);
}

template<class TLinks, class TPair>
void ResolveFamilies(CGed const* pGed, TLinks const& links, QList<TPair>& families)
{
    families.clear();
    for (auto const& pair : links)
        if (CGedRec const* pRec = GedRecResolve(pGed, pair.m_value->m_ptrFamily))
            families.append(TPair(static_cast<CGedFamRec const*>(pRec), pair.m_value));
    GedStableSort(families, [](TPair const& a, TPair const& b) { return GedFamMarriageDateLessThan(a, b); });
}
}

QList<TGedFamChildPair> const& CGedIndiRec::FamiliesAsChild() const
{
    if (!m_fFamiliesAsChildCached) {
        m_fFamiliesAsChildCached = true;
        ResolveFamilies(m_pGed, m_aChildToFamilyLinks, m_aFamiliesAsChild);
    }
    return m_aFamiliesAsChild;
}

QList<TGedFamSpousePair> const& CGedIndiRec::FamiliesAsSpouse() const
{
    if (!m_fFamiliesAsSpouseCached) {
        m_fFamiliesAsSpouseCached = true;
        ResolveFamilies(m_pGed, m_aSpouseToFamilyLinks, m_aFamiliesAsSpouse);
    }
    return m_aFamiliesAsSpouse;
}

QList<CGedIndiEventStructure const*> const& CGedIndiRec::SortedEvents() const
{
    if (!m_fSortedEventsCached) {
        m_fSortedEventsCached = true;
        CopyPointers(m_aEvents, m_aSortedEvents);
        GedStableSort(m_aSortedEvents, GedEventDateLessThan);
    }
    return m_aSortedEvents;
}

QList<CGedIndiAttributeStructure const*> const& CGedIndiRec::SortedAttributes() const
{
    if (!m_fSortedAttributesCached) {
        m_fSortedAttributesCached = true;
        CopyPointers(m_aAttributes, m_aSortedAttributes);
        GedStableSort(m_aSortedAttributes, GedEventDateLessThan);
    }
    return m_aSortedAttributes;
}

QList<CGedLdsStructure const*> const& CGedIndiRec::SortedLdsOrdinances() const
{
    if (!m_fSortedLdsOrdinancesCached) {
        m_fSortedLdsOrdinancesCached = true;
        m_aSortedLdsOrdinances.clear();
        if (GedRecLdsEnabled(m_pGed)) {
            CopyPointers(m_aLdsOrdinances, m_aSortedLdsOrdinances);
            GedStableSort(m_aSortedLdsOrdinances, GedEventDateLessThan);
        }
    }
    return m_aSortedLdsOrdinances;
}

QList<CGedEventStructure const*> const& CGedIndiRec::AllEventsByDate() const
{
    if (!m_fAllEventsByDateCached) {
        m_fAllEventsByDateCached = true;
        m_aAllEventsByDate.clear();
        for (auto const& pair : m_aEvents)
            m_aAllEventsByDate.append(pair.m_value);
        for (auto const& pair : m_aAttributes)
            m_aAllEventsByDate.append(pair.m_value);
        if (GedRecLdsEnabled(m_pGed))
            for (auto const& pair : m_aLdsOrdinances)
                m_aAllEventsByDate.append(pair.m_value);
        GedStableSort(m_aAllEventsByDate, GedEventDateLessThan);
    }
    return m_aAllEventsByDate;
}

CGedIndiRec const* CGedIndiRec::SpouseInFamily(CGedFamRec const* pFam) const
{
    CGedIndiRec const* pHusband = pFam->Husband();
    CGedIndiRec const* pWife = pFam->Wife();
    if (pHusband == this)
        return pWife;
    if (pWife == this)
        return pHusband;
    return nullptr;
}

void CGedIndiRec::CacheSex() const
{
    m_fSexCached = true;
    m_fMale = false;
    m_fFemale = false;
    if (m_pSEX) {
        QString const& strSex = m_pSEX->m_value;
        m_fMale = strSex.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0;
        m_fFemale = strSex.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
    }
}

void CGedIndiRec::CacheParentFamilies() const
{
    if (m_fParentFamiliesCached)
        return;
    CGedFamRec const* pAdopted = nullptr;
    CGedFamRec const* pBirth = nullptr;
    CGedFamRec const* pFoster = nullptr;
    CGedFamRec const* pSealing = nullptr;
    CGedFamRec const* pFallback = nullptr;
    for (TGedFamChildPair const& pair : FamiliesAsChild()) {
        CGedChildToFamilyLink const* pLink = pair.second;
        if (!pLink->m_pPedigree) {
            pFallback = pair.first;
            continue;
        }
        QString const strPedigree = pLink->m_pPedigree->m_value.toUpper();
        if (strPedigree == QLatin1String("ADOPTED"))
            pAdopted = pair.first;
        else if (strPedigree == QLatin1String("BIRTH"))
            pBirth = pair.first;
        else if (strPedigree == QLatin1String("FOSTER"))
            pFoster = pair.first;
        else if (strPedigree == QLatin1String("SEALING"))
            pSealing = pair.first;
        else if (!pFallback)
            pFallback = pair.first;
    }
    m_pBirthParentsFamily = pBirth ? pBirth : pFallback;
    if (m_pBirthParentsFamily)
        m_pPrimaryParentsFamily = m_pBirthParentsFamily;
    else if (pAdopted)
        m_pPrimaryParentsFamily = pAdopted;
    else if (pFoster)
        m_pPrimaryParentsFamily = pFoster;
    else
        m_pPrimaryParentsFamily = pSealing;
    m_fParentFamiliesCached = true;
}

CGedFamRec const* CGedIndiRec::BirthParentsFamily() const
{
    CacheParentFamilies();
    return m_pBirthParentsFamily;
}

CGedFamRec const* CGedIndiRec::PrimaryParentsFamily() const
{
    CacheParentFamilies();
    return m_pPrimaryParentsFamily;
}

QString CGedIndiRec::ParentsLabel(CGedFamRec const* pFam, CGedChildToFamilyLink const* pLink) const
{
    CacheParentFamilies();
    if (pFam && pFam == m_pBirthParentsFamily)
        return FamiliesAsChild().size() < 2 ? QStringLiteral("Parents") : QStringLiteral("Birth Parents");
    QString strText = pLink ? pLink->PedigreeParentsText() : QString();
    if (strText.isEmpty())
        strText = QStringLiteral("Other Parents");
    return strText;
}

QString CGedIndiRec::ChildPedigreeText(CGedFamRec const* pFam) const
{
    for (TGedFamChildPair const& pair : FamiliesAsChild())
        if (pair.first == pFam)
            return pair.second->PedigreeChildText();
    return QString();
}

QList<CGedSubmRec const*> const& CGedIndiRec::Submitters() const
{
    if (!m_fSubmittersCached) {
        m_fSubmittersCached = true;
        ResolvePointers(m_pGed, m_aSUBM, m_aSubmitters);
        GedStableSort(m_aSubmitters, GedSubmNameLessThan);
    }
    return m_aSubmitters;
}

QList<CGedSubmRec const*> const& CGedIndiRec::AncestorInterestSubmitters() const
{
    if (!m_fAncestorInterestSubmittersCached) {
        m_fAncestorInterestSubmittersCached = true;
        ResolvePointers(m_pGed, m_aANCI, m_aAncestorInterestSubmitters);
        GedStableSort(m_aAncestorInterestSubmitters, GedSubmNameLessThan);
    }
    return m_aAncestorInterestSubmitters;
}

QList<CGedSubmRec const*> const& CGedIndiRec::DescendantInterestSubmitters() const
{
    if (!m_fDescendantInterestSubmittersCached) {
        m_fDescendantInterestSubmittersCached = true;
        ResolvePointers(m_pGed, m_aDESI, m_aDescendantInterestSubmitters);
        GedStableSort(m_aDescendantInterestSubmitters, GedSubmNameLessThan);
    }
    return m_aDescendantInterestSubmitters;
}

QList<CGedIndiRec const*> const& CGedIndiRec::Aliases() const
{
    if (!m_fAliasesCached) {
        m_fAliasesCached = true;
        ResolvePointers(m_pGed, m_aALIA, m_aAliases);
        GedStableSort(m_aAliases, GedIndiSortKeyLessThan);
    }
    return m_aAliases;
}

QList<CGedAssociationStructure const*> const& CGedIndiRec::SortedAssociations() const
{
    if (!m_fSortedAssociationsCached) {
        m_fSortedAssociationsCached = true;
        CopyPointers(m_aAssociations, m_aSortedAssociations);
        GedStableSort(m_aSortedAssociations, GedAssociationLessThan);
    }
    return m_aSortedAssociations;
}

QList<CGedUserReferenceStructure const*> const& CGedIndiRec::SortedUserReferences() const
{
    if (!m_fSortedUserReferencesCached) {
        m_fSortedUserReferencesCached = true;
        CopyPointers(m_aUserReferences, m_aSortedUserReferences);
        GedStableSort(m_aSortedUserReferences, GedUserReferenceLessThan);
    }
    return m_aSortedUserReferences;
}

bool CGedIndiRec::HasChildren() const
{
    for (TGedFamSpousePair const& pair : FamiliesAsSpouse())
        if (!pair.first->Children().isEmpty())
            return true;
    return false;
}

CGedIndiRec const* CGedIndiRec::BirthFather() const
{
    CGedFamRec const* pFam = BirthParentsFamily();
    return pFam ? pFam->Husband() : nullptr;
}

CGedIndiRec const* CGedIndiRec::BirthMother() const
{
    CGedFamRec const* pFam = BirthParentsFamily();
    return pFam ? pFam->Wife() : nullptr;
}

bool CGedIndiRec::SatisfiesFilterCondition(ERecordFilterCondition eCondition) const
{
    switch (eCondition) {
    case RECORDFILTER_WITHDESCENDANTSCHARTS:
        return HasTabContent(QStringLiteral("descchart"));
    case RECORDFILTER_WITHPEDIGREECHARTS:
        return HasTabContent(QStringLiteral("pedigree"));
    case RECORDFILTER_WITHFAMILYCHARTS: {
        // Both tabs are asked, as the pages build both.
        bool const fChild = HasTabContent(QStringLiteral("famchild"));
        bool const fSpouse = HasTabContent(QStringLiteral("famspouse"));
        return fChild || fSpouse;
    }
    case RECORDFILTER_WITHISSUE:
        return HasChildren();
    default:
        return CGedRec::SatisfiesFilterCondition(eCondition);
    }
}
