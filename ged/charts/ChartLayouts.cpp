/*
 * Computes box rectangles and the chart size in em for the family and pedigree charts from the
 * settings. The family chart takes the wider of the couple's row and the children's row as its
 * width and centres the couple on it. The children start after the margin, shifted right to centre
 * them when the couple's row is wider. The pedigree chart places ancestors in three columns, with
 * great-grandparents evenly spaced and each other ancestor midway between its parents. It puts the
 * optional root box in a column of its own on the left.
 */
#include "ged/charts/ChartLayouts.h"

#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/PedChartSettings.h"

#include <algorithm>

namespace {

const double ARROW_STRIP = 2.5;

} // namespace

CFamilyChartLayout::CFamilyChartLayout(CFamilyChartSettings const& settings, int nChildren)
{
    const double mx = settings.m_sizeMargin.width();
    const double my = settings.m_sizeMargin.height();
    const QSizeF parent = settings.m_parentBoxGeometry.OuterSize();
    const QSizeF child = settings.m_childBoxGeometry.OuterSize();
    const double PW = parent.width(), PH = parent.height();
    const double CW = child.width(), CH = child.height();
    const double pgx = settings.m_sizeParentsGap.width(), pgy = settings.m_sizeParentsGap.height();
    const double cgx = settings.m_sizeChildrenGap.width(), cgy = settings.m_sizeChildrenGap.height();
    const int n = std::max(0, nChildren);

    m_fTwoRows = n > settings.m_nMaxSingleRowChildren;
    double wc;
    if (m_fTwoRows)
        wc = (n % 2 == 0) ? (cgx + CW) * (n / 2) : (n / 2) * cgx + (n / 2 + 1) * CW;
    else
        wc = (n - 1) * cgx + n * CW;
    const double wp = 2 * PW + pgx + 2 * ARROW_STRIP;
    const double w = std::max(wp, wc);
    const double yp = my + ARROW_STRIP;
    const double yc = yp + PH + pgy;
    const double xc = wp > wc ? mx + (wp - wc) / 2 : mx;

    // The father's right edge lies half the parents' gap left of the chart's centre line, so the
    // couple is centred whichever row is wider.
    const double xFather = mx + w / 2 - pgx / 2 - PW;
    m_rectFather = QRectF(xFather, yp, PW, PH);
    m_rectMother = QRectF(xFather + PW + pgx, yp, PW, PH);
    m_rectNotionalChild = QRectF(xc, yc, CW, CH);

    const double p = CW + cgx;
    m_aChildren.reserve(n);
    for (int i = 0; i < n; ++i)
    {
        if (!m_fTwoRows)
            m_aChildren.append(QRectF(xc + i * p, yc, CW, CH));
        else if (i % 2 == 1)
            m_aChildren.append(QRectF(xc + (i / 2) * p + p / 2, yc, CW, CH));
        else
            m_aChildren.append(QRectF(xc + (i / 2) * p, yc + CH + cgy, CW, CH));
    }
    m_sizeChart = QSizeF(w + 2 * mx, my + yc + CH + (m_fTwoRows ? CH + cgy : 0) + ARROW_STRIP + my);
}

CPedigreeChartLayout::CPedigreeChartLayout(CPedChartSettings const& settings, bool fWithRoot, bool fNavigated)
{
    const double mx = settings.m_sizeMargin.width();
    const double my = settings.m_sizeMargin.height();
    const double gx = settings.m_sizeBoxGap.width(), gy = settings.m_sizeBoxGap.height();
    const QSizeF anc = settings.m_ancestorBoxGeometry.OuterSize();
    const double AW = anc.width(), AH = anc.height();
    const QSizeF root = fNavigated ? anc : settings.m_rootBoxGeometry.OuterSize();

    const double px = AW + gx;
    const double rpx = fNavigated ? px : root.width() + gx;
    const double py = AH + gy;

    // With a root, the root column follows the margin and the arrow strip, and the parents come
    // one root pitch later. Without one, the parents' column starts half a gap after the margin
    // and x0 stays unused.
    double x0 = 0, x1;
    if (fWithRoot)
    {
        x0 = mx + ARROW_STRIP;
        x1 = x0 + rpx;
    }
    else
        x1 = mx + gx / 2;
    const double x2 = x1 + px;
    const double x3 = x2 + px;

    double aTops[POSITIONS] = {};
    for (int k = 0; k < 8; ++k)
        aTops[FIRST_GREAT_GRANDPARENT + k] = my + k * py;
    // Each person stands halfway between the tops of its two parents.
    for (int i = FIRST_GREAT_GRANDPARENT - 1; i >= FIRST_ANCESTOR; --i)
        aTops[i] = (aTops[2 * i] + aTops[2 * i + 1]) / 2;

    for (int i = FIRST_ANCESTOR; i < POSITIONS; ++i)
    {
        // Indices 2 and 3 go in column x1, 4 to 7 in x2, and 8 to 15 in x3.
        const double x = i < 4 ? x1 : i < 8 ? x2 : x3;
        m_aRects[i] = QRectF(x, aTops[i], AW, AH);
    }
    if (fWithRoot)
    {
        // The root is centred on the span from the father's top to the mother's bottom. For
        // example, with the father at 8.5, the mother's bottom at 32.5 and a root height of 6, the
        // top is 8.5 + (24 − 6) / 2 = 17.5.
        const double dTop = aTops[2] + ((aTops[3] + AH) - aTops[2] - root.height()) / 2;
        m_aRects[1] = QRectF(x0, dTop, root.width(), root.height());
    }
    m_dArrowLeft = x3 + AW;
    m_sizeChart = QSizeF(mx + AW + x3 + ARROW_STRIP, my + AH + aTops[POSITIONS - 1]);
}
