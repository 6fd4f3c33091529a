#pragma once

#include <QFontComboBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's font face combo box.
class CCmnFontComboBox : public QFontComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QFontComboBox::QFontComboBox;
};
