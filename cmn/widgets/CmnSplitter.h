#pragma once

#include <QSplitter>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's splitter.
class CCmnSplitter : public QSplitter, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QSplitter::QSplitter;
};
