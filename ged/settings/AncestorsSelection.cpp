/*
 * Exchanges the three ancestor-command choices under their keys, with pDefaults giving each
 * fallback; pDefaults is dereferenced, so it must not be null.
 */
#include "ged/settings/AncestorsSelection.h"

#include "cmn/settings/CmnPersistExchange.h"

void CAncestorsSelection::PersistExchange(CCmnPersistExchange const& px, CAncestorsSelection const* pDefaults)
{
    px.ExchangeInt(QStringLiteral("gens"), m_nGenerations, pDefaults->m_nGenerations);
    px.ExchangeBool(QStringLiteral("includeself"), m_bIncludeSelf, pDefaults->m_bIncludeSelf);
    px.ExchangeBool(QStringLiteral("includeancestorfamilies"), m_bIncludeAncestorFamilies,
                    pDefaults->m_bIncludeAncestorFamilies);
}
