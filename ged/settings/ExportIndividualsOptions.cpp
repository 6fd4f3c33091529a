/*
 * Keeps the rules that pick and privatise individuals for an export and passes them through a
 * persist exchange. Each member goes under its own key, paired with the same member of the default
 * object. Loading adds a last step that settles the two pairs of options the individuals tab keeps
 * exclusive.
 */
#include "ged/settings/ExportIndividualsOptions.h"

#include "cmn/settings/CmnPersistExchange.h"

// Both cut-off dates are parsed from GEDCOM date text. People born on or after 1 January 1980 are
// excluded, and those born on or after 1 January 1900 are privatised, but only once the matching
// flags are switched on.
CExportIndividualsOptions::CExportIndividualsOptions()
    : m_dateExcludeBornOnOrAfter(CCmnDate::FromGedcomString(QStringLiteral("01 JAN 1980"))),
      m_datePrivatizeBornOnOrAfter(CCmnDate::FromGedcomString(QStringLiteral("01 JAN 1900")))
{
}

void CExportIndividualsOptions::PersistExchange(CCmnPersistExchange const& px,
                                                CExportIndividualsOptions const* pDefaults)
{
    px.ExchangeBool(QStringLiteral("includetaggedonly"), m_bIncludeTaggedOnly, pDefaults->m_bIncludeTaggedOnly);
    px.ExchangeBool(QStringLiteral("excludebornonorafter"), m_bExcludeBornOnOrAfter, pDefaults->m_bExcludeBornOnOrAfter);
    px.ExchangeDate(QStringLiteral("excludebornonorafterdate"), m_dateExcludeBornOnOrAfter,
                    pDefaults->m_dateExcludeBornOnOrAfter);
    px.ExchangeBool(QStringLiteral("excludewhenbirthdateunknown"), m_bExcludeWhenBirthDateUnknown,
                    pDefaults->m_bExcludeWhenBirthDateUnknown);
    px.ExchangeBool(QStringLiteral("usesmartbirthdatedetectionwhenexcluding"), m_bUseSmartBirthDateDetectionWhenExcluding,
                    pDefaults->m_bUseSmartBirthDateDetectionWhenExcluding);
    px.ExchangeBool(QStringLiteral("donotexcludeifdeathknown"), m_bDoNotExcludeIfDeathKnown,
                    pDefaults->m_bDoNotExcludeIfDeathKnown);
    px.ExchangeBool(QStringLiteral("privatizebornonorafter"), m_bPrivatizeBornOnOrAfter,
                    pDefaults->m_bPrivatizeBornOnOrAfter);
    px.ExchangeDate(QStringLiteral("privatizebornonorafterdate"), m_datePrivatizeBornOnOrAfter,
                    pDefaults->m_datePrivatizeBornOnOrAfter);
    px.ExchangeBool(QStringLiteral("privatizewhenbirthdateunknown"), m_bPrivatizeWhenBirthDateUnknown,
                    pDefaults->m_bPrivatizeWhenBirthDateUnknown);
    px.ExchangeBool(QStringLiteral("usesmartbirthdatedetectionwhenprivatizing"),
                    m_bUseSmartBirthDateDetectionWhenPrivatizing, pDefaults->m_bUseSmartBirthDateDetectionWhenPrivatizing);
    px.ExchangeBool(QStringLiteral("donotprivatizeifdeathknown"), m_bDoNotPrivatizeIfDeathKnown,
                    pDefaults->m_bDoNotPrivatizeIfDeathKnown);
    px.ExchangeBool(QStringLiteral("privatizedescendants"), m_bPrivatizeDescendants, pDefaults->m_bPrivatizeDescendants);
    px.ExchangeBool(QStringLiteral("excludedescendants"), m_bExcludeDescendants, pDefaults->m_bExcludeDescendants);
    px.ExchangeBool(QStringLiteral("privatizespouses"), m_bPrivatizeSpouses, pDefaults->m_bPrivatizeSpouses);
    px.ExchangeBool(QStringLiteral("excludespouses"), m_bExcludeSpouses, pDefaults->m_bExcludeSpouses);
    // The method is held between SURNAME and SURNAMEALLFORENAMES, which are 0 and 5 in the enum. A
    // stored 3 therefore names SURNAMEFIRSTFORENAME.
    px.ExchangeIntInRange(QStringLiteral("privatizemethod"), m_nPrivatizeMethod, pDefaults->m_nPrivatizeMethod,
                          SURNAME, SURNAMEALLFORENAMES);
    // This runs after every key has been exchanged, so both flags of a pair already hold their
    // stored values, and saving leaves the members untouched. Example: a file with
    // excludewhenbirthdateunknown and usesmartbirthdatedetectionwhenexcluding both true loads with
    // smart detection off, because the unknown-date flag wins.
    if (px.IsLoading())
    {
        // Each pair is exclusive, as the individuals tab keeps it.
        if (m_bExcludeWhenBirthDateUnknown)
            m_bUseSmartBirthDateDetectionWhenExcluding = false;
        if (m_bPrivatizeWhenBirthDateUnknown)
            m_bUseSmartBirthDateDetectionWhenPrivatizing = false;
    }
}
