#pragma once

#include <QCheckBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's check box.
class CCmnCheckBox : public QCheckBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
};
