#pragma once

#include <QDateEdit>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's date edit.
class CCmnDateEdit : public QDateEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;
};
