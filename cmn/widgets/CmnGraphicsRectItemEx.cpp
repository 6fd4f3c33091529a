/*
 * Implements a rectangle item whose drag is limited by a move mode. It reports its position,
 * presses and context-menu requests by invoking a named method on a receiver, and it swaps pen and
 * brush while hovered. The Set-movable calls store bounds and go through EnterMode, and itemChange
 * then clamps every proposed position by the mode. Positions are reported from itemChange on each
 * move when report-while-moving is on, and otherwise on mouse release.
 */
#include "cmn/widgets/CmnGraphicsRectItemEx.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMetaObject>

CCmnGraphicsRectItemEx::CCmnGraphicsRectItemEx(QGraphicsItem* pParent)
    : QGraphicsRectItem(pParent)
{
    Init();
}

CCmnGraphicsRectItemEx::CCmnGraphicsRectItemEx(QRectF const& rect, QGraphicsItem* pParent)
    : QGraphicsRectItem(rect, pParent)
{
    Init();
}

void CCmnGraphicsRectItemEx::Init()
{
    // Flags and cursor are left alone, so calling Init on a movable item keeps ItemIsMovable set.
    m_eMoveMode = CmnGraphicsItemMove_Fixed;
    m_dMinX = m_dMaxX = m_dMinY = m_dMaxY = 0;
    m_fReportWhileMoving = false;
    m_pPositionReceiver = nullptr;
    m_pszPositionMethod.clear();
    m_fClickable = false;
    m_pClickReceiver = nullptr;
    m_pszClickMethod.clear();
    m_fContextMenu = false;
    m_pContextMenuReceiver = nullptr;
    m_pszContextMenuMethod.clear();
    // A default QPen is solid, so after Init hovering swaps in a plain pen; a default QBrush has
    // no style and leaves the brush alone.
    m_penHover = QPen();
    m_brushHover = QBrush();
    m_penNormal = QPen();
    m_brushNormal = QBrush();
    m_fHoverHighlight = true;
}

void CCmnGraphicsRectItemEx::EnterMode(int eMode)
{
    // ItemSendsGeometryChanges makes the scene call itemChange for moves; it is set on leaving
    // fixed mode.
    if (m_eMoveMode == CmnGraphicsItemMove_Fixed)
        setFlags(flags() | ItemIsMovable | ItemSendsGeometryChanges);
    if (m_eMoveMode == eMode)
        return;
    switch (eMode) {
    case CmnGraphicsItemMove_Horizontal: setCursor(Qt::SplitHCursor); break;
    case CmnGraphicsItemMove_Vertical: setCursor(Qt::SplitVCursor); break;
    default: setCursor(Qt::SizeAllCursor); break;
    }
    m_eMoveMode = eMode;
}

void CCmnGraphicsRectItemEx::SetMovable(bool fOn)
{
    if (fOn) {
        EnterMode(CmnGraphicsItemMove_Movable);
    } else if (m_eMoveMode != CmnGraphicsItemMove_Fixed) {
        // Only ItemIsMovable is cleared and geometry notifications stay on, so a position set from
        // code is still clamped to the scene rectangle.
        setFlag(ItemIsMovable, false);
        unsetCursor();
        m_eMoveMode = CmnGraphicsItemMove_Fixed;
    }
}

void CCmnGraphicsRectItemEx::SetMovableInScene()
{
    EnterMode(CmnGraphicsItemMove_InScene);
}

void CCmnGraphicsRectItemEx::SetMovableInRect(QRectF const& rect)
{
    // The bounds limit pos(), not the rectangle: rect (10, 20, 100, 50) allows x from 10 to 110
    // and y from 20 to 70.
    m_dMinX = rect.x();
    m_dMaxX = rect.x() + rect.width();
    m_dMinY = rect.y();
    m_dMaxY = rect.y() + rect.height();
    EnterMode(CmnGraphicsItemMove_InRect);
}

void CCmnGraphicsRectItemEx::SetMovableHorizontally(double x1, double x2, double y)
{
    // x1 must not exceed x2: the clamp applies the upper bound last, so with x1 > x2 every x
    // becomes x2.
    m_dMinX = x1;
    m_dMaxX = x2;
    m_dMinY = m_dMaxY = y;
    EnterMode(CmnGraphicsItemMove_Horizontal);
}

void CCmnGraphicsRectItemEx::SetMovableVertically(double y1, double y2, double x)
{
    m_dMinY = y1;
    m_dMaxY = y2;
    m_dMinX = m_dMaxX = x;
    EnterMode(CmnGraphicsItemMove_Vertical);
}

void CCmnGraphicsRectItemEx::SetPositionReceiver(QObject* pReceiver, char const* pszMethod)
{
    m_pPositionReceiver = pReceiver;
    // The name is copied, so the caller's string need not outlive the call; a null or empty name
    // turns the reports off.
    m_pszPositionMethod = QByteArray(pszMethod);
}

