#pragma once

#include <QSpinBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's spin box.
class CCmnSpinBox : public QSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
};
