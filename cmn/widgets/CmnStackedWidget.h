#pragma once

#include <QStackedWidget>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's stacked widget.
class CCmnStackedWidget : public QStackedWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;
};
