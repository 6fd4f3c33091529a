#pragma once

#include <QFrame>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's frame; base of the item popups and their cells.
class CCmnFrame : public QFrame, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};
