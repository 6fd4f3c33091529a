#pragma once

#include <QProgressBar>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's progress bar.
class CCmnProgressBar : public QProgressBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
};
