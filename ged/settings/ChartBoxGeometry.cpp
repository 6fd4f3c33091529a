/*
 * Exchanges a box's border thickness, padding and interior size, all in em, against the non-null
 * pDefaults.
 */
#include "ged/settings/ChartBoxGeometry.h"

#include "cmn/settings/CmnPersistExchange.h"

void CChartBoxGeometry::PersistExchange(CCmnPersistExchange const& px, CChartBoxGeometry const* pDefaults)
{
    px.ExchangeDouble(QStringLiteral("borderthickness"), m_dBorderThickness, pDefaults->m_dBorderThickness);
    px.ExchangeDouble(QStringLiteral("padding"), m_dPadding, pDefaults->m_dPadding);
    px.ExchangeSizeF(QStringLiteral("interior"), m_sizeInterior, pDefaults->m_sizeInterior);
}
