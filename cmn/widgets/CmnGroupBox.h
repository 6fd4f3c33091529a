#pragma once

#include <QGroupBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's group box.
class CCmnGroupBox : public QGroupBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};
