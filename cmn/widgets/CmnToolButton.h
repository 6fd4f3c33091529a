#pragma once

#include <QToolButton>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's tool button.
class CCmnToolButton : public QToolButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};
