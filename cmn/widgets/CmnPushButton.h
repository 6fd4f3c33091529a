#pragma once

#include <QPushButton>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's push button; base of the item buttons and of most dialog
// buttons.
class CCmnPushButton : public QPushButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};
