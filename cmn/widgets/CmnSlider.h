#pragma once

#include <QSlider>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's slider.
class CCmnSlider : public QSlider, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QSlider::QSlider;
};
