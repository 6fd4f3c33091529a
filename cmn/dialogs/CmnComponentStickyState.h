#pragma once

#include <QObject>

// A framework object kept for components that remember their state; this
// application constructs none.
class CCmnComponentStickyState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