void CCmnGraphicsRectItemEx::SetClickReceiver(QObject* pReceiver, char const* pszMethod)
{
    m_pClickReceiver = pReceiver;
    m_pszClickMethod = QByteArray(pszMethod);
}

void CCmnGraphicsRectItemEx::SetContextMenuReceiver(QObject* pReceiver, char const* pszMethod)
{
    m_pContextMenuReceiver = pReceiver;
    m_pszContextMenuMethod = QByteArray(pszMethod);
}

void CCmnGraphicsRectItemEx::NotifyPosition()
{
    // Called synchronously with this item and its current pos().
    if (m_pPositionReceiver && !m_pszPositionMethod.isEmpty())
        QMetaObject::invokeMethod(m_pPositionReceiver, m_pszPositionMethod.constData(), Qt::DirectConnection,
                                  Q_ARG(QGraphicsItem*, this), Q_ARG(QPointF, pos()));
}

QVariant CCmnGraphicsRectItemEx::itemChange(GraphicsItemChange change, QVariant const& value)
{
    // value is the proposed position, and the returned point is where the item goes. Without a
    // scene nothing is clamped.
    if (change == ItemPositionChange && scene()) {
        QPointF pt = value.toPointF();
        auto clamp = [](double d, double dMin, double dMax) { return qMin(dMax, qMax(dMin, d)); };
        switch (m_eMoveMode) {
        case CmnGraphicsItemMove_Fixed:
        case CmnGraphicsItemMove_Movable:
        case CmnGraphicsItemMove_InScene: {
            QRectF const rect = scene()->sceneRect();
            pt.setX(clamp(pt.x(), rect.left(), rect.left() + rect.width()));
            pt.setY(clamp(pt.y(), rect.top(), rect.top() + rect.height()));
            break;
        }
        case CmnGraphicsItemMove_InRect:
            pt.setX(clamp(pt.x(), m_dMinX, m_dMaxX));
            pt.setY(clamp(pt.y(), m_dMinY, m_dMaxY));
            break;
        case CmnGraphicsItemMove_Horizontal:
            pt.setX(clamp(pt.x(), m_dMinX, m_dMaxX));
            // Y is forced to the stored y, whatever the drag proposed.
            pt.setY(m_dMinY);
            break;
        case CmnGraphicsItemMove_Vertical:
            pt.setY(clamp(pt.y(), m_dMinY, m_dMaxY));
            pt.setX(m_dMinX);
            break;
        default:
            break;
        }
        return pt;
    }
    // Sent after the move, so the report carries the clamped position.
    if (change == ItemPositionHasChanged && m_fReportWhileMoving)
        NotifyPosition();
    return QGraphicsRectItem::itemChange(change, value);
}

void CCmnGraphicsRectItemEx::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // One report per release, also for a release that did not move the item.
    if (!m_fReportWhileMoving)
        NotifyPosition();
    QGraphicsRectItem::mouseReleaseEvent(pEvent);
}

void CCmnGraphicsRectItemEx::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!m_fClickable) {
        QGraphicsRectItem::mousePressEvent(pEvent);
        return;
    }
    if (m_pClickReceiver && !m_pszClickMethod.isEmpty())
        QMetaObject::invokeMethod(m_pClickReceiver, m_pszClickMethod.constData(), Qt::DirectConnection,
                                  Q_ARG(QGraphicsItem*, this), Q_ARG(QGraphicsSceneMouseEvent*, pEvent));
    // Accepting keeps the press from reaching items below.
    pEvent->accept();
}

void CCmnGraphicsRectItemEx::contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent)
{
    if (!m_fContextMenu) {
        QGraphicsRectItem::contextMenuEvent(pEvent);
        return;
    }
    if (m_pContextMenuReceiver && !m_pszContextMenuMethod.isEmpty())
        QMetaObject::invokeMethod(m_pContextMenuReceiver, m_pszContextMenuMethod.constData(), Qt::DirectConnection,
                                  Q_ARG(QGraphicsItem*, this), Q_ARG(QGraphicsSceneContextMenuEvent*, pEvent));
    // Accepting stops the request from reaching items below or the view.
    pEvent->accept();
}

void CCmnGraphicsRectItemEx::hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent)
{
    if (HasHoverHighlight()) {
        // The current pen is saved each time before it is replaced, and only parts with a hover
        // style are swapped, so leaving restores just those.
        if (m_penHover.style() != Qt::NoPen) {
            m_penNormal = pen();
            setPen(m_penHover);
        }
        if (m_brushHover.style() != Qt::NoBrush) {
            m_brushNormal = brush();
            setBrush(m_brushHover);
        }
        update();
    }
    QGraphicsRectItem::hoverEnterEvent(pEvent);
}

void CCmnGraphicsRectItemEx::hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent)
{
    if (HasHoverHighlight()) {
        if (m_penHover.style() != Qt::NoPen)
            setPen(m_penNormal);
        if (m_brushHover.style() != Qt::NoBrush)
            setBrush(m_brushNormal);
        update();
    }
    QGraphicsRectItem::hoverLeaveEvent(pEvent);
}
