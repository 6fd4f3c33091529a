#pragma once

#include <QDoubleSpinBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's decimal spin box.
class CCmnDoubleSpinBox : public QDoubleSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;
};
