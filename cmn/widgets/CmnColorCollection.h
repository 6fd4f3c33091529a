#pragma once

#include <QColor>

#include "cmn/widgets/CmnItemCollection.h"

// A colour collection; its default colour is black.
class CCmnColorCollection : public TCmnItemCollection<QColor>
{
public:
    CCmnColorCollection() { m_defaultValue = QColor(Qt::black); }
};

// The process-wide collections, filled on first use and shared by every
// button, so a custom colour picked on one is offered by all.
CCmnColorCollection* CmnPaleColors();               // pale colours, then the HTML named colours
CCmnColorCollection* CmnPaleColorsAndTransparent(); // the same, then "Transparent"
CCmnColorCollection* CmnHtmlNamedColors();          // the 17 HTML named colours

void CmnAddPaleColors(TCmnItemCollection<QColor>* pCollection);
void CmnAddHtmlNamedColors(TCmnItemCollection<QColor>* pCollection);
