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
// Clears recs, then adds each pointer that resolves to a record. Unresolved pointers are skipped,
// so recs can be shorter than pointers. The cast assumes each resolved record is a TRec.
template<class TRec>
void ResolvePointers(CGed const* pGed, QVector<TGedValueNodePair<CGedPtr> > const& pointers, QList<TRec const*>& recs)
{
    recs.clear();
    for (auto const& pair : pointers)
        if (CGedRec const* pRec = GedRecResolve(pGed, pair.m_value))
            recs.append(static_cast<TRec const*>(pRec));
}

// Replaces pointers with the list's values in list order; the reserve avoids regrowth while
// appending.
template<class TList, class TStructure>
void CopyPointers(TList const& list, QList<TStructure const*>& pointers)
{
    pointers.clear();
    pointers.reserve(list.size());
    for (auto const& pair : list)
        pointers.append(pair.m_value);
}

// Builds a (family, link) pair for each link whose family resolves. It then stable-sorts by
// marriage date, so families with equal dates keep their file order.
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

// Built on the first call and kept; FamiliesAsSpouse works the same way for spouse links.
QList<TGedFamChildPair> const& CGedIndiRec::FamiliesAsChild() const
{
    if (!Caches().m_fFamiliesAsChildCached) {
        Caches().m_fFamiliesAsChildCached = true;
        ResolveFamilies(m_pGed, m_aChildToFamilyLinks, Caches().m_aFamiliesAsChild);
    }
    return Caches().m_aFamiliesAsChild;
}

QList<TGedFamSpousePair> const& CGedIndiRec::FamiliesAsSpouse() const
{
    if (!Caches().m_fFamiliesAsSpouseCached) {
        Caches().m_fFamiliesAsSpouseCached = true;
        ResolveFamilies(m_pGed, m_aSpouseToFamilyLinks, Caches().m_aFamiliesAsSpouse);
    }
    return Caches().m_aFamiliesAsSpouse;
}

// Holds pointers into m_aEvents, stable-sorted by date so same-date events keep their file order.
// SortedAttributes is built the same way.
QList<CGedIndiEventStructure const*> const& CGedIndiRec::SortedEvents() const
{
    if (!Caches().m_fSortedEventsCached) {
        Caches().m_fSortedEventsCached = true;
        CopyPointers(m_aEvents, Caches().m_aSortedEvents);
        GedStableSort(Caches().m_aSortedEvents, GedEventDateLessThan);
    }
    return Caches().m_aSortedEvents;
}

QList<CGedIndiAttributeStructure const*> const& CGedIndiRec::SortedAttributes() const
{
    if (!Caches().m_fSortedAttributesCached) {
        Caches().m_fSortedAttributesCached = true;
        CopyPointers(m_aAttributes, Caches().m_aSortedAttributes);
        GedStableSort(Caches().m_aSortedAttributes, GedEventDateLessThan);
    }
    return Caches().m_aSortedAttributes;
}

QList<CGedLdsStructure const*> const& CGedIndiRec::SortedLdsOrdinances() const
{
    // The cache is cleared and left empty when LDS output is off, so callers still get a valid
    // empty list.
    if (!Caches().m_fSortedLdsOrdinancesCached) {
        Caches().m_fSortedLdsOrdinancesCached = true;
        Caches().m_aSortedLdsOrdinances.clear();
        if (GedRecLdsEnabled(m_pGed)) {
            CopyPointers(m_aLdsOrdinances, Caches().m_aSortedLdsOrdinances);
            GedStableSort(Caches().m_aSortedLdsOrdinances, GedEventDateLessThan);
        }
    }
    return Caches().m_aSortedLdsOrdinances;
}

