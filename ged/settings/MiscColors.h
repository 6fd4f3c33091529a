#pragma once

// The colours of hyperlinks in their five states, for the style sheet.

#include <QColor>

class CCmnPersistExchange;

class CMiscColors
{
public:
    CMiscColors();

    void PersistExchange(CCmnPersistExchange const& px, CMiscColors const* pDefaults);

    QColor m_colorLinkNormal;
    QColor m_colorLinkVisited;
    QColor m_colorLinkFocus;
    QColor m_colorLinkHover;
    QColor m_colorLinkActive;
};
