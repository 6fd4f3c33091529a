// The family's entries in the marriage and all-dates and all-places
// indexes: one entry per present partner, naming the other partner and the
// family beside it.

#include "ged/records/GedFamRec.h"

#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/doc/GedTags.h"
#include "ged/pages/IndexTarget.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedRecSettings.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

namespace
{
// Appends one entry per present partner to four parallel lists: keys, names, sortKeys and targets.
// Each entry adds exactly one item to each list, so an index refers to the same entry in all four.
// With both partners there are two entries, and each names the other partner. With only a husband
// there is one entry whose other partner is null. With neither partner nothing is added. Each
// target is allocated here and left in targets.
template<class K>
void AddPartnerEntries(CGedFamRec const* pFam, K const& key, QList<K>& keys, QStringList& names,
                       QStringList& sortKeys, QList<CIndexTarget*>& targets, CGedIndiRec const* pHusband,
                       CGedIndiRec const* pWife, QString const& strWithLabel, QString const& strAloneLabel,
                       QString const& strPhrase)
{
    // The second row swaps the roles, so the same loop body serves the husband's entry and the
    // wife's entry.
    CGedIndiRec const* const apPartners[2][2] = {{pHusband, pWife}, {pWife, pHusband}};
    for (auto const& partners : apPartners) {
        CGedIndiRec const* pPartner = partners[0];
        CGedIndiRec const* pOther = partners[1];
        if (!pPartner)
            continue;
        // Every entry for a family uses the same key, for example the marriage date, whichever
        // partner it is filed under.
        keys.append(key);
        names.append(pPartner->IndexNameWithLifeSpan());
        sortKeys.append(pPartner->SortKeyWithLifeSpan());
        // The label is chosen from the other partner, so a lone partner gets strAloneLabel.
        targets.append(new CRecordIndexTarget(pPartner,
                                              CGedFamRec::PartnerEntryLabel(pOther, strWithLabel, strAloneLabel),
                                              pOther, strPhrase, pFam));
    }
}

// Visits the events of the all-dates and all-places indexes, sealings last
// when they are shown at all, without gathering them in a list of their own.
template <class TVisit>
void ForEachIndexedEvent(CGedFamRec const* pFam, TVisit visit)
{
    // Events come in date order from the cache, and sealings follow only when LDS is enabled.
    // Sealings are therefore never mixed into the event dates here.
    for (CGedFamEventStructure const* pEvent : pFam->SortedEvents())
        visit(pEvent);
    if (GedRecLdsEnabled(pFam->Ged()))
        for (CGedLdsStructure const* pSealing : pFam->SortedLdsSpouseSealings())
            visit(pSealing);
}
}

// strWithLabel is used only when there is another partner and the label is not empty. Otherwise
// strAloneLabel is used. For example, the marriage indexes pass "spouse" and an empty alone label,
// so a family with only a wife gives her entry an empty label.
QString CGedFamRec::PartnerEntryLabel(CGedIndiRec const* pOther, QString const& strWithLabel,
                                      QString const& strAloneLabel)
{
    if (pOther && !strWithLabel.isEmpty())
        return strWithLabel;
    return strAloneLabel;
}

// Fixes the key type as QString for the shared template; AddPartnerDateEntries does the same for
// CGedDate.
void CGedFamRec::AddPartnerStringEntries(QString const& strKey, QStringList& keys, QStringList& names,
                                         QStringList& sortKeys, QList<CIndexTarget*>& targets,
                                         CGedIndiRec const* pHusband, CGedIndiRec const* pWife,
                                         QString const& strWithLabel, QString const& strAloneLabel,
                                         QString const& strPhrase) const
{
    AddPartnerEntries<QString>(this, strKey, keys, names, sortKeys, targets, pHusband, pWife, strWithLabel,
                               strAloneLabel, strPhrase);
}

void CGedFamRec::AddPartnerDateEntries(CGedDate const& key, QList<CGedDate>& keys, QStringList& names,
                                       QStringList& sortKeys, QList<CIndexTarget*>& targets,
                                       CGedIndiRec const* pHusband, CGedIndiRec const* pWife,
                                       QString const& strWithLabel, QString const& strAloneLabel,
                                       QString const& strPhrase) const
{
    AddPartnerEntries<CGedDate>(this, key, keys, names, sortKeys, targets, pHusband, pWife, strWithLabel,
                                strAloneLabel, strPhrase);
}

