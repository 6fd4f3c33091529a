#pragma once

// Where the boxes of the family and pedigree charts stand, worked out from the
// chart settings alone, so that the geometry can be checked apart from the
// HTML. All values are in em from the container's top-left corner.

#include <QList>
#include <QRectF>
#include <QSizeF>

class CFamilyChartSettings;
class CPedChartSettings;

// The couple side by side with 2.5 em strips for arrows above them and on
// both sides; the children below in one row, or in two staggered rows when
// there are more than fit in one.
class CFamilyChartLayout
{
public:
    CFamilyChartLayout(CFamilyChartSettings const& settings, int nChildren);

    QRectF m_rectFather;
    QRectF m_rectMother;
    QList<QRectF> m_aChildren;
    QSizeF m_sizeChart;
    bool m_fTwoRows = false;
    // A notional child where a single child would stand; the couple's bar
    // of a childless family is drawn toward it.
    QRectF m_rectNotionalChild;
};

// The root at the left and three generations of ancestors in columns to its
// right. Positions are indexed like Ahnentafel numbers: 1 the root, 2 the
// father, 3 the mother, 4 to 7 the grandparents, 8 to 15 the
// great-grandparents from top to bottom.
class CPedigreeChartLayout
{
public:
    enum
    {
        FIRST_ANCESTOR = 2,
        FIRST_GREAT_GRANDPARENT = 8,
        POSITIONS = 16
    };

    // fWithRoot: the chart has a root box (and the 2.5 em arrow strip left
    // of it); fNavigated: the root is an ancestor reached by navigation and
    // takes the ancestor box size.
    CPedigreeChartLayout(CPedChartSettings const& settings, bool fWithRoot, bool fNavigated);

    QRectF m_aRects[POSITIONS]; // index 0 unused
    QSizeF m_sizeChart;
    double m_dArrowLeft = 0; // left of the arrow boxes beside the great-grandparents
};
