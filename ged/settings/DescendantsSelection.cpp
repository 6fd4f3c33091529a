/*
 * Exchanges the three descendant-command choices under their keys, with fallbacks from the
 * non-null pDefaults.
 */
#include "ged/settings/DescendantsSelection.h"

#include "cmn/settings/CmnPersistExchange.h"

void CDescendantsSelection::PersistExchange(CCmnPersistExchange const& px, CDescendantsSelection const* pDefaults)
{
    px.ExchangeInt(QStringLiteral("gens"), m_nGenerations, pDefaults->m_nGenerations);
    px.ExchangeBool(QStringLiteral("includeself"), m_bIncludeSelf, pDefaults->m_bIncludeSelf);
    px.ExchangeBool(QStringLiteral("includespouses"), m_bIncludeSpouses, pDefaults->m_bIncludeSpouses);
}
