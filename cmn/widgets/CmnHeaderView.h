#pragma once

#include <QHeaderView>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's header view. The application style reads the two flags to
// draw its section labels rotated or right-aligned.
class CCmnHeaderView : public QHeaderView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QHeaderView::QHeaderView;

    bool m_fVerticalLabels = false;
    bool m_fRightAlignedLabels = false;
};
