/*
 * Holds the tag lists an individual's chronology takes from the families it belongs to and from
 * its children and spouses. It exchanges them with a persist store against a default object. Four
 * static functions build the default lists, and the constructor uses them for every list.
 * CFamChronSettings reuses the three individual lists, so changing a list here changes both
 * classes' defaults.
 */
#include "ged/settings/IndiChronSettings.h"

#include "cmn/settings/CmnPersistExchange.h"

// This comma-separated list, with no spaces, serves both for families as a child and for families
// as a spouse.
QString CIndiChronSettings::DefaultFamilyEvents()
{
    return QStringLiteral("ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN");
}

QString CIndiChronSettings::DefaultIndividualEvents()
{
    // The long list is split across two literals that the compiler joins. The comma after CENS
    // keeps CENS from running into PROB.
    return QStringLiteral("BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,"
                          "PROB,WILL,GRAD,RETI,EVEN");
}

QString CIndiChronSettings::DefaultIndividualAttributes()
{
    // RESI appears here and in the family event list, and CENS is in both event lists, so one tag
    // can come from either source.
    return QStringLiteral("CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT");
}

QString CIndiChronSettings::DefaultLdsIndividualOrdinances()
{
    return QStringLiteral("BAPL,CONL,ENDL,SLGC");
}

// Each child and spouse list gets its own copy of the same default, so the lists can be edited
// apart.
CIndiChronSettings::CIndiChronSettings()
    : m_strIncludesEventsFromFamiliesAsAChild(DefaultFamilyEvents()),
      m_strIncludesEventsFromFamiliesAsASpouse(DefaultFamilyEvents()),
      m_strIncludesChildEvents(DefaultIndividualEvents()),
      m_strIncludesChildAttributes(DefaultIndividualAttributes()),
      m_strIncludesChildLdsIndividualOrdinances(DefaultLdsIndividualOrdinances()),
      m_strIncludesSpouseEvents(DefaultIndividualEvents()),
      m_strIncludesSpouseAttributes(DefaultIndividualAttributes()),
      m_strIncludesSpouseLdsIndividualOrdinances(DefaultLdsIndividualOrdinances())
{
}

// pDefaults is read for every key. Include-children comes last and defaults to true, as in
// CFamChronSettings.
void CIndiChronSettings::PersistExchange(CCmnPersistExchange const& px, CIndiChronSettings const* pDefaults)
{
    px.ExchangeString(QStringLiteral("includeseventsfromfamiliesasachild"), m_strIncludesEventsFromFamiliesAsAChild,
                      pDefaults->m_strIncludesEventsFromFamiliesAsAChild);
    px.ExchangeString(QStringLiteral("includeseventsfromfamiliesasaspouse"), m_strIncludesEventsFromFamiliesAsASpouse,
                      pDefaults->m_strIncludesEventsFromFamiliesAsASpouse);
    px.ExchangeString(QStringLiteral("includeschildevents"), m_strIncludesChildEvents,
                      pDefaults->m_strIncludesChildEvents);
    px.ExchangeString(QStringLiteral("includeschildattributes"), m_strIncludesChildAttributes,
                      pDefaults->m_strIncludesChildAttributes);
    px.ExchangeString(QStringLiteral("includeschildldsindividualordinances"), m_strIncludesChildLdsIndividualOrdinances,
                      pDefaults->m_strIncludesChildLdsIndividualOrdinances);
    px.ExchangeString(QStringLiteral("includesspouseevents"), m_strIncludesSpouseEvents,
                      pDefaults->m_strIncludesSpouseEvents);
    px.ExchangeString(QStringLiteral("includesspouseattributes"), m_strIncludesSpouseAttributes,
                      pDefaults->m_strIncludesSpouseAttributes);
    px.ExchangeString(QStringLiteral("includesspouseldsindividualordinances"),
                      m_strIncludesSpouseLdsIndividualOrdinances, pDefaults->m_strIncludesSpouseLdsIndividualOrdinances);
    px.ExchangeBool(QStringLiteral("includeschildren"), m_bIncludesChildren, pDefaults->m_bIncludesChildren);
}
