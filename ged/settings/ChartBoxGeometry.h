#pragma once

// Content size, padding and border thickness of one kind of chart box, in em.

#include <QSizeF>

class CCmnPersistExchange;

class CChartBoxGeometry
{
public:
    CChartBoxGeometry() = default;
    CChartBoxGeometry(double dInteriorWidth, double dInteriorHeight)
        : m_sizeInterior(dInteriorWidth, dInteriorHeight)
    {
    }

    // The extent by which layouts place and space boxes: the interior with
    // padding and border on every side.
    QSizeF OuterSize() const
    {
        const double dEdges = 2 * (m_dPadding + m_dBorderThickness);
        return QSizeF(m_sizeInterior.width() + dEdges, m_sizeInterior.height() + dEdges);
    }

    void PersistExchange(CCmnPersistExchange const& px, CChartBoxGeometry const* pDefaults);

    QSizeF m_sizeInterior = QSizeF(25, 3);
    double m_dPadding = 0.2;
    double m_dBorderThickness = 0.15;
};
