#pragma once

#include <QPlainTextEdit>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's plain text edit.
class CCmnPlainTextEdit : public QPlainTextEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
};
