#pragma once

#include <QComboBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's combo box; the enum factories fill it.
class CCmnComboBox : public QComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};
