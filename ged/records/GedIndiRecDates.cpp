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
    // main stays a default CGedDate unless a dated main-tag event is met, so callers test *ppMain
    // rather than the date itself.
    CGedDate main;
    *ppMain = nullptr;
    *ppSubstitute = nullptr;
    // Undated events can fill neither role, so a dated substitute ahead of an undated BIRT still
    // counts.
    for (CGedIndiEventStructure const* pEvent : events) {
        if (!pEvent->m_pDate)
            continue;
        // The walk stops at the first dated main-tag event, so only substitutes met before it are
        // seen. For example, with CHR 1800 before BIRT 1799, both are found; with BIRT first, no
        // substitute is recorded.
        if (pEvent->m_strTag == strTag) {
            main = pEvent->m_pDate->m_value;
            *ppMain = pEvent;
            break;
        }
        // Only the first listed substitute is kept, none in strict mode. When none is found,
        // *pSubstitute is left untouched and the caller's default value stands.
        if (!*ppSubstitute && !fStrict && asSubstitutes.contains(pEvent->m_strTag)) {
            *pSubstitute = pEvent->m_pDate->m_value;
            *ppSubstitute = pEvent;
        }
    }
    return main;
}

// A missing place gives an empty string. Otherwise the name is run through the case conversion
// chosen by ePlaceFormat.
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
    // A main-tag event with a non-empty converted place returns at once, even after a substitute
    // was taken. For example, with CHR at Leeds and then BIRT at York, the result is York with the
    // BIRT event. With only CHR at Leeds, the result is Leeds.
    QString strSubstitute;
    CGedEventStructure const* pSubstitute = nullptr;
    for (CGedIndiEventStructure const* pEvent : events) {
        if (!pEvent->m_pPlace)
            continue;
        bool const fMain = pEvent->m_strTag == strTag;
        // Non-main events are skipped before the costly conversion when a substitute is already
        // held, in strict mode, or when their tag is not a listed substitute.
        if (!fMain && (pSubstitute || fStrict || !asSubstitutes.contains(pEvent->m_strTag)))
            continue;
        QString const strPlace = PlaceText(pEvent, ePlaceFormat);
        // A place that converts to empty counts as no place, so a later event of either kind can
        // still supply one.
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
    // ppEvent is optional. It gets the substitute event, or null when nothing was found.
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
    // A null event, as from a walk that found nothing, gives an empty strict place and a null
    // event.
    bool const fMain = pEvent && pEvent->m_strTag == strTag;
    strStrict = fMain ? strPlace : QString();
    pStrictEvent = fMain ? pEvent : nullptr;
}

// The pair holds a spread first and a date second. A negative spread marks an unknown estimate,
// and a lower spread is the tighter estimate when estimates are compared.
bool IsKnownEstimate(TGedBirthEstimate const& estimate)
{
    return estimate.first >= 0;
}

// Moves an estimate by whole years, spreading it by the given amount.
TGedBirthEstimate Shifted(TGedBirthEstimate const& estimate, int nYears, int nSpread)
{
    // For example, (0, 1850) shifted by -13 years with a spread of 37 becomes (37, 1837). Spreads
    // add up over each step of a chain of relatives.
    TGedBirthEstimate shifted = estimate;
    shifted.second.AddYears(nYears);
    shifted.first += nSpread;
    return shifted;
}

// The date the estimates take from a birth date: the end of a range, else its start.
CCmnDate Pick(CGedDate const& date)
{
    // For a single date the second part is empty, so the first is used. When both parts are empty,
    // the result is empty.
    return GedDateSecond(date).IsEmpty() ? GedDateFirst(date) : GedDateSecond(date);
}
}

// Only a BIRT event with a date stops the walk in FindEventDate, so when that BIRT date is not
// usable, the substitute is whatever listed event came before it. In non-strict mode, LDS BAPL
// ordinances are a last resort, used only when no event substitute has a usable date and BAPL is
// one of the listed substitutes.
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
    // ppEvent is cleared so that callers never keep a pointer from an earlier call.
    if (ppEvent)
        *ppEvent = nullptr;
    return CGedDate();
}

