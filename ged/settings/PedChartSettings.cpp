/*
 * Sets the pedigree chart's root-box colours, border and box sizes, then exchanges the shared head
 * fields followed by the chart-specific parts, each beside its default.
 */
#include "ged/settings/PedChartSettings.h"

// The root border colour repeats the first root colour.
CPedChartSettings::CPedChartSettings()
    : m_rootColours(QStringLiteral("#633D3E"), QStringLiteral("#EFE5E5")),
      m_rootBorder(QStringLiteral("solid"), QStringLiteral("#633D3E")),
      m_ancestorBoxGeometry(18, 8),
      m_rootBoxGeometry(18, 8)
{
}

void CPedChartSettings::PersistExchange(CCmnPersistExchange const& px, CPedChartSettings const* pDefaults)
{
    // The head fields go first, ahead of the box gap and the parts.
    PersistHead(px, pDefaults);
    px.ExchangeSizeF(QStringLiteral("boxgap"), m_sizeBoxGap, pDefaults->m_sizeBoxGap);
    ExchangePart(px, QStringLiteral("rootcolours"), m_rootColours, pDefaults->m_rootColours);
    ExchangePart(px, QStringLiteral("rootborder"), m_rootBorder, pDefaults->m_rootBorder);
    ExchangePart(px, QStringLiteral("ancestorboxgeometry"), m_ancestorBoxGeometry, pDefaults->m_ancestorBoxGeometry);
    ExchangePart(px, QStringLiteral("rootboxgeometry"), m_rootBoxGeometry, pDefaults->m_rootBoxGeometry);
    ExchangePart(px, QStringLiteral("details"), m_details, pDefaults->m_details);
}
