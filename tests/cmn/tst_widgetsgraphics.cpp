/*
 * Qt Test cases for the graphics helpers: an eliding label, a rectangle item with move modes and
 * click, menu and hover handling, a pixmap item drawn at a set size, and a query for the scene
 * items under a point. Items are driven by calling setPos and by sending built events through
 * QGraphicsScene::sendEvent, so no real input is needed. Only the query tests create a view, to
 * pass its viewport. CReceiver records what the rectangle item reports to the slots named in its
 * receiver setters.
 */
#include <QtTest>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

#include "cmn/widgets/CmnElidedLabel.h"
#include "cmn/widgets/CmnGraphicsRectItemEx.h"
#include "cmn/widgets/CmnGraphicsScene.h"
#include "cmn/widgets/CmnGraphicsSizedPixmapItem.h"

namespace {
// The item is handed these slots by name, as strings, through its receiver setters. Each slot only
// records or counts what reached it.
class CReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QPointF> m_listPositions;
    int m_nClicks = 0;
    int m_nMenus = 0;
public slots:
    void Position(QGraphicsItem*, QPointF pt) { m_listPositions.append(pt); }
    void Clicked(QGraphicsItem*, QGraphicsSceneMouseEvent*) { ++m_nClicks; }
    void Menu(QGraphicsItem*, QGraphicsSceneContextMenuEvent*) { ++m_nMenus; }
};

// The text is long enough to wrap over several lines at the widths used below.
QString const s_strLong = QStringLiteral(
    "Born in a small village by the river, she moved to the city as a young woman and worked there for many "
    "years before marrying and raising a family of seven children");
}

class TestWidgetsGraphics : public QObject
{
    Q_OBJECT
private slots:
    void elidedLabelOneLine();
    void elidedLabelSignalsChanges();
    void fixedItemStaysInScene();
    void moveModes_data();
    void moveModes();
    void sameModeChangesNothing();
    void positionReports();
    void clicksAndMenus();
    void hoverHighlight();
    void sizedPixmap();
    void itemsAt();
};

void TestWidgetsGraphics::elidedLabelOneLine()
{
    CCmnElidedLabel label(s_strLong, nullptr);
    int const nLine = label.fontMetrics().lineSpacing();
    // One and a half lines of height leave room for only one line, so the text must be elided. The
    // flag and the signal are checked after grab, which paints the label.
    label.resize(200, nLine + nLine / 2);   // less than two lines high
    QSignalSpy spy(&label, &CCmnElidedLabel::elisionChanged);
    QImage const image = label.grab().toImage();
    QVERIFY(label.m_fElided);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    QVERIFY(!image.isNull());
}

void TestWidgetsGraphics::elidedLabelSignalsChanges()
{
    CCmnElidedLabel label;
    label.SetText(QStringLiteral("Short"));
    label.resize(400, 200);
    QSignalSpy spy(&label, &CCmnElidedLabel::elisionChanged);
    // Short text fits, so nothing is elided and no signal is emitted.
    label.grab();
    QVERIFY(!label.m_fElided);
    QCOMPARE(spy.count(), 0);

    label.SetText(s_strLong);
    label.grab();
    QVERIFY(!label.m_fElided);   // still fits in several lines
    // Narrowing the label to 60 pixels elides the text. Two paints still give a single signal,
    // because the signal only follows a change of state.
    label.resize(60, 200);
    label.grab();
    label.grab();
    QCOMPARE(spy.count(), 1);
    QVERIFY(label.m_fElided);
    label.SetText(s_strLong);   // same text: repaints, no change
    label.grab();
    QCOMPARE(spy.count(), 1);
    label.SetText(QStringLiteral("x"));
    label.grab();
    // A one-letter text ends the elision, and the second signal carries false.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toBool(), false);
}

