#pragma once

#include <QDockWidget>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's dock widget.
class CCmnDockWidget : public QDockWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QDockWidget::QDockWidget;
};
