// The individual's birth and death dates and places, strict or with the
// substitute events of the settings, and its estimated birth date.

#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecHelpers.h"

#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecSettings.h"

namespace
{
// The date of an event, strict on the main tag or with the first listed
// substitute, walking the events in date order.
CGedDate FindEventDate(QList<CGedIndiEventStructure const*> const& events, QString const& strTag,
                       QStringList const& asSubstitutes, bool fStrict, CGedEventStructure const** ppMain,
                       CGedEventStructure const** ppSubstitute, CGedDate* pSubstitute)
{
    CGedDate main;
    *ppMain = nullptr;
    *ppSubstitute = nullptr;
    for (CGedIndiEventStructure const* pEvent : events) {
        if (!pEvent->m_pDate)
            continue;
        if (pEvent->m_strTag == strTag) {
            main = pEvent->m_pDate->m_value;
            *ppMain = pEvent;
            break;
        }
        if (!*ppSubstitute && !fStrict && asSubstitutes.contains(pEvent->m_strTag)) {
            *pSubstitute = pEvent->m_pDate->m_value;
            *ppSubstitute = pEvent;
        }
    }
    return main;
}

QString PlaceText(CGedEventStructure const* pEvent, int ePlaceFormat)
{
    if (!pEvent->m_pPlace)
        return QString();
    return GedApplyCaseConversion(ePlaceFormat, pEvent->m_pPlace->m_value.m_strName);
}

// Only the events that could supply the place have their text converted:
// the conversion is the costly part.
QString FindEventPlace(QList<CGedIndiEventStructure const*> const& events, QString const& strTag,
                       QStringList const& asSubstitutes, bool fStrict, CGedEventStructure const** ppEvent,
                       int ePlaceFormat)
{
    QString strSubstitute;
    CGedEventStructure const* pSubstitute = nullptr;
    for (CGedIndiEventStructure const* pEvent : events) {
        if (!pEvent->m_pPlace)
            continue;
        bool const fMain = pEvent->m_strTag == strTag;
        if (!fMain && (pSubstitute || fStrict || !asSubstitutes.contains(pEvent->m_strTag)))
            continue;
        QString const strPlace = PlaceText(pEvent, ePlaceFormat);
        if (strPlace.isEmpty())
            continue;
        if (fMain) {
            if (ppEvent)
                *ppEvent = pEvent;
            return strPlace;
        }
        strSubstitute = strPlace;
        pSubstitute = pEvent;
    }
    if (ppEvent)
        *ppEvent = pSubstitute;
    return pSubstitute ? strSubstitute : QString();
}

// The strict variant from the substitute one: a place of the main event wins
// in both, so the strict place is the substitute walk's when it came from
// the main event, and none otherwise.
void StrictFromSubstitute(QString const& strTag, QString const& strPlace, CGedEventStructure const* pEvent,
                          QString& strStrict, CGedEventStructure const*& pStrictEvent)
{
    bool const fMain = pEvent && pEvent->m_strTag == strTag;
    strStrict = fMain ? strPlace : QString();
    pStrictEvent = fMain ? pEvent : nullptr;
}

bool IsKnownEstimate(TGedBirthEstimate const& estimate)
{
    return estimate.first >= 0;
}

// Moves an estimate by whole years, spreading it by the given amount.
TGedBirthEstimate Shifted(TGedBirthEstimate const& estimate, int nYears, int nSpread)
{
    TGedBirthEstimate shifted = estimate;
    shifted.second.AddYears(nYears);
    shifted.first += nSpread;
    return shifted;
}

// The date the estimates take from a birth date: the end of a range, else its start.
CCmnDate Pick(CGedDate const& date)
{
    return GedDateSecond(date).IsEmpty() ? GedDateFirst(date) : GedDateSecond(date);
}
}

