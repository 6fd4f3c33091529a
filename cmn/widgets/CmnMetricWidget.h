#pragma once

#include "cmn/widgets/CmnDoubleSpinBox.h"

// The spin box that edits a length, in the measurement unit of the system settings.
class CCmnMetricWidget : public CCmnDoubleSpinBox
{
    Q_OBJECT
public:
    using CCmnDoubleSpinBox::CCmnDoubleSpinBox;
};
