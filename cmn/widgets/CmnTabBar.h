#pragma once

#include <QTabBar>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's tab bar.
class CCmnTabBar : public QTabBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;
};
