/*
 * Exchanges what a chart box shows besides the name under four keys, taking each fallback from the
 * non-null pDefaults.
 */
#include "ged/settings/ChartBoxDetails.h"

#include "cmn/settings/CmnPersistExchange.h"

void CChartBoxDetails::PersistExchange(CCmnPersistExchange const& px, CChartBoxDetails const* pDefaults)
{
    px.ExchangeEnum(QStringLiteral("includelifespan"), m_eLifeSpan, pDefaults->m_eLifeSpan, ELifeSpanStyle::DEATHYEAR);
    px.ExchangeBool(QStringLiteral("includebirthplace"), m_bIncludeBirthPlace, pDefaults->m_bIncludeBirthPlace);
    px.ExchangeBool(QStringLiteral("includethumbnail"), m_bIncludeThumbnail, pDefaults->m_bIncludeThumbnail);
    // The thumbnail width is in em, like the other chart measures.
    px.ExchangeDouble(QStringLiteral("thumbnailwidthem"), m_dThumbnailWidthEm, pDefaults->m_dThumbnailWidthEm);
}
