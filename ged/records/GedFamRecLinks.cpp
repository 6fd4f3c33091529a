// The family's partners, children, date-sorted lists, marriage date and
// place, display texts, order and record filter.

#include "ged/records/GedFamRec.h"

#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedRecSettings.h"

#include <algorithm>

namespace
{
// Returns null when the holder is empty. Otherwise it resolves the pointer through the document
// and casts the result to an individual.
CGedIndiRec const* ResolvePartner(CGed const* pGed, TCmnHoldPtr<TGedValueNodePair<CGedPtr> > const& holder)
{
    if (!holder)
        return nullptr;
    return static_cast<CGedIndiRec const*>(GedRecResolve(pGed, holder->m_value));
}

// A missing partner is shown as "Unknown". For example, a family with only a wife reads "Unknown x
// " followed by her text.
QString PartnerText(CGedIndiRec const* pPartner, int nType)
{
    return pPartner ? pPartner->DisplayText(nType) : QStringLiteral("Unknown");
}

CCmnHtml PartnerHTML(CGedIndiRec const* pPartner, int nType)
{
    return pPartner ? pPartner->DisplayHTML(nType) : CCmnHtml::FromText(QStringLiteral("Unknown"));
}
}

// Resolved once and then cached. The flag is set before resolving, so an unresolvable HUSB caches
// null and is not retried until the caches are rebuilt. Wife works the same way.
CGedIndiRec const* CGedFamRec::Husband() const
{
    if (!Caches().m_fHusbandCached) {
        Caches().m_fHusbandCached = true;
        Caches().m_pHusband = ResolvePartner(m_pGed, m_pHUSB);
    }
    return Caches().m_pHusband;
}

CGedIndiRec const* CGedFamRec::Wife() const
{
    if (!Caches().m_fWifeCached) {
        Caches().m_fWifeCached = true;
        Caches().m_pWife = ResolvePartner(m_pGed, m_pWIFE);
    }
    return Caches().m_pWife;
}

// Resolves each CHIL link and skips any that do not resolve. It then orders the children by birth
// date with a stable sort, so children with equal dates keep their CHIL order. The list is cached
// until the flag is cleared.
QList<CGedIndiRec const*> const& CGedFamRec::Children() const
{
    if (!Caches().m_fChildrenCached) {
        Caches().m_fChildrenCached = true;
        Caches().m_aChildren.clear();
        for (auto const& pair : m_aCHIL)
            if (CGedRec const* pRec = GedRecResolve(m_pGed, pair.m_value))
                Caches().m_aChildren.append(static_cast<CGedIndiRec const*>(pRec));
        // With zero or one child there is nothing to sort. The flag is already set, so the early
        // return still counts as cached.
        if (Caches().m_aChildren.size() < 2)
            return Caches().m_aChildren;
        // Birth dates are worked out once per child before the sort.
        QVector<QPair<CGedDate, CGedIndiRec const*> > keyed;
        keyed.reserve(Caches().m_aChildren.size());
        for (CGedIndiRec const* pChild : qAsConst(Caches().m_aChildren))
            keyed.append(qMakePair(pChild->BirthDate(false), pChild));
        GedStableSort(keyed, [](auto const& a, auto const& b) {
            return GedDateLessThan(a.first, b.first);
        });
        // Writes the sorted order back into the cached list in place; the sizes already match.
        for (int i = 0; i < keyed.size(); ++i)
            Caches().m_aChildren[i] = keyed.at(i).second;
    }
    return Caches().m_aChildren;
}

// Holds pointers to the events in m_aEvents, stably sorted by GedEventDateLessThan, so events that
// compare equal keep their record order.
QList<CGedFamEventStructure const*> const& CGedFamRec::SortedEvents() const
{
    if (!Caches().m_fSortedEventsCached) {
        Caches().m_fSortedEventsCached = true;
        Caches().m_aSortedEvents.clear();
        for (auto const& pair : m_aEvents)
            Caches().m_aSortedEvents.append(pair.m_value);
        GedStableSort(Caches().m_aSortedEvents, GedEventDateLessThan);
    }
    return Caches().m_aSortedEvents;
}

QList<CGedLdsStructure const*> const& CGedFamRec::SortedLdsSpouseSealings() const
{
    if (!Caches().m_fSortedLdsSpouseSealingsCached) {
        Caches().m_fSortedLdsSpouseSealingsCached = true;
        Caches().m_aSortedLdsSpouseSealings.clear();
        // When LDS is disabled the cached list stays empty. It is not recomputed until the flag is
        // cleared, for example by ForgetEventCaches.
        if (GedRecLdsEnabled(m_pGed)) {
            for (auto const& pair : m_aLdsSpouseSealings)
                Caches().m_aSortedLdsSpouseSealings.append(pair.m_value);
            GedStableSort(Caches().m_aSortedLdsSpouseSealings, GedEventDateLessThan);
        }
    }
    return Caches().m_aSortedLdsSpouseSealings;
}

