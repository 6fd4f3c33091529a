/*
 * Keeps the tag lists a family chronology takes from its spouses and children. It exchanges them,
 * plus the include-children flag, with a persist store against a default object. The constructor
 * borrows its default lists from CIndiChronSettings, so a family's spouse and child lists start
 * equal to an individual's.
 */
#include "ged/settings/FamChronSettings.h"

#include "cmn/settings/CmnPersistExchange.h"
#include "ged/settings/IndiChronSettings.h"

// Each list is its own copy of the comma-separated tags; for example, both LDS lists begin as
// "BAPL,CONL,ENDL,SLGC". Editing one member leaves the others unchanged.
CFamChronSettings::CFamChronSettings()
    : m_strIncludesSpouseEvents(CIndiChronSettings::DefaultIndividualEvents()),
      m_strIncludesSpouseAttributes(CIndiChronSettings::DefaultIndividualAttributes()),
      m_strIncludesSpouseLdsIndividualOrdinances(CIndiChronSettings::DefaultLdsIndividualOrdinances()),
      m_strIncludesChildEvents(CIndiChronSettings::DefaultIndividualEvents()),
      m_strIncludesChildAttributes(CIndiChronSettings::DefaultIndividualAttributes()),
      m_strIncludesChildLdsIndividualOrdinances(CIndiChronSettings::DefaultLdsIndividualOrdinances())
{
}

void CFamChronSettings::PersistExchange(CCmnPersistExchange const& px, CFamChronSettings const* pDefaults)
{
    // The keys here repeat the spouse and child keys of CIndiChronSettings::PersistExchange word
    // for word.
    px.ExchangeString(QStringLiteral("includesspouseevents"), m_strIncludesSpouseEvents,
                      pDefaults->m_strIncludesSpouseEvents);
    px.ExchangeString(QStringLiteral("includesspouseattributes"), m_strIncludesSpouseAttributes,
                      pDefaults->m_strIncludesSpouseAttributes);
    px.ExchangeString(QStringLiteral("includesspouseldsindividualordinances"),
                      m_strIncludesSpouseLdsIndividualOrdinances, pDefaults->m_strIncludesSpouseLdsIndividualOrdinances);
    px.ExchangeString(QStringLiteral("includeschildevents"), m_strIncludesChildEvents,
                      pDefaults->m_strIncludesChildEvents);
    px.ExchangeString(QStringLiteral("includeschildattributes"), m_strIncludesChildAttributes,
                      pDefaults->m_strIncludesChildAttributes);
    px.ExchangeString(QStringLiteral("includeschildldsindividualordinances"), m_strIncludesChildLdsIndividualOrdinances,
                      pDefaults->m_strIncludesChildLdsIndividualOrdinances);
    // The include-children flag is exchanged last and defaults to true.
    px.ExchangeBool(QStringLiteral("includeschildren"), m_bIncludesChildren, pDefaults->m_bIncludesChildren);
}
