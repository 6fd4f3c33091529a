#pragma once

#include <QScrollBar>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's scroll bar.
class CCmnScrollBar : public QScrollBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
};
