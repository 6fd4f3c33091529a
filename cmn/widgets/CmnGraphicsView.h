#pragma once

#include <QGraphicsView>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's graphics view; base of the print-preview view.
class CCmnGraphicsView : public QGraphicsView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QGraphicsView::QGraphicsView;
};
