#pragma once

#include <QDialogButtonBox>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's dialog button box.
class CCmnDialogButtonBox : public QDialogButtonBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QDialogButtonBox::QDialogButtonBox;
};
