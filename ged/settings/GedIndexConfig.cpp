/*
 * Exchanges an index page's layout with a persist store, member by member against a default
 * object. The style is kept as its key text rather than as an EIndexNavStyle number, so the stored
 * value doesn't depend on the order of the style tables.
 */
#include "ged/settings/GedIndexConfig.h"

#include "cmn/settings/CmnPersistExchange.h"

void CGedIndexConfig::PersistExchange(CCmnPersistExchange const& px, CGedIndexConfig const* pDefaults)
{
    px.ExchangeString(QStringLiteral("style"), m_strStyle, pDefaults->m_strStyle);
    // The count, missing-stem and targets-beneath-entries flags all default to true.
    px.ExchangeBool(QStringLiteral("hascounts"), m_bHasCounts, pDefaults->m_bHasCounts);
    px.ExchangeBool(QStringLiteral("includesmissingstemsinsimplejumptables"), m_bIncludesMissingStemsInSimpleJumpTables,
                    pDefaults->m_bIncludesMissingStemsInSimpleJumpTables);
    px.ExchangeBool(QStringLiteral("targetsbeneathentries"), m_bTargetsBeneathEntries,
                    pDefaults->m_bTargetsBeneathEntries);
    // The index pages divide their entries among the columns.
    px.ExchangeIntInRange(QStringLiteral("nnumcolumns"), m_nNumColumns, pDefaults->m_nNumColumns, 1, 5);
    // The four target and entry words, singular and plural, start empty and are exchanged as plain
    // strings.
    px.ExchangeString(QStringLiteral("targetsingular"), m_strTargetSingular, pDefaults->m_strTargetSingular);
    px.ExchangeString(QStringLiteral("targetplural"), m_strTargetPlural, pDefaults->m_strTargetPlural);
    px.ExchangeString(QStringLiteral("entrysingular"), m_strEntrySingular, pDefaults->m_strEntrySingular);
    px.ExchangeString(QStringLiteral("entryplural"), m_strEntryPlural, pDefaults->m_strEntryPlural);
}
