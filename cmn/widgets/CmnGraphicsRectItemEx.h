/*
 * Declares the movable rectangle item and its move modes. The bounds and receiver fields are
 * public and are read by the implementation during moves and events.
 */
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QGraphicsRectItem>
#include <QPen>

class QObject;

// Move modes of the rectangle item: each keeps the position within bounds
// and shows its own cursor.
enum ECmnGraphicsItemMoveMode {
    // Not movable; the starting mode.
    CmnGraphicsItemMove_Fixed = 0,
    // Free drag, kept inside the scene rectangle, handled the same as InScene.
    CmnGraphicsItemMove_Movable = 1,
    CmnGraphicsItemMove_InScene = 2,
    // Position kept inside the stored X and Y bounds.
    CmnGraphicsItemMove_InRect = 3,
    // X within bounds, Y held at one value; horizontal split cursor.
    CmnGraphicsItemMove_Horizontal = 4,
    // Y within bounds, X held at one value; vertical split cursor.
    CmnGraphicsItemMove_Vertical = 5
};

// A rectangle that can be moved within bounds, reports its position, presses
// and context-menu requests to receivers by method name, and changes pen and
// brush while the pointer is over it.
class CCmnGraphicsRectItemEx : public QGraphicsRectItem
{
public:
    explicit CCmnGraphicsRectItemEx(QGraphicsItem* pParent = nullptr);
    CCmnGraphicsRectItemEx(QRectF const& rect, QGraphicsItem* pParent = nullptr);

    void Init();
    void SetMovable(bool fOn);
    void SetMovableInScene();
    void SetMovableInRect(QRectF const& rect);
    void SetMovableHorizontally(double x1, double x2, double y);
    void SetMovableVertically(double y1, double y2, double x);

    // pszMethod is a bare method name, called directly with (QGraphicsItem*, QPointF); the click
    // and context-menu receivers get the item and the event pointer.
    void SetPositionReceiver(QObject* pReceiver, char const* pszMethod);
    void SetClickReceiver(QObject* pReceiver, char const* pszMethod);
    void SetContextMenuReceiver(QObject* pReceiver, char const* pszMethod);
    void NotifyPosition();

    // On: a report on each position change; off: one report on each mouse release.
    void SetReportWhileMoving(bool f) { m_fReportWhileMoving = f; }
    void SetClickable(bool f) { m_fClickable = f; }
    void SetContextMenu(bool f) { m_fContextMenu = f; }
    void SetHoverPen(QPen const& pen) { m_penHover = pen; }
    void SetHoverBrush(QBrush const& brush) { m_brushHover = brush; }
    void SetHoverHighlight(bool f) { m_fHoverHighlight = f; }

    // Holds an ECmnGraphicsItemMoveMode value.
    int m_eMoveMode;
    // Bounds on pos(); the pinned axis of a one-axis mode has min equal to max.
    double m_dMinX, m_dMaxX, m_dMinY, m_dMaxY;
    bool m_fReportWhileMoving;
    QObject* m_pPositionReceiver;
    QByteArray m_pszPositionMethod;
    bool m_fClickable;
    QObject* m_pClickReceiver;
    QByteArray m_pszClickMethod;
    bool m_fContextMenu;
    QObject* m_pContextMenuReceiver;
    QByteArray m_pszContextMenuMethod;
    QPen m_penHover;
    QBrush m_brushHover;
    QPen m_penNormal;
    QBrush m_brushNormal;
    bool m_fHoverHighlight;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    QVariant itemChange(GraphicsItemChange change, QVariant const& value) override;

private:
    void EnterMode(int eMode);
    // Hover highlighting applies only to items that take presses or context menus.
    bool HasHoverHighlight() const { return m_fHoverHighlight && (m_fClickable || m_fContextMenu); }
};