// Merges events and, when LDS is enabled, sealings into one list before the sort, so sealings fall
// among the events by date.
QList<CGedEventStructure const*> const& CGedFamRec::AllEventsByDate() const
{
    if (!Caches().m_fAllEventsByDateCached) {
        Caches().m_fAllEventsByDateCached = true;
        Caches().m_aAllEventsByDate.clear();
        for (auto const& pair : m_aEvents)
            Caches().m_aAllEventsByDate.append(pair.m_value);
        if (GedRecLdsEnabled(m_pGed))
            for (auto const& pair : m_aLdsSpouseSealings)
                Caches().m_aAllEventsByDate.append(pair.m_value);
        GedStableSort(Caches().m_aAllEventsByDate, GedEventDateLessThan);
    }
    return Caches().m_aAllEventsByDate;
}

// Walks the date-sorted events that have a date. The first MARR event stops the walk. Before that,
// in non-strict mode, the first event whose tag is a family-start alternate is remembered. The
// MARR date wins if it is usable; otherwise the alternate date is used if it is usable and the
// mode is non-strict; otherwise an empty date is returned. Only alternates that sort before the
// first dated MARR can be chosen.
CGedDate CGedFamRec::FindMarriageDate(bool fStrict, CGedFamEventStructure const** ppEvent) const
{
    CGedDate marriage;
    CGedFamEventStructure const* pMarriage = nullptr;
    CGedDate alternate;
    CGedFamEventStructure const* pAlternate = nullptr;
    for (CGedFamEventStructure const* pEvent : SortedEvents()) {
        if (!pEvent->m_pDate)
            continue;
        if (pEvent->m_strTag == g_strMARR) {
            marriage = pEvent->m_pDate->m_value;
            pMarriage = pEvent;
            break;
        }
        if (!pAlternate && !fStrict && GedRecFamilyStartAlternateEvents(m_pGed).contains(pEvent->m_strTag)) {
            alternate = pEvent->m_pDate->m_value;
            pAlternate = pEvent;
        }
    }
    if (pMarriage && GedDateIsUsable(marriage)) {
        if (ppEvent)
            *ppEvent = pMarriage;
        return marriage;
    }
    // When the MARR date is unusable, ppEvent names the alternate, or null, even if the returned
    // date is empty. In strict mode no alternate is recorded, so the pointer is always null.
    if (ppEvent)
        *ppEvent = pAlternate;
    if (fStrict || !GedDateIsUsable(alternate))
        return CGedDate();
    return alternate;
}

CGedDate CGedFamRec::MarriageDate(bool fStrict, CGedFamEventStructure const** ppEvent) const
{
    // The first call computes both the strict and the non-strict result, so later calls in either
    // mode come from the cache.
    if (!Caches().m_fMarriageDateCached) {
        Caches().m_fMarriageDateCached = true;
        Caches().m_marriageDate = FindMarriageDate(false, &Caches().m_pMarriageDateEvent);
        Caches().m_marriageDateStrict = FindMarriageDate(true, &Caches().m_pMarriageDateStrictEvent);
    }
    if (ppEvent)
        *ppEvent = fStrict ? Caches().m_pMarriageDateStrictEvent : Caches().m_pMarriageDateEvent;
    return fStrict ? Caches().m_marriageDateStrict : Caches().m_marriageDate;
}

// Unlike FindMarriageDate, a MARR event with no place or an empty place does not stop the walk.
// The first MARR that has a non-empty place after case conversion wins, and alternates keep being
// considered until then.
QString CGedFamRec::FindMarriagePlace(bool fStrict, CGedFamEventStructure const** ppEvent, int ePlaceFormat) const
{
    QString strAlternate;
    CGedFamEventStructure const* pAlternate = nullptr;
    for (CGedFamEventStructure const* pEvent : SortedEvents()) {
        if (!pEvent->m_pPlace)
            continue;
        QString const strPlace =
            GedApplyCaseConversion(ePlaceFormat, pEvent->m_pPlace->m_value.m_strName);
        if (strPlace.isEmpty())
            continue;
        if (pEvent->m_strTag == g_strMARR) {
            if (ppEvent)
                *ppEvent = pEvent;
            return strPlace;
        }
        if (!pAlternate && !fStrict && GedRecFamilyStartAlternateEvents(m_pGed).contains(pEvent->m_strTag)) {
            strAlternate = strPlace;
            pAlternate = pEvent;
        }
    }
    if (ppEvent)
        *ppEvent = pAlternate;
    return pAlternate ? strAlternate : QString();
}

