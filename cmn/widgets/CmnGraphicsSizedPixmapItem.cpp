/*
 * Paints the pixmap stretched over the item's bounding rectangle, which SetSize controls.
 */
#include "cmn/widgets/CmnGraphicsSizedPixmapItem.h"

#include <QPainter>

void CCmnGraphicsSizedPixmapItem::SetSize(QSizeF const& size)
{
    prepareGeometryChange();   // the scene's index follows the new bounds
    m_size = size;
    update();
}

void CCmnGraphicsSizedPixmapItem::paint(QPainter* pPainter, QStyleOptionGraphicsItem const*, QWidget*)
{
    // Nothing is drawn until both sides are positive.
    if (m_size.width() <= 0 || m_size.height() <= 0)
        return;
    pPainter->drawPixmap(boundingRect().toRect(), pixmap());
}
