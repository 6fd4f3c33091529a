#pragma once

// Which dated items of an individual's families, children and spouses the
// individual's chronology lists. Each list holds comma-separated GEDCOM tags.

#include <QString>

class CCmnPersistExchange;

class CIndiChronSettings
{
public:
    CIndiChronSettings();

    void PersistExchange(CCmnPersistExchange const& px, CIndiChronSettings const* pDefaults);

    // The default tag lists, shared with the family chronology.
    static QString DefaultFamilyEvents();
    static QString DefaultIndividualEvents();
    static QString DefaultIndividualAttributes();
    static QString DefaultLdsIndividualOrdinances();

    QString m_strIncludesEventsFromFamiliesAsAChild;
    QString m_strIncludesEventsFromFamiliesAsASpouse;
    QString m_strIncludesChildEvents;
    QString m_strIncludesChildAttributes;
    QString m_strIncludesChildLdsIndividualOrdinances;
    bool m_bIncludesChildren = true;
    QString m_strIncludesSpouseEvents;
    QString m_strIncludesSpouseAttributes;
    QString m_strIncludesSpouseLdsIndividualOrdinances;
};
