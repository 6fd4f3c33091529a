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

#include <QStringBuilder>

namespace
{
// Visits events, then attributes, then (when shown at all) ordinances, each
// list in its date order, without gathering them in a list of their own.
template <class TVisit>
void ForEachIndexedEvent(CGedIndiRec const* pIndi, TVisit visit)
{
    for (CGedIndiEventStructure const* pEvent : pIndi->SortedEvents())
        visit(pEvent);
    for (CGedIndiAttributeStructure const* pAttribute : pIndi->SortedAttributes())
        visit(pAttribute);
    if (GedRecLdsEnabled(pIndi->Ged()))
        for (CGedLdsStructure const* pOrdinance : pIndi->SortedLdsOrdinances())
            visit(pOrdinance);
}

// The individual's index name and sort key, made on first use and shared by
// all its entries of one index: a place has several forms, a life several
// events.
class CEntryNames
{
public:
    // m_fMade starts false, so nothing is computed until the first entry is actually added.
    explicit CEntryNames(CGedIndiRec const* pIndi) : m_pIndi(pIndi), m_fMade(false) {}

    // Appends the same name and sort key for each entry. The first call builds both, so an
    // individual that yields no entry never pays for building them.
    void Append(QStringList& names, QStringList& sortKeys)
    {
        if (!m_fMade) {
            m_fMade = true;
            m_strName = m_pIndi->IndexNameWithLifeSpan();
            m_strSortKey = m_pIndi->SortKeyWithLifeSpan();
        }
        // names and sortKeys grow by one together, which keeps them index-aligned with keys and
        // targets.
        names.append(m_strName);
        sortKeys.append(m_strSortKey);
    }

private:
    CGedIndiRec const* m_pIndi;
    bool m_fMade;
    QString m_strName;
    QString m_strSortKey;
};

// Adds one entry keyed by strText, or nothing when strText is empty. keys, names, sortKeys and
// targets each gain exactly one item, so the four lists stay parallel.
void AddStringEntry(CGedIndiRec const* pIndi, CEntryNames& entryNames, QStringList& keys, QStringList& names,
                    QStringList& sortKeys, QList<CIndexTarget*>& targets, QString const& strText,
                    QString const& strContext)
{
    if (strText.isEmpty())
        return;
    keys.append(strText);
    entryNames.Append(names, sortKeys);
    // The target is heap-allocated and left in targets; this code keeps no pointer to it.
    targets.append(new CRecordIndexTarget(pIndi, strContext));
}

// Each form returned by PlaceIndexForms becomes its own entry, all with the same context and the
// same shared name. Empty forms are dropped by AddStringEntry.
void AddPlaceEntries(CGedIndiRec const* pIndi, CEntryNames& entryNames, QStringList& keys, QStringList& names,
                     QStringList& sortKeys, QList<CIndexTarget*>& targets, QString const& strPlace,
                     QString const& strContext)
{
    for (QString const& strForm : pIndi->PlaceIndexForms(strPlace))
        AddStringEntry(pIndi, entryNames, keys, names, sortKeys, targets, strForm, strContext);
}

// Works like AddStringEntry but for dates, and the skip test is GedDateIsUsable rather than
// emptiness.
void AddDateEntry(CGedIndiRec const* pIndi, CEntryNames& entryNames, QList<CGedDate>& keys, QStringList& names,
                  QStringList& sortKeys, QList<CIndexTarget*>& targets, CGedDate const& date,
                  QString const& strContext)
{
    if (!GedDateIsUsable(date))
        return;
    keys.append(date);
    entryNames.Append(names, sortKeys);
    targets.append(new CRecordIndexTarget(pIndi, strContext));
}

}

void CGedIndiRec::AddStringIndexEntry(QStringList& keys, QStringList& names, QStringList& sortKeys,
                                      QList<CIndexTarget*>& targets, QString const& strText,
                                      QString const& strContext) const
{
    // Each single-entry call uses a fresh CEntryNames, so the name is built at most once per call
    // and only if the entry is kept.
    CEntryNames entryNames(this);
    AddStringEntry(this, entryNames, keys, names, sortKeys, targets, strText, strContext);
}

void CGedIndiRec::AddPlaceIndexEntries(QStringList& keys, QStringList& names, QStringList& sortKeys,
                                       QList<CIndexTarget*>& targets, QString const& strPlace,
                                       QString const& strContext) const
{
    CEntryNames entryNames(this);
    AddPlaceEntries(this, entryNames, keys, names, sortKeys, targets, strPlace, strContext);
}

void CGedIndiRec::AddDateIndexEntry(QList<CGedDate>& keys, QStringList& names, QStringList& sortKeys,
                                    QList<CIndexTarget*>& targets, CGedDate const& date,
                                    QString const& strContext) const
{
    CEntryNames entryNames(this);
    AddDateEntry(this, entryNames, keys, names, sortKeys, targets, date, strContext);
}

