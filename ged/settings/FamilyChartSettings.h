#pragma once

// The family chart: the two parents side by side, their children below and
// links up to the parents' own families.

#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/ChartBoxGeometry.h"
#include "ged/settings/ChartSettingsHead.h"

class CFamilyChartSettings : public CChartSettingsHead
{
public:
    CFamilyChartSettings();

    void PersistExchange(CCmnPersistExchange const& px, CFamilyChartSettings const* pDefaults);

    CChartBoxGeometry m_parentBoxGeometry;
    CChartBoxGeometry m_childBoxGeometry;
    QSizeF m_sizeParentsGap = QSizeF(3.0, 5.0);
    QSizeF m_sizeChildrenGap = QSizeF(2.0, 4.0);
    int m_nMaxSingleRowChildren = 4;
    CChartBoxColors m_unknownSexColours;
    CChartBoxBorder m_unknownSexBorder;
    CChartBoxColors m_highlightColours;
    CChartBoxBorder m_highlightBorder;
    CChartBoxDetails m_parentsDetails;
    CChartBoxDetails m_childrenDetails;
};
