/*
 * Draws chart connectors as empty, absolutely placed divs whose offsets are given in em from the
 * edges of the container. AbsRect turns one rectangle into such a div, and CLines gathers the
 * segments of one connector, all in one colour and thickness, into a single fragment. Each
 * H_ChartLines function first works out junction coordinates from the box rectangles and the
 * fractions it is given, then emits segments that overrun by a thickness or half of one so their
 * corners meet. The area and the rectangles must use the same em units.
 */
#include "cmn/html/CmnHtmlBoxes.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"

#include <algorithm>

namespace {

// Writes one declaration such as "left:1.5em;", with the number formatted by CmnAppendNumberG6.
void AppendEm(QString& strStyle, QLatin1String name, double dValue)
{
    strStyle += name;
    strStyle += QLatin1Char(':');
    CmnAppendNumberG6(strStyle, dValue);
    strStyle += QLatin1String("em;");
}

// Right and bottom are distances from the far edges of the area, not a width and height. For
// example, area width 20, dX 3 and dWidth 0.1 give "right:16.9em".
CCmnHtml AbsRect(QSizeF const& area, double dX, double dY, double dWidth, double dHeight, QString const& strColour)
{
    QString strStyle;
    strStyle.reserve(160);
    AppendEm(strStyle, QLatin1String("left"), dX);
    AppendEm(strStyle, QLatin1String("top"), dY);
    AppendEm(strStyle, QLatin1String("right"), area.width() - dX - dWidth);
    AppendEm(strStyle, QLatin1String("bottom"), area.height() - dY - dHeight);
    strStyle += QLatin1String("border-width:0px;background-color:");
    strStyle += strColour;
    strStyle += QLatin1String(";padding:0px;position:absolute;");
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), strStyle), CCmnHtml());
}

// Segments of one connector, all of one colour and thickness.
class CLines
{
public:
    // The area is kept so that every segment can turn its size into right and bottom offsets.
    CLines(QSizeF const& area, QString const& strColour, double dThickness)
        : m_area(area), m_strColour(strColour), m_dThickness(dThickness)
    {
    }

    // The length runs along x and the thickness along y; Vert swaps the two.
    void Horz(double dX, double dY, double dLength)
    {
        m_html += H_AbsHorzLine(m_area, QPointF(dX, dY), m_strColour, dLength, m_dThickness);
    }

    void Vert(double dX, double dY, double dLength)
    {
        m_html += H_AbsVertLine(m_area, QPointF(dX, dY), m_strColour, dLength, m_dThickness);
    }

    // The drops from both spouses and the couple's bar at the height dBarY.
    void CoupleBar(QRectF const& firstSpouse, QRectF const& secondSpouse, double dBarY)
    {
        // Each drop starts a thickness above the spouse's bottom edge, so it overlaps the box, and
        // ends half a thickness below the bar's centre line. For example, bottom 5, t 0.2 and bar
        // 6 give a drop from 4.8 with length 1.3, ending at 6.1. The bar runs from half a
        // thickness left of the first centre to half a thickness right of the second.
        const double t = m_dThickness;
        const double h = t / 2;
        const double dAx = firstSpouse.center().x();
        const double dBx = secondSpouse.center().x();
        Vert(dAx - h, firstSpouse.bottom() - t, dBarY - firstSpouse.bottom() + t + h);
        Vert(dBx - h, secondSpouse.bottom() - t, dBarY - secondSpouse.bottom() + t + h);
        Horz(dAx - h, dBarY - h, dBx - dAx + t);
    }

    CCmnHtml const& Html() const { return m_html; }

private:
    QSizeF m_area;
    QString m_strColour;
    double m_dThickness;
    CCmnHtml m_html;
};

// The midpoint between the two spouses' centre x values, where the child stem leaves the bar.
double CoupleMiddle(QRectF const& firstSpouse, QRectF const& secondSpouse)
{
    const double dAx = firstSpouse.center().x();
    const double dBx = secondSpouse.center().x();
    return dAx + (dBx - dAx) / 2;
}

} // namespace

CCmnHtml H_AbsHorzLine(QSizeF const& area, QPointF const& topLeft, QString const& strColour, double dLength,
                       double dThickness)
{
    return AbsRect(area, topLeft.x(), topLeft.y(), dLength, dThickness, strColour);
}

CCmnHtml H_AbsVertLine(QSizeF const& area, QPointF const& topLeft, QString const& strColour, double dLength,
                       double dThickness)
{
    return AbsRect(area, topLeft.x(), topLeft.y(), dThickness, dLength, strColour);
}

CCmnHtml H_ChartLinesParentsToChild(QSizeF const& area, QRectF const& firstParent, QRectF const& secondParent,
                                    QRectF const& child, QString const& strColour, double dThickness,
                                    double dFraction, bool bWithChildStem)
{
    const double t = dThickness;
    const double h = t / 2;
    const double dCr = child.right();
    const double dAy = firstParent.center().y();
    const double dBy = secondParent.center().y();
    // A fraction of 0 puts the spine at the child's right edge and 1 at the first parent's left
    // edge. For example, dCr 10, parent x 14 and fraction 0.5 give 12.
    const double dJx = dCr + dFraction * (firstParent.x() - dCr);
    CLines lines(area, strColour, t);
    // Each arm reaches a thickness into its parent box.
    lines.Horz(dJx - h, dAy - h, firstParent.x() - dJx + t + h);
    lines.Horz(dJx - h, dBy - h, secondParent.x() - dJx + t + h);
    lines.Vert(dJx - h, dAy - h, dBy - dAy + t);
    if (bWithChildStem)
        lines.Horz(dCr - t, child.center().y() - h, dJx - dCr + t + h);
    return lines.Html();
}

