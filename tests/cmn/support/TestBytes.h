#pragma once

#include <QByteArray>

#include <initializer_list>

// Bytes written out one by one: TestBytes({34, 0, 0}).
QByteArray TestBytes(std::initializer_list<int> list);
