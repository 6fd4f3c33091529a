#pragma once

#include <QDial>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's dial.
class CCmnDial : public QDial, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QDial::QDial;
};