CCmnHtml H_ChartLinesCoupleToChild(QSizeF const& area, QRectF const& firstSpouse, QRectF const& secondSpouse,
                                   QRectF const& child, QString const& strColour, double dThickness,
                                   double dFraction, bool bWithChildStem)
{
    const double t = dThickness;
    const double h = t / 2;
    const double dAb = firstSpouse.bottom();
    // The junction height lies between the first spouse's bottom and the child's top; only the
    // first spouse's bottom is used.
    const double dJy = dAb + dFraction * (child.y() - dAb);
    CLines lines(area, strColour, t);
    lines.CoupleBar(firstSpouse, secondSpouse, dJy);
    if (bWithChildStem)
        lines.Vert(CoupleMiddle(firstSpouse, secondSpouse) - h, dJy - h, child.y() - dJy + t + h);
    return lines.Html();
}

CCmnHtml H_ChartLinesCoupleToChildren(QSizeF const& area, QRectF const& firstSpouse, QRectF const& secondSpouse,
                                      QList<QRectF> const& children, QString const& strColour, double dThickness,
                                      double dBarFraction, double dChildrenBarFraction)
{
    const double t = dThickness;
    const double h = t / 2;
    const double dM = CoupleMiddle(firstSpouse, secondSpouse);
    double dTop = children.isEmpty() ? 0.0 : children.first().y();
    // The extent starts at the couple middle, so the children's bar always reaches the stem even
    // when every child stands to one side.
    double dLx = dM;
    double dRx = dM;
    for (QRectF const& child : children) {
        dTop = std::min(dTop, child.y());
        dLx = std::min(dLx, child.center().x());
        dRx = std::max(dRx, child.center().x());
    }
    const double dAb = firstSpouse.bottom();
    const double dGap = dTop - dAb;
    // The couple bar and the children's bar sit at their own fractions of the gap down to the
    // highest child.
    const double dJ1 = dAb + dBarFraction * dGap;
    const double dJ2 = dAb + dChildrenBarFraction * dGap;
    CLines lines(area, strColour, t);
    lines.CoupleBar(firstSpouse, secondSpouse, dJ1);
    lines.Vert(dM - h, dJ1 - h, dJ2 - dJ1 + t);
    lines.Horz(dLx - h, dJ2 - h, dRx - dLx + t);
    for (QRectF const& child : children)
        lines.Vert(child.center().x() - h, dJ2 - h, child.y() - dJ2 + t + h);
    return lines.Html();
}

CCmnHtml H_ChartLinesBoxRightToChildren(QSizeF const& area, QRectF const& box, QList<QRectF> const& children,
                                        QString const& strColour, double dThickness, double dFraction)
{
    const double t = dThickness;
    const double h = t / 2;
    double dX0 = 0.0;
    double dYtop = 0.0;
    double dYbot = 0.0;
    if (!children.isEmpty()) {
        dX0 = children.first().x();
        dYtop = dYbot = children.first().center().y();
        for (QRectF const& child : children) {
            dX0 = std::min(dX0, child.x());
            dYtop = std::min(dYtop, child.center().y());
            dYbot = std::max(dYbot, child.center().y());
        }
    }
    const double dPr = box.right();
    const double dBandTop = box.top() + h;
    const double dBandBottom = box.bottom() - h;
    const double dPm = box.center().y();
    // The spine x lies at dFraction of the way from the box's right edge to the leftmost child's
    // left edge.
    const double dJx = dPr + dFraction * (dX0 - dPr);
    // The stem leaves the box inside its band and meets the spine.
    double dS = dPm;
    double dS0 = dYtop;
    double dS1 = dYbot;
    // Children wholly below the band hang from a spine that starts at the box middle, and children
    // wholly above it use a spine that ends there. When the topmost or lowest child centre falls
    // inside the band, the stem moves to that height and forms a straight line. For example, box 0
    // to 4 with h 0.1 and centres 5 and 7 give a spine from 2 to 7 with the stem at 2.
    if (dYtop > dBandBottom) {
        dS0 = dPm;
    } else if (dYtop >= dBandTop) {
        dS = dYtop;
    } else if (dYbot < dBandTop) {
        dS1 = dPm;
    } else if (dYbot <= dBandBottom) {
        dS = dYbot;
    }
    CLines lines(area, strColour, t);
    lines.Horz(dPr - t, dS - h, dJx - dPr + t + h);
    lines.Vert(dJx - h, dS0 - h, dS1 - dS0 + t);
    for (QRectF const& child : children)
        lines.Horz(dJx - h, child.center().y() - h, child.x() - dJx + t + h);
    return lines.Html();
}

CCmnHtml H_ChartLinesBoxBottomToChildren(QSizeF const& area, QRectF const& box, QList<QRectF> const& children,
                                         QString const& strColour, double dThickness, double dFraction)
{
    const double t = dThickness;
    const double h = t / 2;
    double dX0 = children.isEmpty() ? 0.0 : children.first().x();
    double dYbot = 0.0;
    for (QRectF const& child : children) {
        dX0 = std::min(dX0, child.x());
        dYbot = std::max(dYbot, child.center().y());
    }
    const double dPb = box.bottom();
    // The stem x lies at dFraction of the way from the box's left edge to the leftmost child's
    // left edge.
    const double dSx = box.x() + dFraction * (dX0 - box.x());
    CLines lines(area, strColour, t);
    // The stem starts a thickness inside the box bottom and reaches half a thickness below the
    // lowest child's centre, so the last arm closes its corner.
    lines.Vert(dSx - h, dPb - t, dYbot - dPb + t + h);
    for (QRectF const& child : children)
        lines.Horz(dSx - h, child.center().y() - h, child.x() - dSx + t + h);
    return lines.Html();
}
