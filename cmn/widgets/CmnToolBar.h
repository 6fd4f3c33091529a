#pragma once

#include <QToolBar>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's tool bar.
class CCmnToolBar : public QToolBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QToolBar::QToolBar;
};
