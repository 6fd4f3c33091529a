/*
 * Finds the items whose shape covers a scene point, topmost first.
 */
#include "cmn/widgets/CmnGraphicsScene.h"

#include <QGraphicsView>

QList<QGraphicsItem*> CmnGraphicsSceneItemsAt(QGraphicsScene* pScene, QPoint const&, QPointF const& ptScene,
                                              QWidget* pViewport)
{
    QGraphicsView* pView = pViewport ? qobject_cast<QGraphicsView*>(pViewport->parentWidget()) : nullptr;
    if (pView) {
        // With the owning view, a 1 by 1 rectangle query carries the view's transform, which the
        // scene needs for items that ignore transformations.
        QTransform const transform = pView->isTransformed() ? pView->viewportTransform() : QTransform();
        return pScene->items(QRectF(ptScene, QSizeF(1, 1)), Qt::IntersectsItemShape, Qt::DescendingOrder,
                             transform);
    }
    return pScene->items(ptScene, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
}
