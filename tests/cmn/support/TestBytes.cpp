/*
 * Each int is truncated to a char, so 256 becomes byte 0.
 */
#include "cmn/support/TestBytes.h"

QByteArray TestBytes(std::initializer_list<int> list)
{
    QByteArray bytes;
    for (int n : list)
        bytes.append(char(n));
    return bytes;
}