// Merges events, attributes and (when enabled) ordinances into one list, then stable-sorts it. On
// equal dates, events stay before attributes and attributes before ordinances.
QList<CGedEventStructure const*> const& CGedIndiRec::AllEventsByDate() const
{
    if (!Caches().m_fAllEventsByDateCached) {
        Caches().m_fAllEventsByDateCached = true;
        Caches().m_aAllEventsByDate.clear();
        for (auto const& pair : m_aEvents)
            Caches().m_aAllEventsByDate.append(pair.m_value);
        for (auto const& pair : m_aAttributes)
            Caches().m_aAllEventsByDate.append(pair.m_value);
        if (GedRecLdsEnabled(m_pGed))
            for (auto const& pair : m_aLdsOrdinances)
                Caches().m_aAllEventsByDate.append(pair.m_value);
        GedStableSort(Caches().m_aAllEventsByDate, GedEventDateLessThan);
    }
    return Caches().m_aAllEventsByDate;
}

// Returns the other partner in pFam, or null when this individual is neither partner. The returned
// partner can itself be null when the family names only one.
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

// Only "M" or "F", in either case, sets a flag. A missing SEX or any other value leaves both flags
// false.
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

// Picks two families from the child links: the birth family, and a primary family that stands in
// when there is no birth family.
void CGedIndiRec::CacheParentFamilies() const
{
    if (Caches().m_fParentFamiliesCached)
        return;
    CGedFamRec const* pAdopted = nullptr;
    CGedFamRec const* pBirth = nullptr;
    CGedFamRec const* pFoster = nullptr;
    CGedFamRec const* pSealing = nullptr;
    CGedFamRec const* pFallback = nullptr;
    // Families are visited in marriage-date order, so for each pedigree kind the last matching
    // family wins.
    for (TGedFamChildPair const& pair : FamiliesAsChild()) {
        CGedChildToFamilyLink const* pLink = pair.second;
        // A link with no pedigree always becomes the fallback, overwriting any earlier one.
        if (!pLink->m_pPedigree) {
            pFallback = pair.first;
            continue;
        }
        // The pedigree is compared upper-cased, so "birth" and "BIRTH" match alike. An
        // unrecognised value becomes the fallback only if none is set yet, and a later link
        // without pedigree still replaces it.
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
    // The birth family is the BIRTH one, else the fallback. The primary family tries birth, then
    // adopted, foster and sealing. For example, links marked only ADOPTED and FOSTER give no birth
    // family and make the adopted family primary.
    Caches().m_pBirthParentsFamily = pBirth ? pBirth : pFallback;
    if (Caches().m_pBirthParentsFamily)
        Caches().m_pPrimaryParentsFamily = Caches().m_pBirthParentsFamily;
    else if (pAdopted)
        Caches().m_pPrimaryParentsFamily = pAdopted;
    else if (pFoster)
        Caches().m_pPrimaryParentsFamily = pFoster;
    else
        Caches().m_pPrimaryParentsFamily = pSealing;
    // Set only after both pointers are stored.
    Caches().m_fParentFamiliesCached = true;
}

CGedFamRec const* CGedIndiRec::BirthParentsFamily() const
{
    CacheParentFamilies();
    return Caches().m_pBirthParentsFamily;
}

CGedFamRec const* CGedIndiRec::PrimaryParentsFamily() const
{
    CacheParentFamilies();
    return Caches().m_pPrimaryParentsFamily;
}

QString CGedIndiRec::ParentsLabel(CGedFamRec const* pFam, CGedChildToFamilyLink const* pLink) const
{
    CacheParentFamilies();
    // For the birth family the label is "Parents" when it is the only family as child, else "Birth
    // Parents". Other families take the link's text, or "Other Parents" when that is empty.
    if (pFam && pFam == Caches().m_pBirthParentsFamily)
        return FamiliesAsChild().size() < 2 ? QStringLiteral("Parents") : QStringLiteral("Birth Parents");
    QString strText = pLink ? pLink->PedigreeParentsText() : QString();
    if (strText.isEmpty())
        strText = QStringLiteral("Other Parents");
    return strText;
}

QString CGedIndiRec::ChildPedigreeText(CGedFamRec const* pFam) const
{
    // The first matching family's link gives the text. A family this individual is not a child of
    // gives an empty string.
    for (TGedFamChildPair const& pair : FamiliesAsChild())
        if (pair.first == pFam)
            return pair.second->PedigreeChildText();
    return QString();
}

// The submitter, ancestor-interest and descendant-interest lists each resolve their pointers once
// and sort by submitter name.
QList<CGedSubmRec const*> const& CGedIndiRec::Submitters() const
{
    if (!Caches().m_fSubmittersCached) {
        Caches().m_fSubmittersCached = true;
        ResolvePointers(m_pGed, Rare().m_aSUBM, Caches().m_aSubmitters);
        GedStableSort(Caches().m_aSubmitters, GedSubmNameLessThan);
    }
    return Caches().m_aSubmitters;
}

QList<CGedSubmRec const*> const& CGedIndiRec::AncestorInterestSubmitters() const
{
    if (!Caches().m_fAncestorInterestSubmittersCached) {
        Caches().m_fAncestorInterestSubmittersCached = true;
        ResolvePointers(m_pGed, Rare().m_aANCI, Caches().m_aAncestorInterestSubmitters);
        GedStableSort(Caches().m_aAncestorInterestSubmitters, GedSubmNameLessThan);
    }
    return Caches().m_aAncestorInterestSubmitters;
}

QList<CGedSubmRec const*> const& CGedIndiRec::DescendantInterestSubmitters() const
{
    if (!Caches().m_fDescendantInterestSubmittersCached) {
        Caches().m_fDescendantInterestSubmittersCached = true;
        ResolvePointers(m_pGed, Rare().m_aDESI, Caches().m_aDescendantInterestSubmitters);
        GedStableSort(Caches().m_aDescendantInterestSubmitters, GedSubmNameLessThan);
    }
    return Caches().m_aDescendantInterestSubmitters;
}

QList<CGedIndiRec const*> const& CGedIndiRec::Aliases() const
{
    if (!Caches().m_fAliasesCached) {
        Caches().m_fAliasesCached = true;
        ResolvePointers(m_pGed, Rare().m_aALIA, Caches().m_aAliases);
        // Aliases are sorted by the individual sort key rather than by display name.
        GedStableSort(Caches().m_aAliases, GedIndiSortKeyLessThan);
    }
    return Caches().m_aAliases;
}

// Associations and user references keep pointers into the record's own lists, each sorted by its
// own comparator.
QList<CGedAssociationStructure const*> const& CGedIndiRec::SortedAssociations() const
{
    if (!Caches().m_fSortedAssociationsCached) {
        Caches().m_fSortedAssociationsCached = true;
        CopyPointers(Rare().m_aAssociations, Caches().m_aSortedAssociations);
        GedStableSort(Caches().m_aSortedAssociations, GedAssociationLessThan);
    }
    return Caches().m_aSortedAssociations;
}

QList<CGedUserReferenceStructure const*> const& CGedIndiRec::SortedUserReferences() const
{
    if (!Caches().m_fSortedUserReferencesCached) {
        Caches().m_fSortedUserReferencesCached = true;
        CopyPointers(Rare().m_aUserReferences, Caches().m_aSortedUserReferences);
        GedStableSort(Caches().m_aSortedUserReferences, GedUserReferenceLessThan);
    }
    return Caches().m_aSortedUserReferences;
}

bool CGedIndiRec::HasChildren() const
{
    // True as soon as any family in which this individual is a spouse has a child.
    for (TGedFamSpousePair const& pair : FamiliesAsSpouse())
        if (!pair.first->Children().isEmpty())
            return true;
    return false;
}

CGedIndiRec const* CGedIndiRec::BirthFather() const
{
    // Father and mother come only from the birth family. With no birth family both are null, even
    // when a primary family exists.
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
        // The chart filters ask whether the named tab has content. Conditions not handled here go
        // to the base class.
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