QString CGedFamRec::MarriagePlace(int ePlaceFormat, bool fStrict, CGedFamEventStructure const** ppEvent) const
{
    // The cache depends on the place format. A call with a different ePlaceFormat recomputes both
    // results. Both format fields are always set together, so they stay equal.
    if (!Caches().m_fMarriagePlaceCached || Caches().m_eMarriagePlaceFormat != ePlaceFormat
        || Caches().m_eMarriagePlaceStrictFormat != ePlaceFormat) {
        Caches().m_fMarriagePlaceCached = true;
        Caches().m_eMarriagePlaceFormat = ePlaceFormat;
        Caches().m_strMarriagePlace = FindMarriagePlace(false, &Caches().m_pMarriagePlaceEvent, ePlaceFormat);
        Caches().m_eMarriagePlaceStrictFormat = ePlaceFormat;
        Caches().m_strMarriagePlaceStrict = FindMarriagePlace(true, &Caches().m_pMarriagePlaceStrictEvent, ePlaceFormat);
    }
    if (ppEvent)
        *ppEvent = fStrict ? Caches().m_pMarriagePlaceStrictEvent : Caches().m_pMarriagePlaceEvent;
    return fStrict ? Caches().m_strMarriagePlaceStrict : Caches().m_strMarriagePlace;
}

// Both index types use the partners' INDEXNAME text, so no lifespan is added here. Every other
// type uses NAME. Both forms put the husband's text, then " x ", then the wife's text.
QString CGedFamRec::DisplayText(int nType) const
{
    switch (nType) {
    case GEDRECTEXT_KINDWORD:
        return QStringLiteral("Family");
    case GEDRECTEXT_XREF:
        return Xref();
    case GEDRECTEXT_INDEXNAMEWITHLIFESPAN:
    case GEDRECTEXT_INDEXNAME:
        return QStringLiteral("%1 x %2").arg(PartnerText(Husband(), GEDRECTEXT_INDEXNAME),
                                             PartnerText(Wife(), GEDRECTEXT_INDEXNAME));
    default:
        return QStringLiteral("%1 x %2").arg(PartnerText(Husband(), GEDRECTEXT_NAME),
                                             PartnerText(Wife(), GEDRECTEXT_NAME));
    }
}

CCmnHtml CGedFamRec::DisplayHTML(int nType) const
{
    // The kind word and the xref come from the base class. All other types build the same "husband
    // x wife" form as DisplayText.
    if (nType == GEDRECTEXT_KINDWORD || nType == GEDRECTEXT_XREF)
        return CGedRec::DisplayHTML(nType);
    bool const fIndex = nType == GEDRECTEXT_INDEXNAMEWITHLIFESPAN || nType == GEDRECTEXT_INDEXNAME;
    int const nPartnerType = fIndex ? GEDRECTEXT_INDEXNAME : GEDRECTEXT_NAME;
    return PartnerHTML(Husband(), nPartnerType) + CCmnHtml::FromText(QStringLiteral(" x "))
           + PartnerHTML(Wife(), nPartnerType);
}

// A record that is not a family is ordered by the base class. Two families are compared by the
// first pair of partners that is present on both sides, in this order: husband with husband, wife
// with wife, husband with the other's wife, then wife with the other's husband. For example, a
// family with only a wife against one with only a husband compares her with him. When no pair can
// be formed the result is false, so such families never sort before each other.
bool CGedFamRec::IsLessThan(CGedRec const* pOther) const
{
    if (!(pOther->Flags() & GEDREC_FAM))
        return CGedRec::IsLessThan(pOther);
    CGedFamRec const* pOtherFam = static_cast<CGedFamRec const*>(pOther);
    CGedIndiRec const* pHusband = Husband();
    CGedIndiRec const* pWife = Wife();
    CGedIndiRec const* pOtherHusband = pOtherFam->Husband();
    CGedIndiRec const* pOtherWife = pOtherFam->Wife();
    if (pHusband && pOtherHusband)
        return pHusband->IsLessThan(pOtherHusband);
    if (pWife && pOtherWife)
        return pWife->IsLessThan(pOtherWife);
    if (pHusband && pOtherWife)
        return pHusband->IsLessThan(pOtherWife);
    if (pWife && pOtherHusband)
        return pWife->IsLessThan(pOtherHusband);
    return false;
}

bool CGedFamRec::SatisfiesFilterCondition(ERecordFilterCondition eCondition) const
{
    switch (eCondition) {
    case RECORDFILTER_WITHDESCENDANTSCHARTS:
        return HasTabContent(QStringLiteral("descchart"));
    case RECORDFILTER_WITHPEDIGREECHARTS:
        return HasTabContent(QStringLiteral("pedigree"));
    case RECORDFILTER_WITHFAMILYCHARTS:
        return HasTabContent(QStringLiteral("famchart"));
    // Only children that resolve count, because Children drops unresolvable CHIL links.
    case RECORDFILTER_WITHISSUE:
        return !Children().isEmpty();
    default:
        return CGedRec::SatisfiesFilterCondition(eCondition);
    }
}
