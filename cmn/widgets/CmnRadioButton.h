#pragma once

#include <QRadioButton>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's radio button; reports double clicks so that a choice
// dialog can accept on one.
class CCmnRadioButton : public QRadioButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

signals:
    void SignalDoubleClicked(QMouseEvent* pEvent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override
    {
        emit SignalDoubleClicked(pEvent);
        QRadioButton::mouseDoubleClickEvent(pEvent);
    }
};
