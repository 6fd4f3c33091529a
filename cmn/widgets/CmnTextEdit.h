#pragma once

#include <QTextEdit>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's rich text edit.
class CCmnTextEdit : public QTextEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
};
