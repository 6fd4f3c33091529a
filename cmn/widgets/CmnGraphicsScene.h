#pragma once

#include <QGraphicsScene>
#include <QList>

// The framework's graphics scene; the toolkit's behaviour unchanged.
class CCmnGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;
};

// The items under a scene position, topmost first, as the view that owns the
// viewport shows them (its transformation included).
QList<QGraphicsItem*> CmnGraphicsSceneItemsAt(QGraphicsScene* pScene, QPoint const& ptScreen,
                                              QPointF const& ptScene, QWidget* pViewport);
