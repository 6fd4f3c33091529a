// The individual's entries in the name, place and date indexes.

#include "ged/records/GedIndiRec.h"

#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/doc/GedTags.h"
#include "ged/pages/IndexTarget.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedRecSettings.h"
#include "ged/structs/GedIndiAttributeStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"
#include "ged/structs/GedPersonalNameStructure.h"

namespace
{
// Events, then attributes, then (when shown at all) ordinances, each list in
// its date order.
QList<CGedEventStructure const*> IndexedEvents(CGedIndiRec const* pIndi)
{
    QList<CGedEventStructure const*> apEvents;
    for (CGedIndiEventStructure const* pEvent : pIndi->SortedEvents())
        apEvents.append(pEvent);
    for (CGedIndiAttributeStructure const* pAttribute : pIndi->SortedAttributes())
        apEvents.append(pAttribute);
    if (GedRecLdsEnabled(pIndi->Ged()))
        for (CGedLdsStructure const* pOrdinance : pIndi->SortedLdsOrdinances())
            apEvents.append(pOrdinance);
    return apEvents;
}

}

void CGedIndiRec::AddStringIndexEntry(QStringList& keys, QStringList& names, QStringList& sortKeys,
                                      QList<CIndexTarget*>& targets, QString const& strText,
                                      QString const& strContext) const
{
    if (strText.isEmpty())
        return;
    keys.append(strText);
    names.append(IndexNameWithLifeSpan());
    sortKeys.append(SortKeyWithLifeSpan());
    targets.append(new CRecordIndexTarget(this, strContext));
}

void CGedIndiRec::AddPlaceIndexEntries(QStringList& keys, QStringList& names, QStringList& sortKeys,
                                       QList<CIndexTarget*>& targets, QString const& strPlace,
                                       QString const& strContext) const
{
    for (QString const& strForm : PlaceIndexForms(strPlace))
        AddStringIndexEntry(keys, names, sortKeys, targets, strForm, strContext);
}

void CGedIndiRec::AddDateIndexEntry(QList<CGedDate>& keys, QStringList& names, QStringList& sortKeys,
                                    QList<CIndexTarget*>& targets, CGedDate const& date,
                                    QString const& strContext) const
{
    if (!GedDateIsUsable(date))
        return;
    keys.append(date);
    names.append(IndexNameWithLifeSpan());
    sortKeys.append(SortKeyWithLifeSpan());
    targets.append(new CRecordIndexTarget(this, strContext));
}

void CGedIndiRec::CollectStringIndexEntries(EIndexEntryType eType, QStringList& keys, QStringList& names,
                                            QStringList& sortKeys, QList<CIndexTarget*>& targets) const
{
    int const ePlaceCase = GedRecPlaceCase(m_pGed);
    switch (eType) {
    case INDEXENTRY_NAME: {
        QStringList asSurnames, asForenames, asSortKeys;
        for (auto const& pair : m_aNames)
            pair.m_value->GetIndexEntryParts(asSurnames, asForenames, asSortKeys, GedRecForenameCase(m_pGed),
                                             GedRecSurnameCase(m_pGed));
        for (int i = 0; i < asSurnames.size(); ++i) {
            keys.append(asSurnames.at(i));
            names.append(AppendLifeSpan(asForenames.at(i)));
            sortKeys.append(AppendLifeSpan(asSortKeys.at(i)));
            targets.append(new CRecordIndexTarget(this, QString()));
        }
        break;
    }
    case INDEXENTRY_BIRTHPLACE: {
        CGedEventStructure const* pEvent = nullptr;
        QString const strPlace = BirthPlace(ePlaceCase, false, &pEvent);
        if (!strPlace.isEmpty())
            AddPlaceIndexEntries(keys, names, sortKeys, targets, strPlace,
                                 GedRecSubstituteEventNoun(m_pGed, pEvent, g_strBIRT));
        break;
    }
    case INDEXENTRY_ALLPLACES:
        for (CGedEventStructure const* pEvent : IndexedEvents(this)) {
            if (!pEvent->m_pPlace)
                continue;
            QString const strPlace = GedApplyCaseConversion(ePlaceCase, pEvent->m_pPlace->m_value.m_strName);
            if (!strPlace.isEmpty())
                AddPlaceIndexEntries(keys, names, sortKeys, targets, strPlace,
                                     m_pGed->m_mapEventNouns.value(pEvent->m_strTag));
        }
        break;
    default:
        break;
    }
}

void CGedIndiRec::CollectDateIndexEntries(EIndexEntryType eType, QList<CGedDate>& keys, QStringList& names,
                                          QStringList& sortKeys, QList<CIndexTarget*>& targets) const
{
    switch (eType) {
    case INDEXENTRY_BIRTHDATE:
    case INDEXENTRY_DEATHDATE: {
        bool const fBirth = eType == INDEXENTRY_BIRTHDATE;
        CGedEventStructure const* pEvent = nullptr;
        CGedDate const date = fBirth ? BirthDate(false, &pEvent) : DeathDate(false, &pEvent);
        if (GedDateIsUsable(date))
            AddDateIndexEntry(keys, names, sortKeys, targets, date,
                              GedRecSubstituteEventNoun(m_pGed, pEvent, fBirth ? g_strBIRT : g_strDEAT));
        break;
    }
    case INDEXENTRY_ALLDATES:
        for (CGedEventStructure const* pEvent : IndexedEvents(this))
            if (pEvent->m_pDate)
                AddDateIndexEntry(keys, names, sortKeys, targets, pEvent->m_pDate->m_value,
                                  m_pGed->m_mapEventNouns.value(pEvent->m_strTag));
        break;
    default:
        break;
    }
}
