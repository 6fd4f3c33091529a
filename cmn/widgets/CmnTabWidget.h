#pragma once

#include <QTabWidget>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's tab widget.
class CCmnTabWidget : public QTabWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QTabWidget::QTabWidget;
};
