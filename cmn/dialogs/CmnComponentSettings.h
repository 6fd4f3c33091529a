#pragma once

#include <QObject>

// A framework object kept for components that remember their state; this
// application constructs none.
class CCmnComponentSettings : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