CGedDate CGedIndiRec::FindBirthDate(bool fStrict, CGedEventStructure const** ppEvent) const
{
    CGedEventStructure const* pBirth = nullptr;
    CGedEventStructure const* pSubstitute = nullptr;
    CGedDate substitute;
    QStringList const& asSubstitutes = GedRecLifeStartAlternateEvents(m_pGed);
    CGedDate const birth =
        FindEventDate(SortedEvents(), g_strBIRT, asSubstitutes, fStrict, &pBirth, &pSubstitute, &substitute);
    if (pBirth && GedDateIsUsable(birth)) {
        if (ppEvent)
            *ppEvent = pBirth;
        return birth;
    }
    if (!fStrict) {
        if (!GedDateIsUsable(substitute) && asSubstitutes.contains(g_strBAPL)) {
            for (CGedLdsStructure const* pOrdinance : SortedLdsOrdinances()) {
                if (pOrdinance->m_pDate && pOrdinance->m_strTag == g_strBAPL) {
                    substitute = pOrdinance->m_pDate->m_value;
                    pSubstitute = pOrdinance;
                    break;
                }
            }
        }
        if (GedDateIsUsable(substitute)) {
            if (ppEvent)
                *ppEvent = pSubstitute;
            return substitute;
        }
    }
    if (ppEvent)
        *ppEvent = nullptr;
    return CGedDate();
}

CGedDate CGedIndiRec::FindDeathDate(bool fStrict, CGedEventStructure const** ppEvent) const
{
    CGedEventStructure const* pDeath = nullptr;
    CGedEventStructure const* pSubstitute = nullptr;
    CGedDate substitute;
    CGedDate const death = FindEventDate(SortedEvents(), g_strDEAT, GedRecLifeEndAlternateEvents(m_pGed), fStrict,
                                         &pDeath, &pSubstitute, &substitute);
    if (pDeath && GedDateIsUsable(death)) {
        if (ppEvent)
            *ppEvent = pDeath;
        return death;
    }
    if (!fStrict && GedDateIsUsable(substitute)) {
        if (ppEvent)
            *ppEvent = pSubstitute;
        return substitute;
    }
    if (ppEvent)
        *ppEvent = nullptr;
    return CGedDate();
}

QString CGedIndiRec::FindBirthPlace(bool fStrict, CGedEventStructure const** ppEvent, int ePlaceFormat) const
{
    return FindEventPlace(SortedEvents(), g_strBIRT, GedRecLifeStartAlternateEvents(m_pGed), fStrict, ppEvent,
                          ePlaceFormat);
}

QString CGedIndiRec::FindDeathPlace(bool fStrict, CGedEventStructure const** ppEvent, int ePlaceFormat) const
{
    return FindEventPlace(SortedEvents(), g_strDEAT, GedRecLifeEndAlternateEvents(m_pGed), fStrict, ppEvent,
                          ePlaceFormat);
}

