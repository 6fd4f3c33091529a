/*
 * Writes a box border as CSS and exchanges its style and colour with the persisted settings;
 * pDefaults must be non-null.
 */
#include "ged/settings/ChartBoxBorder.h"

#include "cmn/settings/CmnPersistExchange.h"

QString CChartBoxBorder::ToCSS() const
{
    QString strCSS;
    if (!m_strStyle.isEmpty())
        strCSS += QLatin1String("border-style:") + m_strStyle + QLatin1Char(';');
    if (!m_strColor.isEmpty())
        strCSS += QLatin1String("border-color:") + m_strColor + QLatin1Char(';');
    return strCSS;
}

void CChartBoxBorder::PersistExchange(CCmnPersistExchange const& px, CChartBoxBorder const* pDefaults)
{
    px.ExchangeString(QStringLiteral("color"), m_strColor, pDefaults->m_strColor);
    px.ExchangeString(QStringLiteral("style"), m_strStyle, pDefaults->m_strStyle);
}
