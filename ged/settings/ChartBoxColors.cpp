/*
 * Writes a box's text and background colours plus its extra CSS as one style text, and exchanges
 * the three strings with the persisted settings.
 */
#include "ged/settings/ChartBoxColors.h"

#include "cmn/settings/CmnPersistExchange.h"

QString CChartBoxColors::ToCSS() const
{
    QString strCSS;
    if (!m_strText.isEmpty())
        strCSS += QLatin1String("color:") + m_strText + QLatin1Char(';');
    if (!m_strBackground.isEmpty())
        strCSS += QLatin1String("background-color:") + m_strBackground + QLatin1Char(';');
    // The extra CSS is appended verbatim, with no ";" added, so it must carry its own separators.
    strCSS += m_strExtraCSS;
    return strCSS;
}

void CChartBoxColors::PersistExchange(CCmnPersistExchange const& px, CChartBoxColors const* pDefaults)
{
    px.ExchangeString(QStringLiteral("background"), m_strBackground, pDefaults->m_strBackground);
    px.ExchangeString(QStringLiteral("text"), m_strText, pDefaults->m_strText);
    px.ExchangeString(QStringLiteral("extracss"), m_strExtraCSS, pDefaults->m_strExtraCSS);
}
