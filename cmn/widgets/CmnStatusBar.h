#pragma once

#include <QStatusBar>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's status bar.
class CCmnStatusBar : public QStatusBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QStatusBar::QStatusBar;
};