// Same shape as FindBirthDate, with no ordinance fallback.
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

// Not cached: each call walks the events and converts places again. BirthPlace is the cached form.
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

// The first call fills both the strict and the non-strict result whichever was asked for, so later
// calls of either kind are lookups. The cache holds until its flag is cleared, as
// ForgetEventCaches does.
CGedDate CGedIndiRec::BirthDate(bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!Caches().m_fBirthDateCached) {
        Caches().m_fBirthDateCached = true;
        Caches().m_birthDateStrict = FindBirthDate(true, &Caches().m_pBirthDateStrictEvent);
        Caches().m_birthDate = FindBirthDate(false, &Caches().m_pBirthDateEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? Caches().m_pBirthDateStrictEvent : Caches().m_pBirthDateEvent;
    return fStrict ? Caches().m_birthDateStrict : Caches().m_birthDate;
}

CGedDate CGedIndiRec::DeathDate(bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!Caches().m_fDeathDateCached) {
        Caches().m_fDeathDateCached = true;
        Caches().m_deathDateStrict = FindDeathDate(true, &Caches().m_pDeathDateStrictEvent);
        Caches().m_deathDate = FindDeathDate(false, &Caches().m_pDeathDateEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? Caches().m_pDeathDateStrictEvent : Caches().m_pDeathDateEvent;
    return fStrict ? Caches().m_deathDateStrict : Caches().m_deathDate;
}

QString CGedIndiRec::BirthPlace(int ePlaceFormat, bool fStrict, CGedEventStructure const** ppEvent) const
{
    // The cache is keyed on the place format. Repeated calls with one format reuse it, while a
    // change of format redoes the walk, so calls that alternate formats recompute each time.
    if (!Caches().m_fBirthPlaceCached || Caches().m_eBirthPlaceFormat != ePlaceFormat || Caches().m_eBirthPlaceStrictFormat != ePlaceFormat) {
        Caches().m_fBirthPlaceCached = true;
        Caches().m_eBirthPlaceFormat = ePlaceFormat;
        // Only the non-strict walk is run, and StrictFromSubstitute derives the strict result from
        // it.
        Caches().m_strBirthPlace = FindBirthPlace(false, &Caches().m_pBirthPlaceEvent, ePlaceFormat);
        Caches().m_eBirthPlaceStrictFormat = ePlaceFormat;
        StrictFromSubstitute(g_strBIRT, Caches().m_strBirthPlace, Caches().m_pBirthPlaceEvent, Caches().m_strBirthPlaceStrict,
                             Caches().m_pBirthPlaceStrictEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? Caches().m_pBirthPlaceStrictEvent : Caches().m_pBirthPlaceEvent;
    return fStrict ? Caches().m_strBirthPlaceStrict : Caches().m_strBirthPlace;
}

// Mirrors BirthPlace with DEAT and the life-end substitutes.
QString CGedIndiRec::DeathPlace(int ePlaceFormat, bool fStrict, CGedEventStructure const** ppEvent) const
{
    if (!Caches().m_fDeathPlaceCached || Caches().m_eDeathPlaceFormat != ePlaceFormat || Caches().m_eDeathPlaceStrictFormat != ePlaceFormat) {
        Caches().m_fDeathPlaceCached = true;
        Caches().m_eDeathPlaceFormat = ePlaceFormat;
        Caches().m_strDeathPlace = FindDeathPlace(false, &Caches().m_pDeathPlaceEvent, ePlaceFormat);
        Caches().m_eDeathPlaceStrictFormat = ePlaceFormat;
        StrictFromSubstitute(g_strDEAT, Caches().m_strDeathPlace, Caches().m_pDeathPlaceEvent, Caches().m_strDeathPlaceStrict,
                             Caches().m_pDeathPlaceStrictEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? Caches().m_pDeathPlaceStrictEvent : Caches().m_pDeathPlaceEvent;
    return fStrict ? Caches().m_strDeathPlaceStrict : Caches().m_strDeathPlace;
}

// The own-birth step of three estimates: true when the individual's own birth
// date settles the estimate.
static bool OwnBirthEstimate(CGedIndiRec const* pIndi, TGedBirthEstimate& estimate)
{
    // The non-strict birth date is used, so substitute events count as the individual's own birth.
    CGedDate const birth = pIndi->BirthDate(false);
    if (!GedDateIsUsable(birth))
        return false;
    CCmnDate const pick = Pick(birth);
    // A usable date whose picked part is empty still settles the step, as an unknown estimate, so
    // relatives are not consulted. An own date gets spread 0.
    estimate = pick.IsEmpty() ? TGedBirthEstimate(-1, CCmnDate()) : TGedBirthEstimate(0, pick);
    return true;
}

// Recurses down through the children. The cached flag and a placeholder unknown are stored before
// any recursion, so an individual reached again during the same walk reads unknown instead of
// recursing.
void CGedIndiRec::CacheEstimateFromChildren() const
{
    if (Caches().m_fEstimateFromChildrenCached)
        return;
    Caches().m_fEstimateFromChildrenCached = true;
    Caches().m_estimateFromChildren = TGedBirthEstimate(-1, CCmnDate());
    // Met again through a cycle of family links: nothing to add.
    if (m_fBusy)
        return;
    m_fBusy = true;
    TGedBirthEstimate result(-1, CCmnDate());
    if (!OwnBirthEstimate(this, result)) {
        TGedBirthEstimate best(-1, CCmnDate());
        for (TGedFamSpousePair const& pair : FamiliesAsSpouse()) {
            for (CGedIndiRec const* pChild : pair.first->Children()) {
                // Each child's estimate is computed first, and the parent then reads it from that
                // child's cache.
                pChild->CacheEstimateFromChildren();
                TGedBirthEstimate const& child = pChild->Caches().m_estimateFromChildren;
                if (!IsKnownEstimate(child))
                    continue;
                // The tightest child estimate wins, and equal spreads go to the earlier date.
                if (!IsKnownEstimate(best) || child.first < best.first
                    || (child.first == best.first && GedCmnDateLessThan(child.second, best.second)))
                    best = child;
            }
        }
        // For example, a child with (0, 1850) gives a mother (37, 1837) and a father (63, 1837).
        // Grandchildren add their spreads on top.
        if (IsKnownEstimate(best))
            result = Shifted(best, -13, IsFemale() ? 37 : 63);
    }
    Caches().m_estimateFromChildren = result;
    m_fBusy = false;
}

// Recurses up through the birth parents, with the same placeholder and busy-flag guard as
// CacheEstimateFromChildren.
void CGedIndiRec::CacheEstimateFromParents() const
{
    if (Caches().m_fEstimateFromParentsCached)
        return;
    Caches().m_fEstimateFromParentsCached = true;
    Caches().m_estimateFromParents = TGedBirthEstimate(-1, CCmnDate());
    if (m_fBusy)
        return;
    m_fBusy = true;
    TGedBirthEstimate result(-1, CCmnDate());
    if (!OwnBirthEstimate(this, result)) {
        TGedBirthEstimate father(-1, CCmnDate());
        TGedBirthEstimate mother(-1, CCmnDate());
        // A father's estimate is moved 75 years later with spread 63, and a mother's 49 years
        // later with spread 37. For example, a mother at (0, 1800) gives (37, 1849).
        if (CGedIndiRec const* pFather = BirthFather()) {
            pFather->CacheEstimateFromParents();
            if (IsKnownEstimate(pFather->Caches().m_estimateFromParents))
                father = Shifted(pFather->Caches().m_estimateFromParents, 75, 63);
        }
        if (CGedIndiRec const* pMother = BirthMother()) {
            pMother->CacheEstimateFromParents();
            if (IsKnownEstimate(pMother->Caches().m_estimateFromParents))
                mother = Shifted(pMother->Caches().m_estimateFromParents, 49, 37);
        }
        // The mother's estimate wins when the father's is unknown or wider. On equal spreads it
        // wins only when the father's date is earlier. Otherwise the father's is taken, which may
        // itself be unknown.
        if (IsKnownEstimate(mother) && (!IsKnownEstimate(father) || mother.first < father.first))
            result = mother;
        else if (IsKnownEstimate(mother) && mother.first == father.first
                 && GedCmnDateLessThan(father.second, mother.second))
            result = mother;
        else
            result = father;
    }
    Caches().m_estimateFromParents = result;
    m_fBusy = false;
}

// Does not recurse: sibling birth dates are read directly through their cached BirthDate.
void CGedIndiRec::CacheEstimateFromSiblings() const
{
    if (Caches().m_fEstimateFromSiblingsCached)
        return;
    Caches().m_fEstimateFromSiblingsCached = true;
    Caches().m_estimateFromSiblings = TGedBirthEstimate(-1, CCmnDate());
    TGedBirthEstimate result(-1, CCmnDate());
    if (OwnBirthEstimate(this, result)) {
        Caches().m_estimateFromSiblings = result;
        return;
    }
    CGedIndiRec const* pMother = BirthMother();
    CGedIndiRec const* pFather = BirthFather();
    // Scans every child of every family in which the parent is a spouse, including half-siblings,
    // and skips this individual. pSkipMother drops the children already counted through the
    // mother.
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
        // For example, an earliest sibling born in 1820 gives (37, 1857). The father's side is
        // tried only when the mother's side gives nothing.
        CCmnDate const earliest = earliestChild(pMother, nullptr);
        if (!earliest.IsEmpty())
            result = Shifted(TGedBirthEstimate(0, earliest), 37, 37);
    }
    if (!IsKnownEstimate(result) && pFather) {
        CCmnDate const earliest = earliestChild(pFather, pMother);
        if (!earliest.IsEmpty())
            result = Shifted(TGedBirthEstimate(0, earliest), 63, 63);
    }
    Caches().m_estimateFromSiblings = result;
}

// Takes the first event in AllEventsByDate that has a usable date, using the start of its date,
// unlike Pick. The walk stops there even when that start is empty, which leaves the estimate
// unknown.
void CGedIndiRec::CacheEstimateFromEvents() const
{
    if (Caches().m_fEstimateFromEventsCached)
        return;
    Caches().m_fEstimateFromEventsCached = true;
    Caches().m_estimateFromEvents = TGedBirthEstimate(-1, CCmnDate());
    for (CGedEventStructure const* pEvent : AllEventsByDate()) {
        if (!pEvent->m_pDate || !GedDateIsUsable(pEvent->m_pDate->m_value))
            continue;
        CCmnDate const& first = GedDateFirst(pEvent->m_pDate->m_value);
        if (!first.IsEmpty())
            Caches().m_estimateFromEvents = TGedBirthEstimate(0, first);
        break;
    }
}

// Preference: the tighter of the children and parents estimates, with ties going to children.
// Events come next, and siblings only after that. For example, parents (37, 1849) against children
// (63, 1837) gives the parents' estimate.
void CGedIndiRec::CacheEstimatedBirthDate() const
{
    if (Caches().m_fEstimatedBirthDateCached)
        return;
    Caches().m_fEstimatedBirthDateCached = true;
    Caches().m_estimatedBirthDate = TGedBirthEstimate(-1, CCmnDate());
    CacheEstimateFromChildren();
    CacheEstimateFromParents();
    bool const fChildren = IsKnownEstimate(Caches().m_estimateFromChildren);
    bool const fParents = IsKnownEstimate(Caches().m_estimateFromParents);
    if (fChildren && fParents)
        Caches().m_estimatedBirthDate = Caches().m_estimateFromParents.first < Caches().m_estimateFromChildren.first ? Caches().m_estimateFromParents
                                                                                           : Caches().m_estimateFromChildren;
    else if (fChildren)
        Caches().m_estimatedBirthDate = Caches().m_estimateFromChildren;
    else if (fParents)
        Caches().m_estimatedBirthDate = Caches().m_estimateFromParents;
    else {
        CacheEstimateFromEvents();
        if (IsKnownEstimate(Caches().m_estimateFromEvents)) {
            Caches().m_estimatedBirthDate = Caches().m_estimateFromEvents;
        } else {
            CacheEstimateFromSiblings();
            Caches().m_estimatedBirthDate = Caches().m_estimateFromSiblings;
        }
    }
}
