/*
 * Holds the family chart's layout, colours and box contents and passes them through a persist
 * exchange. The common chart head goes first through PersistHead. The boxes, gaps and detail parts
 * follow: compound parts go through ExchangePart, and plain sizes and counts go straight through
 * px.
 */
#include "ged/settings/FamilyChartSettings.h"

// The box geometries and the unknown-sex and highlight colours and borders get their values here,
// with colours given as "#RRGGBB" text. The gaps and the single-row child limit of 4 take in-class
// defaults, and both detail parts are default-built.
CFamilyChartSettings::CFamilyChartSettings()
    : m_parentBoxGeometry(24, 8),
      m_childBoxGeometry(13, 12),
      m_unknownSexColours(QStringLiteral("#000000"), QStringLiteral("#FFF6BD")),
      m_unknownSexBorder(QStringLiteral("solid"), QStringLiteral("#000000")),
      m_highlightColours(QStringLiteral("#633D3E"), QStringLiteral("#EFE5E5")),
      m_highlightBorder(QStringLiteral("solid"), QStringLiteral("#633D3E"))
{
}

// pDefaults is read for every part, and each part is paired with the same member of the default
// chart.
void CFamilyChartSettings::PersistExchange(CCmnPersistExchange const& px, CFamilyChartSettings const* pDefaults)
{
    PersistHead(px, pDefaults);
    ExchangePart(px, QStringLiteral("parentboxgeometry"), m_parentBoxGeometry, pDefaults->m_parentBoxGeometry);
    ExchangePart(px, QStringLiteral("childboxgeometry"), m_childBoxGeometry, pDefaults->m_childBoxGeometry);
    px.ExchangeSizeF(QStringLiteral("parentsgap"), m_sizeParentsGap, pDefaults->m_sizeParentsGap);
    px.ExchangeSizeF(QStringLiteral("childrengap"), m_sizeChildrenGap, pDefaults->m_sizeChildrenGap);
    px.ExchangeInt(QStringLiteral("maxsinglerowchildren"), m_nMaxSingleRowChildren, pDefaults->m_nMaxSingleRowChildren);
    ExchangePart(px, QStringLiteral("unknownsexcolours"), m_unknownSexColours, pDefaults->m_unknownSexColours);
    ExchangePart(px, QStringLiteral("unknownsexborder"), m_unknownSexBorder, pDefaults->m_unknownSexBorder);
    ExchangePart(px, QStringLiteral("highlightcolours"), m_highlightColours, pDefaults->m_highlightColours);
    ExchangePart(px, QStringLiteral("highlightborder"), m_highlightBorder, pDefaults->m_highlightBorder);
    ExchangePart(px, QStringLiteral("parentsdetails"), m_parentsDetails, pDefaults->m_parentsDetails);
    ExchangePart(px, QStringLiteral("childrendetails"), m_childrenDetails, pDefaults->m_childrenDetails);
}
