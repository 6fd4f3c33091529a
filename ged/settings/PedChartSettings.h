/*
 * Settings of the pedigree chart: the shared chart head plus the gap between boxes, the root box's
 * colours, border and geometry, the ancestor boxes' geometry and the box details.
 */
#pragma once

// The pedigree chart: a root box and three generations of ancestors.

#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/ChartBoxGeometry.h"
#include "ged/settings/ChartSettingsHead.h"

class CPedChartSettings : public CChartSettingsHead
{
public:
    CPedChartSettings();

    void PersistExchange(CCmnPersistExchange const& px, CPedChartSettings const* pDefaults);

    QSizeF m_sizeBoxGap = QSizeF(1.5, 1.5);
    CChartBoxColors m_rootColours;
    CChartBoxBorder m_rootBorder;
    CChartBoxGeometry m_ancestorBoxGeometry;
    CChartBoxGeometry m_rootBoxGeometry;
    CChartBoxDetails m_details;
};
