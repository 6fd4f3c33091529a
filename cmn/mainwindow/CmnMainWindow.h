#pragma once

#include "cmn/widgets/CmnSlotBlockingMixin.h"

#include <QMainWindow>

// The toolkit's main window with the framework's slot-blocking count.
class CCmnMainWindow : public QMainWindow, public CCmnSlotBlockingMixin
{
    Q_OBJECT

public:
    explicit CCmnMainWindow(QWidget* pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QMainWindow(pParent, flags)
    {
    }
};
