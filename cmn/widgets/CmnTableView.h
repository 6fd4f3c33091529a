#pragma once

#include <QTableView>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's table view.
class CCmnTableView : public QTableView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QTableView::QTableView;
};
