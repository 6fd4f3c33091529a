/*
 * Sets the string defaults shared by all chart settings and exchanges the shared members in one
 * fixed key order.
 */
#include "ged/settings/ChartSettingsHead.h"

// The string members get their defaults here because they need QString values. Each border colour
// repeats its sex's text colour.
CChartSettingsHead::CChartSettingsHead()
    : m_strConnectorColor(QStringLiteral("#dddddd")),
      m_maleColours(QStringLiteral("#0341F1"), QStringLiteral("#A2BAFE")),
      m_maleBorder(QStringLiteral("solid"), QStringLiteral("#0341F1")),
      m_femaleColours(QStringLiteral("#F30303"), QStringLiteral("#FEACAC")),
      m_femaleBorder(QStringLiteral("solid"), QStringLiteral("#F30303")),
      m_strFont(QStringLiteral("auto")),
      m_strExtraCSS(QStringLiteral("text-align:center;"))
{
}

void CChartSettingsHead::PersistHead(CCmnPersistExchange const& px, CChartSettingsHead const* pDefaults)
{
    // Plain values are stored in this group, while each colour and border part goes through
    // ExchangePart into a sub-group named by its key, such as "malecolours".
    px.ExchangeSizeF(QStringLiteral("margin"), m_sizeMargin, pDefaults->m_sizeMargin);
    px.ExchangeDouble(QStringLiteral("connectorthickness"), m_dConnectorThickness, pDefaults->m_dConnectorThickness);
    px.ExchangeString(QStringLiteral("connectorcolor"), m_strConnectorColor, pDefaults->m_strConnectorColor);
    ExchangePart(px, QStringLiteral("malecolours"), m_maleColours, pDefaults->m_maleColours);
    ExchangePart(px, QStringLiteral("maleborder"), m_maleBorder, pDefaults->m_maleBorder);
    ExchangePart(px, QStringLiteral("femalecolours"), m_femaleColours, pDefaults->m_femaleColours);
    ExchangePart(px, QStringLiteral("femaleborder"), m_femaleBorder, pDefaults->m_femaleBorder);
    px.ExchangeString(QStringLiteral("font"), m_strFont, pDefaults->m_strFont);
    px.ExchangeString(QStringLiteral("extracss"), m_strExtraCSS, pDefaults->m_strExtraCSS);
    px.ExchangeBool(QStringLiteral("footnotesenabled"), m_bFootnotesEnabled, pDefaults->m_bFootnotesEnabled);
}
