/*
 * Paints one swatch cell as nested frames: a grey selection ring when the cell is selected, a
 * black frame around the colour fill, and an outer black ring while the cell has keyboard focus.
 */
#include "cmn/widgets/CmnColorPopupItemSelector.h"

#include <QPainter>

void CCmnColorPopupItemSelector::paintEvent(QPaintEvent*)
{
    double const w = width();
    double const h = height();
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    if (m_fSelected) {
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(3.5, 3.5, w - 7, h - 7));
    // The empty value's cell shows the collection's default colour.
    painter.fillRect(QRectF(4, 4, w - 8, h - 8), m_value.isValid() ? m_value : m_pCollection->m_defaultValue);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
}
