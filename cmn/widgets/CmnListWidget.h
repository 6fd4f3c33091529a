#pragma once

#include <QListWidget>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's list widget.
class CCmnListWidget : public QListWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;
};
