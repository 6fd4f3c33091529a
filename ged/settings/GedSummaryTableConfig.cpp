/*
 * Exchanges the column switches and table options of an individuals summary table with a persist
 * store, each against the default object's value. Ten keys turn columns on or off and three set
 * table-wide behaviour. By default only the birth date, birth place and spouse columns show.
 */
#include "ged/settings/GedSummaryTableConfig.h"

#include "cmn/settings/CmnPersistExchange.h"

void CGedSummaryTableConfig::PersistExchange(CCmnPersistExchange const& px, CGedSummaryTableConfig const* pDefaults)
{
    // Each key is the member name lowercased without its m_b prefix; for example, m_bColDOB goes
    // under "coldob". pDefaults must be non-null.
    px.ExchangeBool(QStringLiteral("colid"), m_bColID, pDefaults->m_bColID);
    px.ExchangeBool(QStringLiteral("colthumbnails"), m_bColThumbnails, pDefaults->m_bColThumbnails);
    px.ExchangeBool(QStringLiteral("collink"), m_bColLink, pDefaults->m_bColLink);
    px.ExchangeBool(QStringLiteral("coldob"), m_bColDOB, pDefaults->m_bColDOB);
    px.ExchangeBool(QStringLiteral("colpob"), m_bColPOB, pDefaults->m_bColPOB);
    px.ExchangeBool(QStringLiteral("coldod"), m_bColDOD, pDefaults->m_bColDOD);
    px.ExchangeBool(QStringLiteral("colspouse"), m_bColSpouse, pDefaults->m_bColSpouse);
    px.ExchangeBool(QStringLiteral("coldom"), m_bColDOM, pDefaults->m_bColDOM);
    px.ExchangeBool(QStringLiteral("colpom"), m_bColPOM, pDefaults->m_bColPOM);
    px.ExchangeBool(QStringLiteral("colchildren"), m_bColChildren, pDefaults->m_bColChildren);
    // The three table-wide options, all spouses, split names and reverse-order sorting, default to
    // true.
    px.ExchangeBool(QStringLiteral("hasallspouses"), m_bHasAllSpouses, pDefaults->m_bHasAllSpouses);
    px.ExchangeBool(QStringLiteral("hassplitnames"), m_bHasSplitNames, pDefaults->m_bHasSplitNames);
    px.ExchangeBool(QStringLiteral("hasreverseordersorting"), m_bHasReverseOrderSorting,
                    pDefaults->m_bHasReverseOrderSorting);
}
