#pragma once

// Which dated items of a family's spouses and children the family's
// chronology lists. Each list holds comma-separated GEDCOM tags.

#include <QString>

class CCmnPersistExchange;

class CFamChronSettings
{
public:
    CFamChronSettings();

    void PersistExchange(CCmnPersistExchange const& px, CFamChronSettings const* pDefaults);

    QString m_strIncludesSpouseEvents;
    QString m_strIncludesSpouseAttributes;
    QString m_strIncludesSpouseLdsIndividualOrdinances;
    QString m_strIncludesChildEvents;
    QString m_strIncludesChildAttributes;
    QString m_strIncludesChildLdsIndividualOrdinances;
    bool m_bIncludesChildren = true;
};
