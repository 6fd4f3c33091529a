#pragma once

#include <QWidget>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's plain widget.
class CCmnWidget : public QWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
