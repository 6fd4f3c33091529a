/*
 * Declares a pixmap item whose bounds come from a set size rather than from the pixmap.
 */
#pragma once

#include <QGraphicsPixmapItem>

// A pixmap drawn scaled into a set size.
class CCmnGraphicsSizedPixmapItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    void SetSize(QSizeF const& size);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* pPainter, QStyleOptionGraphicsItem const* pOption, QWidget* pWidget) override;

    // Starts invalid, -1 by -1, so the item draws nothing before SetSize.
    QSizeF m_size;
};