void CGedIndiRec::CollectStringIndexEntries(EIndexEntryType eType, QStringList& keys, QStringList& names,
                                            QStringList& sortKeys, QList<CIndexTarget*>& targets) const
{
    // Read once and used by both place cases below.
    int const ePlaceCase = GedRecPlaceCase(m_pGed);
    // Shared by all branches, so in the all-places case every event's entries reuse one name.
    CEntryNames entryNames(this);
    switch (eType) {
    case INDEXENTRY_NAME: {
        QStringList asSurnames, asForenames, asSortKeys;
        // Each personal name may append surname, forename and sort-key parts. The loop below
        // assumes the three lists end up the same length.
        for (auto const& pair : m_aNames)
            pair.m_value->GetIndexEntryParts(asSurnames, asForenames, asSortKeys, GedRecForenameCase(m_pGed),
                                             GedRecSurnameCase(m_pGed));
        // The life span is looked up once for all the names.
        QString const strLifeSpan = LifeSpan(GedRecLifeSpanInIndexTargets(m_pGed));
        // Each surname becomes a key whose name is the matching forename. For example, forename
        // "John" with life span "1850-1920" gives the name "John, 1850-1920", and the same suffix
        // goes on the sort key. Targets get an empty context.
        for (int i = 0; i < asSurnames.size(); ++i) {
            keys.append(asSurnames.at(i));
            if (strLifeSpan.isEmpty()) {
                names.append(asForenames.at(i));
                sortKeys.append(asSortKeys.at(i));
            } else {
                names.append(asForenames.at(i) % QLatin1String(", ") % strLifeSpan);
                sortKeys.append(asSortKeys.at(i) % QLatin1String(", ") % strLifeSpan);
            }
            targets.append(new CRecordIndexTarget(this, QString()));
        }
        break;
    }
    case INDEXENTRY_BIRTHPLACE: {
        CGedEventStructure const* pEvent = nullptr;
        // BirthPlace also reports the event it used, so the context noun can come from that event,
        // with g_strBIRT passed as well.
        QString const strPlace = BirthPlace(ePlaceCase, false, &pEvent);
        if (!strPlace.isEmpty())
            AddPlaceEntries(this, entryNames, keys, names, sortKeys, targets, strPlace,
                            GedRecSubstituteEventNoun(m_pGed, pEvent, g_strBIRT));
        break;
    }
    case INDEXENTRY_ALLPLACES:
        ForEachIndexedEvent(this, [&](CGedEventStructure const* pEvent) {
            // Events without a place give no entry.
            if (!pEvent->m_pPlace)
                return;
            // Case is converted before the empty check, so the check applies to the converted
            // text.
            QString const strPlace = GedApplyCaseConversion(ePlaceCase, pEvent->m_pPlace->m_value.m_strName);
            if (!strPlace.isEmpty())
                AddPlaceEntries(this, entryNames, keys, names, sortKeys, targets, strPlace,
                                m_pGed->m_mapEventNouns.value(pEvent->m_strTag));
        });
        break;
    default:
        break;
    }
}

void CGedIndiRec::CollectDateIndexEntries(EIndexEntryType eType, QList<CGedDate>& keys, QStringList& names,
                                          QStringList& sortKeys, QList<CIndexTarget*>& targets) const
{
    CEntryNames entryNames(this);
    switch (eType) {
    case INDEXENTRY_BIRTHDATE:
    case INDEXENTRY_DEATHDATE: {
        // Birth and death share one path; only the date lookup and the g_strBIRT/g_strDEAT noun
        // differ.
        bool const fBirth = eType == INDEXENTRY_BIRTHDATE;
        CGedEventStructure const* pEvent = nullptr;
        CGedDate const date = fBirth ? BirthDate(false, &pEvent) : DeathDate(false, &pEvent);
        // AddDateEntry tests usability again, so this check only avoids building the context noun
        // for an unusable date.
        if (GedDateIsUsable(date))
            AddDateEntry(this, entryNames, keys, names, sortKeys, targets, date,
                         GedRecSubstituteEventNoun(m_pGed, pEvent, fBirth ? g_strBIRT : g_strDEAT));
        break;
    }
    case INDEXENTRY_ALLDATES:
        ForEachIndexedEvent(this, [&](CGedEventStructure const* pEvent) {
            // Events without a date give no entry, and dated ones must still pass AddDateEntry's
            // usability check.
            if (pEvent->m_pDate)
                AddDateEntry(this, entryNames, keys, names, sortKeys, targets, pEvent->m_pDate->m_value,
                             m_pGed->m_mapEventNouns.value(pEvent->m_strTag));
        });
        break;
    default:
        break;
    }
}