void TestWidgetsGraphics::fixedItemStaysInScene()
{
    QGraphicsScene scene(0, 0, 100, 50);
    CCmnGraphicsRectItemEx* pItem = new CCmnGraphicsRectItemEx(QRectF(0, 0, 10, 10));
    scene.addItem(pItem);
    pItem->setPos(500, 500);   // fixed and not sending changes: not limited
    QCOMPARE(pItem->pos(), QPointF(500, 500));
    // Switching movement on and back off leaves mode 0 and no movable flag, but geometry changes
    // stay on. The position is now held to the scene rect, so 500,-7 becomes 100,0.
    pItem->SetMovable(true);
    pItem->SetMovable(false);
    QCOMPARE(pItem->m_eMoveMode, 0);
    QVERIFY(!(pItem->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(pItem->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(!pItem->hasCursor());
    pItem->setPos(500, -7);
    QCOMPARE(pItem->pos(), QPointF(100, 0));
}

void TestWidgetsGraphics::moveModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("result");
    QTest::addColumn<int>("cursor");
    // Mode 2 keeps the position in the scene rect, so x -20 becomes 0.
    QTest::newRow("in scene") << 2 << QPointF(-20, 30) << QPointF(0, 30) << int(Qt::SizeAllCursor);
    // Mode 3 keeps the position inside 10,5 with size 30x10. So x 90 is cut to 40, which is 10 +
    // 30, and y 1 is raised to 5.
    QTest::newRow("in rectangle") << 3 << QPointF(90, 1) << QPointF(40, 5) << int(Qt::SizeAllCursor);
    // Mode 4 with a minimum of 10, a maximum of 30 and a fixed y of 7 keeps x 25 and forces y to
    // 7.
    QTest::newRow("horizontal, dragged diagonally") << 4 << QPointF(25, 40) << QPointF(25, 7)
                                                    << int(Qt::SplitHCursor);
    // An x of 99 is cut to the maximum of 30.
    QTest::newRow("horizontal past the end") << 4 << QPointF(99, 0) << QPointF(30, 7) << int(Qt::SplitHCursor);
    // Mode 5 takes the same numbers along the other axis: x is forced to 7 and y 200 is cut to 30.
    QTest::newRow("vertical") << 5 << QPointF(3, 200) << QPointF(7, 30) << int(Qt::SplitVCursor);
}

void TestWidgetsGraphics::moveModes()
{
    QFETCH(int, mode);
    QFETCH(QPointF, target);
    QFETCH(QPointF, result);
    QFETCH(int, cursor);
    QGraphicsScene scene(0, 0, 100, 50);
    CCmnGraphicsRectItemEx* pItem = new CCmnGraphicsRectItemEx(QRectF(0, 0, 10, 10));
    scene.addItem(pItem);
    switch (mode) {
    case 2: pItem->SetMovableInScene(); break;
    case 3: pItem->SetMovableInRect(QRectF(10, 5, 30, 10)); break;
    case 4: pItem->SetMovableHorizontally(10, 30, 7); break;
    case 5: pItem->SetMovableVertically(10, 30, 7); break;
    }
    QCOMPARE(pItem->m_eMoveMode, mode);
    QVERIFY(pItem->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(int(pItem->cursor().shape()), cursor);
    pItem->setPos(target);
    QCOMPARE(pItem->pos(), result);
}

void TestWidgetsGraphics::sameModeChangesNothing()
{
    CCmnGraphicsRectItemEx item;
    item.SetMovableHorizontally(0, 10, 0);
    item.setCursor(Qt::CrossCursor);
    // Entering the mode the item already has leaves the cursor set in between alone.
    item.SetMovableHorizontally(5, 20, 3);
    QCOMPARE(item.cursor().shape(), Qt::CrossCursor);
    QCOMPARE(item.m_dMaxX, 20.0);   // the bounds are still taken
}

void TestWidgetsGraphics::positionReports()
{
    QGraphicsScene scene(0, 0, 100, 100);
    CCmnGraphicsRectItemEx* pItem = new CCmnGraphicsRectItemEx(QRectF(0, 0, 10, 10));
    scene.addItem(pItem);
    pItem->SetMovableInScene();
    CReceiver receiver;
    // The slot is named by string.
    pItem->SetPositionReceiver(&receiver, "Position");

    pItem->setPos(5, 5);
    pItem->setPos(6, 6);
    QVERIFY(receiver.m_listPositions.isEmpty());   // reported on release only
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    scene.sendEvent(pItem, &release);
    QCOMPARE(receiver.m_listPositions, (QList<QPointF>{QPointF(6, 6)}));

    receiver.m_listPositions.clear();
    // When reporting while moving, each setPos reports at once and the release adds nothing, so
    // exactly two positions arrive.
    pItem->SetReportWhileMoving(true);
    pItem->setPos(7, 7);
    pItem->setPos(8, 8);
    scene.sendEvent(pItem, &release);
    QCOMPARE(receiver.m_listPositions, (QList<QPointF>{QPointF(7, 7), QPointF(8, 8)}));
}

void TestWidgetsGraphics::clicksAndMenus()
{
    QGraphicsScene scene;
    CCmnGraphicsRectItemEx* pItem = new CCmnGraphicsRectItemEx(QRectF(0, 0, 10, 10));
    scene.addItem(pItem);
    CReceiver receiver;
    pItem->SetClickable(true);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    // The press starts ignored, so the check shows that the item itself accepts it.
    press.ignore();
    scene.sendEvent(pItem, &press);
    QVERIFY(press.isAccepted());   // accepted without a receiver
    pItem->SetClickReceiver(&receiver, "Clicked");
    scene.sendEvent(pItem, &press);
    QCOMPARE(receiver.m_nClicks, 1);

    pItem->SetContextMenu(true);
    pItem->SetContextMenuReceiver(&receiver, "Menu");
    QGraphicsSceneContextMenuEvent menu(QEvent::GraphicsSceneContextMenu);
    scene.sendEvent(pItem, &menu);
    QCOMPARE(receiver.m_nMenus, 1);
    // A null slot name stops menu reports.
    pItem->SetContextMenuReceiver(&receiver, nullptr);
    scene.sendEvent(pItem, &menu);
    QCOMPARE(receiver.m_nMenus, 1);
}

void TestWidgetsGraphics::hoverHighlight()
{
    QGraphicsScene scene;
    CCmnGraphicsRectItemEx* pItem = new CCmnGraphicsRectItemEx(QRectF(0, 0, 10, 10));
    scene.addItem(pItem);
    // Hover switches to the hover pen and brush only on an item that is clickable or has a context
    // menu. Leaving restores the original pen and brush.
    pItem->setPen(QPen(Qt::black));
    pItem->setBrush(QBrush(Qt::white));
    pItem->SetHoverPen(QPen(Qt::red));
    pItem->SetHoverBrush(QBrush(Qt::yellow));
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);

    scene.sendEvent(pItem, &enter);
    QCOMPARE(pItem->pen().color(), QColor(Qt::black));   // neither clickable nor with a menu
    pItem->SetClickable(true);
    scene.sendEvent(pItem, &enter);
    QCOMPARE(pItem->pen().color(), QColor(Qt::red));
    QCOMPARE(pItem->brush().color(), QColor(Qt::yellow));
    scene.sendEvent(pItem, &leave);
    QCOMPARE(pItem->pen().color(), QColor(Qt::black));
    QCOMPARE(pItem->brush().color(), QColor(Qt::white));

    pItem->SetHoverPen(QPen(Qt::NoPen));   // a hover pen without a style leaves the pen
    scene.sendEvent(pItem, &enter);
    QCOMPARE(pItem->pen().color(), QColor(Qt::black));
    // The hover brush still applies when the hover pen is skipped.
    QCOMPARE(pItem->brush().color(), QColor(Qt::yellow));
}

void TestWidgetsGraphics::sizedPixmap()
{
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::blue);
    CCmnGraphicsSizedPixmapItem item(pixmap);
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        item.SetSize(QSizeF(0, 10));
        item.paint(&painter, nullptr, nullptr);
    }
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));   // width 0 paints nothing
    {
        QPainter painter(&image);
        // A fractional size of 9.6x12.4 paints blue up to pixel 9,11 and leaves column 10 and row
        // 12 white.
        item.SetSize(QSizeF(9.6, 12.4));
        item.paint(&painter, nullptr, nullptr);
    }
    // The bounding rect is exactly the size that was set.
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 9.6, 12.4));
    QCOMPARE(image.pixelColor(9, 11), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(10, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 12), QColor(Qt::white));
}

void TestWidgetsGraphics::itemsAt()
{
    QGraphicsScene scene(0, 0, 200, 200);
    QGraphicsRectItem* pLow = scene.addRect(0, 0, 50, 50);
    QGraphicsRectItem* pHigh = scene.addRect(10, 10, 50, 50);
    pHigh->setZValue(1);
    // Without a viewport, both rectangles under 20,20 are returned, the higher z-value first.
    QCOMPARE(CmnGraphicsSceneItemsAt(&scene, QPoint(), QPointF(20, 20), nullptr),
             (QList<QGraphicsItem*>{pHigh, pLow}));
    QGraphicsView view(&scene);
    // With a viewport, point 5,5 lies only inside the low rectangle, and 150,150 hits nothing.
    QCOMPARE(CmnGraphicsSceneItemsAt(&scene, QPoint(), QPointF(5, 5), view.viewport()),
             (QList<QGraphicsItem*>{pLow}));
    QVERIFY(CmnGraphicsSceneItemsAt(&scene, QPoint(), QPointF(150, 150), view.viewport()).isEmpty());
}

QTEST_MAIN(TestWidgetsGraphics)
#include "tst_widgetsgraphics.moc"
