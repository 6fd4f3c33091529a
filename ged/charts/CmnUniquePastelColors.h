#pragma once

// Hands out distinct pastel colours, one per call, for marking things that
// belong together; after the 32 colours of its table it gives white.

#include <QString>

class CCmnUniquePastelColors
{
public:
    QString Next();

private:
    int m_nNext = 0;
};
