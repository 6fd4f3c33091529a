#pragma once

#include <QTableWidget>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's table widget.
class CCmnTableWidget : public QTableWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
};
