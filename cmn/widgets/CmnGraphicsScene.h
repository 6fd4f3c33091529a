#pragma once

#include <QGraphicsScene>

// The framework's graphics scene; the toolkit's behaviour unchanged.
class CCmnGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;
};
