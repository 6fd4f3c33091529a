#pragma once

#include "cmn/widgets/CmnDoubleSpinBox.h"

class CCmnDataExchange;
class CCmnMetric;

// The spin box that edits a length, in the measurement unit of the system settings.
class CCmnMetricWidget : public CCmnDoubleSpinBox
{
    Q_OBJECT
public:
    using CCmnDoubleSpinBox::CCmnDoubleSpinBox;

    // Loading converts the metric to the system's unit, so a saved length
    // ends in that unit; false when validation failed.
    bool ExchangeMetric(CCmnDataExchange* pDX, CCmnMetric* pMetric);
};