void CGedFamRec::AddPartnerPlaceEntries(QString const& strPlace, QStringList& keys, QStringList& names,
                                        QStringList& sortKeys, QList<CIndexTarget*>& targets,
                                        CGedIndiRec const* pHusband, CGedIndiRec const* pWife,
                                        QString const& strWithLabel, QString const& strAloneLabel,
                                        QString const& strPhrase) const
{
    // Each form of the place becomes its own key. For example, a place with three forms and two
    // partners adds six entries.
    for (QString const& strKey : PlaceIndexForms(strPlace))
        AddPartnerStringEntries(strKey, keys, names, sortKeys, targets, pHusband, pWife, strWithLabel,
                                strAloneLabel, strPhrase);
}

// Adds the family's place entries for one index type and ignores any other type. The place case
// setting is applied to every place before it is tested or used as a key.
void CGedFamRec::CollectStringIndexEntries(EIndexEntryType eType, QStringList& keys, QStringList& names,
                                           QStringList& sortKeys, QList<CIndexTarget*>& targets) const
{
    int const ePlaceCase = GedRecPlaceCase(m_pGed);
    if (eType == INDEXENTRY_MARRIAGEPLACE) {
        CGedFamEventStructure const* pEvent = nullptr;
        // The non-strict lookup lets an alternate family-start event supply the place when no MARR
        // event has one. pEvent then names that event, and its noun becomes the phrase.
        QString const strPlace = MarriagePlace(ePlaceCase, false, &pEvent);
        if (!strPlace.isEmpty())
            AddPartnerPlaceEntries(strPlace, keys, names, sortKeys, targets, Husband(), Wife(),
                                   QStringLiteral("spouse"), QString(),
                                   GedRecSubstituteEventNoun(m_pGed, pEvent, g_strMARR));
    } else if (eType == INDEXENTRY_ALLPLACES) {
        ForEachIndexedEvent(this, [&](CGedEventStructure const* pEvent) {
            // Events without a place are skipped. So are events whose place is empty after case
            // conversion, and events whose tag has no entry in m_mapEventNouns.
            if (!pEvent->m_pPlace)
                return;
            QString const strPlace = GedApplyCaseConversion(ePlaceCase, pEvent->m_pPlace->m_value.m_strName);
            QString const strNoun = m_pGed->m_mapEventNouns.value(pEvent->m_strTag);
            if (strPlace.isEmpty() || strNoun.isEmpty())
                return;
            AddPartnerPlaceEntries(strPlace, keys, names, sortKeys, targets, Husband(), Wife(),
                                   m_pGed->m_mapFamEventNounsWith.value(pEvent->m_strTag), strNoun, QString());
        });
    }
}

// Works the same way as the place collector but keys entries by date. Any other index type adds
// nothing.
void CGedFamRec::CollectDateIndexEntries(EIndexEntryType eType, QList<CGedDate>& keys, QStringList& names,
                                         QStringList& sortKeys, QList<CIndexTarget*>& targets) const
{
    if (eType == INDEXENTRY_MARRIAGEDATE) {
        CGedFamEventStructure const* pEvent = nullptr;
        CGedDate const date = MarriageDate(false, &pEvent);
        // The marriage index leaves out a date that GedDateIsUsable rejects. The all-dates branch
        // below tests only that a date is present.
        if (GedDateIsUsable(date))
            AddPartnerDateEntries(date, keys, names, sortKeys, targets, Husband(), Wife(), QStringLiteral("spouse"),
                                  QString(), GedRecSubstituteEventNoun(m_pGed, pEvent, g_strMARR));
    } else if (eType == INDEXENTRY_ALLDATES) {
        ForEachIndexedEvent(this, [&](CGedEventStructure const* pEvent) {
            if (!pEvent->m_pDate)
                return;
            // A tag without a noun keeps its event out of the all-dates index, even when the event
            // has a date.
            QString const strNoun = m_pGed->m_mapEventNouns.value(pEvent->m_strTag);
            if (strNoun.isEmpty())
                return;
            AddPartnerDateEntries(pEvent->m_pDate->m_value, keys, names, sortKeys, targets, Husband(), Wife(),
                                  m_pGed->m_mapFamEventNounsWith.value(pEvent->m_strTag), strNoun, QString());
        });
    }
}
