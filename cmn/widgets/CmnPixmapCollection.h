#pragma once

#include <QString>

#include "cmn/widgets/CmnItemCollection.h"

// A collection of picture paths; its default is the blue bullet.
class CCmnPixmapCollection : public TCmnItemCollection<QString>
{
public:
    CCmnPixmapCollection() { m_defaultValue = QStringLiteral(":/cmn/pixmaps/blue-bullet-9x9.png"); }
};

// The framework's small pictures, filled on first use; offers no "More" cell.
CCmnPixmapCollection* CmnPixmaps();
void CmnAddPixmaps(TCmnItemCollection<QString>* pCollection);