CGedDate CGedIndiRec::BirthDate(bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!m_fBirthDateCached) {
        m_fBirthDateCached = true;
        m_birthDateStrict = FindBirthDate(true, &m_pBirthDateStrictEvent);
        m_birthDate = FindBirthDate(false, &m_pBirthDateEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? m_pBirthDateStrictEvent : m_pBirthDateEvent;
    return fStrict ? m_birthDateStrict : m_birthDate;
}

CGedDate CGedIndiRec::DeathDate(bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!m_fDeathDateCached) {
        m_fDeathDateCached = true;
        m_deathDateStrict = FindDeathDate(true, &m_pDeathDateStrictEvent);
        m_deathDate = FindDeathDate(false, &m_pDeathDateEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? m_pDeathDateStrictEvent : m_pDeathDateEvent;
    return fStrict ? m_deathDateStrict : m_deathDate;
}

QString CGedIndiRec::BirthPlace(int ePlaceFormat, bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!m_fBirthPlaceCached || m_eBirthPlaceFormat != ePlaceFormat || m_eBirthPlaceStrictFormat != ePlaceFormat) {
        m_fBirthPlaceCached = true;
        m_eBirthPlaceFormat = ePlaceFormat;
        m_strBirthPlace = FindBirthPlace(false, &m_pBirthPlaceEvent, ePlaceFormat);
        m_eBirthPlaceStrictFormat = ePlaceFormat;
        StrictFromSubstitute(g_strBIRT, m_strBirthPlace, m_pBirthPlaceEvent, m_strBirthPlaceStrict,
                             m_pBirthPlaceStrictEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? m_pBirthPlaceStrictEvent : m_pBirthPlaceEvent;
    return fStrict ? m_strBirthPlaceStrict : m_strBirthPlace;
}

QString CGedIndiRec::DeathPlace(int ePlaceFormat, bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!m_fDeathPlaceCached || m_eDeathPlaceFormat != ePlaceFormat || m_eDeathPlaceStrictFormat != ePlaceFormat) {
        m_fDeathPlaceCached = true;
        m_eDeathPlaceFormat = ePlaceFormat;
        m_strDeathPlace = FindDeathPlace(false, &m_pDeathPlaceEvent, ePlaceFormat);
        m_eDeathPlaceStrictFormat = ePlaceFormat;
        StrictFromSubstitute(g_strDEAT, m_strDeathPlace, m_pDeathPlaceEvent, m_strDeathPlaceStrict,
                             m_pDeathPlaceStrictEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? m_pDeathPlaceStrictEvent : m_pDeathPlaceEvent;
    return fStrict ? m_strDeathPlaceStrict : m_strDeathPlace;
}

// The own-birth step of three estimates: true when the individual's own birth
// date settles the estimate.
static bool OwnBirthEstimate(CGedIndiRec const* pIndi, TGedBirthEstimate& estimate)
{
    CGedDate const birth = pIndi->BirthDate(false);
    if (!GedDateIsUsable(birth))
        return false;
    CCmnDate const pick = Pick(birth);
    estimate = pick.IsEmpty() ? TGedBirthEstimate(-1, CCmnDate()) : TGedBirthEstimate(0, pick);
    return true;
}

void CGedIndiRec::CacheEstimateFromChildren() const
{
    if (m_fEstimateFromChildrenCached)
        return;
    m_fEstimateFromChildrenCached = true;
    m_estimateFromChildren = TGedBirthEstimate(-1, CCmnDate());
    // Met again through a cycle of family links: nothing to add.
    if (m_fBusy)
        return;
    m_fBusy = true;
    TGedBirthEstimate result(-1, CCmnDate());
    if (!OwnBirthEstimate(this, result)) {
        TGedBirthEstimate best(-1, CCmnDate());
        for (TGedFamSpousePair const& pair : FamiliesAsSpouse()) {
            for (CGedIndiRec const* pChild : pair.first->Children()) {
                pChild->CacheEstimateFromChildren();
                TGedBirthEstimate const& child = pChild->m_estimateFromChildren;
                if (!IsKnownEstimate(child))
                    continue;
                if (!IsKnownEstimate(best) || child.first < best.first
                    || (child.first == best.first && GedCmnDateLessThan(child.second, best.second)))
                    best = child;
            }
        }
        if (IsKnownEstimate(best))
            result = Shifted(best, -13, IsFemale() ? 37 : 63);
    }
    m_estimateFromChildren = result;
    m_fBusy = false;
}

void CGedIndiRec::CacheEstimateFromParents() const
{
    if (m_fEstimateFromParentsCached)
        return;
    m_fEstimateFromParentsCached = true;
    m_estimateFromParents = TGedBirthEstimate(-1, CCmnDate());
    if (m_fBusy)
        return;
    m_fBusy = true;
    TGedBirthEstimate result(-1, CCmnDate());
    if (!OwnBirthEstimate(this, result)) {
        TGedBirthEstimate father(-1, CCmnDate());
        TGedBirthEstimate mother(-1, CCmnDate());
        if (CGedIndiRec const* pFather = BirthFather()) {
            pFather->CacheEstimateFromParents();
            if (IsKnownEstimate(pFather->m_estimateFromParents))
                father = Shifted(pFather->m_estimateFromParents, 75, 63);
        }
        if (CGedIndiRec const* pMother = BirthMother()) {
            pMother->CacheEstimateFromParents();
            if (IsKnownEstimate(pMother->m_estimateFromParents))
                mother = Shifted(pMother->m_estimateFromParents, 49, 37);
        }
        if (IsKnownEstimate(mother) && (!IsKnownEstimate(father) || mother.first < father.first))
            result = mother;
        else if (IsKnownEstimate(mother) && mother.first == father.first
                 && GedCmnDateLessThan(father.second, mother.second))
            result = mother;
        else
            result = father;
    }
    m_estimateFromParents = result;
    m_fBusy = false;
}

void CGedIndiRec::CacheEstimateFromSiblings() const
{
    if (m_fEstimateFromSiblingsCached)
        return;
    m_fEstimateFromSiblingsCached = true;
    m_estimateFromSiblings = TGedBirthEstimate(-1, CCmnDate());
    TGedBirthEstimate result(-1, CCmnDate());
    if (OwnBirthEstimate(this, result)) {
        m_estimateFromSiblings = result;
        return;
    }
    CGedIndiRec const* pMother = BirthMother();
    CGedIndiRec const* pFather = BirthFather();
    auto earliestChild = [this](CGedIndiRec const* pParent, CGedIndiRec const* pSkipMother) {
        CCmnDate earliest;
        for (TGedFamSpousePair const& pair : pParent->FamiliesAsSpouse()) {
            for (CGedIndiRec const* pChild : pair.first->Children()) {
                if (pChild == this)
                    continue;
                if (pSkipMother && pChild->BirthMother() == pSkipMother)
                    continue;
                CGedDate const birth = pChild->BirthDate(false);
                if (!GedDateIsUsable(birth))
                    continue;
                CCmnDate const pick = Pick(birth);
                if (!pick.IsEmpty() && GedCmnDateLessThan(pick, earliest))
                    earliest = pick;
            }
        }
        return earliest;
    };
    if (pMother) {
        CCmnDate const earliest = earliestChild(pMother, nullptr);
        if (!earliest.IsEmpty())
            result = Shifted(TGedBirthEstimate(0, earliest), 37, 37);
    }
    if (!IsKnownEstimate(result) && pFather) {
        CCmnDate const earliest = earliestChild(pFather, pMother);
        if (!earliest.IsEmpty())
            result = Shifted(TGedBirthEstimate(0, earliest), 63, 63);
    }
    m_estimateFromSiblings = result;
}

void CGedIndiRec::CacheEstimateFromEvents() const
{
    if (m_fEstimateFromEventsCached)
        return;
    m_fEstimateFromEventsCached = true;
    m_estimateFromEvents = TGedBirthEstimate(-1, CCmnDate());
    for (CGedEventStructure const* pEvent : AllEventsByDate()) {
        if (!pEvent->m_pDate || !GedDateIsUsable(pEvent->m_pDate->m_value))
            continue;
        CCmnDate const& first = GedDateFirst(pEvent->m_pDate->m_value);
        if (!first.IsEmpty())
            m_estimateFromEvents = TGedBirthEstimate(0, first);
        break;
    }
}

void CGedIndiRec::CacheEstimatedBirthDate() const
{
    if (m_fEstimatedBirthDateCached)
        return;
    m_fEstimatedBirthDateCached = true;
    m_estimatedBirthDate = TGedBirthEstimate(-1, CCmnDate());
    CacheEstimateFromChildren();
    CacheEstimateFromParents();
    bool const fChildren = IsKnownEstimate(m_estimateFromChildren);
    bool const fParents = IsKnownEstimate(m_estimateFromParents);
    if (fChildren && fParents)
        m_estimatedBirthDate = m_estimateFromParents.first < m_estimateFromChildren.first ? m_estimateFromParents
                                                                                           : m_estimateFromChildren;
    else if (fChildren)
        m_estimatedBirthDate = m_estimateFromChildren;
    else if (fParents)
        m_estimatedBirthDate = m_estimateFromParents;
    else {
        CacheEstimateFromEvents();
        if (IsKnownEstimate(m_estimateFromEvents)) {
            m_estimatedBirthDate = m_estimateFromEvents;
        } else {
            CacheEstimateFromSiblings();
            m_estimatedBirthDate = m_estimateFromSiblings;
        }
    }
}
