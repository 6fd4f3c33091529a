/*
 * Paints one picture cell. A selected cell gets a grey frame inset by one pixel, the picture is
 * centred inside a 3-pixel margin, and a focused cell gets a frame at the very edge.
 */
#include "cmn/widgets/CmnPixmapPopupItemSelector.h"

#include <QPainter>

void CCmnPixmapPopupItemSelector::paintEvent(QPaintEvent*)
{
    int const w = width();
    int const h = height();
    QPainter painter(this);
    if (m_fSelected) {
        painter.setPen(QPen(Qt::gray, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    QPixmap pixmap;
    if (!m_value.isEmpty() && pixmap.load(m_value))
        painter.drawPixmap((w - 6 - pixmap.width()) / 2 + 3, (h - 6 - pixmap.height()) / 2 + 3, pixmap);
    // The focus frame uses the painter's current pen, which is grey only when the cell is also
    // selected.
    if (hasFocus())
        painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}
