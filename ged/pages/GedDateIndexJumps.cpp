// Jump panels and tables of date index pages.

#include "ged/pages/GedDateIndexPage.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"

#include <algorithm>

namespace
{
CCmnHtml Span(char const* pszClass, CCmnHtml const& content)
{
    return CCmnHtml::AddClass(QLatin1String(pszClass), content);
}

// A group's anchor id is its letter and its index in its level: 'y' and 3 give "y3". The page
// builder makes the same ids for the anchors it places.
QString GroupId(char chLetter, int nIndex)
{
    return QLatin1Char(chLetter) + QString::number(nIndex);
}

// fUseFrag picks a jump to the group's anchor on this page; otherwise the item links to the
// group's own page. The count follows the link, inside the outer span.
CCmnHtml LinkedItem(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag, CCmnHtml const& label,
                    QString const& strId, int nCount)
{
    CCmnHtml const content = Span("c-ic-je", label);
    CCmnHtml html = fUseFrag ? CGedIndexNav::JumpHTML(ged, strId, content) : CGedIndexNav::NavLinkHTML(ged, strId, content);
    nav.AppendCount(html, nCount);
    return Span("c-ic-jea", html);
}

// A group without entries: greyed label, no link and no count.
CCmnHtml MissingItem(CCmnHtml const& label)
{
    return Span("c-ic-jea", Span("c-ic-je", CCmnHtml::AddDisabledTextColor(label)));
}

// The head of a row or column: linked to the group's anchor only when the
// items jump on the page.
CCmnHtml HeadItem(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag, CCmnHtml const& label,
                  QString const& strId, int nCount)
{
    CCmnHtml html = Span("c-ic-je", label);
    if (fUseFrag)
        html = CGedIndexNav::JumpHTML(ged, strId, html);
    nav.AppendCount(html, nCount);
    return Span("c-ic-jea", html);
}

// One level of groups as the builders see it.
struct SLevel
{
    QList<CIndexDateGroup> const* pGroups;
    // Prefix of the group ids; 'y', 'a' and 'c' name the year, decade and century anchors on the
    // page as well.
    char chLetter;
    CCmnHtml (*pfnLabel)(int);
    // Years per group; steps the filling of missing groups.
    int nSpan;
};

SLevel Years(CGedIndexNav_CCmnDate const& nav)
{
    return {&nav.m_lYears, 'y', GedDateIndexYearLabel, 1};
}

SLevel Decades(CGedIndexNav_CCmnDate const& nav)
{
    return {&nav.m_lDecades, 'a', GedDateIndexDecadeLabel, 10};
}

SLevel Centuries(CGedIndexNav_CCmnDate const& nav)
{
    return {&nav.m_lCenturies, 'c', GedDateIndexCenturyLabel, 100};
}

CCmnHtml FlatPanel(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag, TGedIndexRange const& range,
                   SLevel const& level)
{
    // An empty range gives no panel at all, not an empty div.
    if (GedIndexRangeIsEmpty(range))
        return CCmnHtml();
    CCmnHtml items;
    GedForEachInRange(range, [&](int i) {
        CIndexDateGroup const& group = level.pGroups->at(i);
        // Items are separated by single spaces, with none before the first.
        if (!items.IsEmpty())
            items += CCmnHtml::FromChar(' ');
        items += LinkedItem(nav, ged, fUseFrag, level.pfnLabel(group.m_nValue), GroupId(level.chLetter, i),
                            group.m_nTargetCount);
    });
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-ix-jp")), H_p(items));
}

// Rows of the coarse level, cells of the fine level; the fine groups of a row
// stay ascending on a descending page.
CCmnHtml HorizontalTable(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag, TGedIndexRange const& range,
                         SLevel const& rows, SLevel const& cells)
{
    // Without fine groups, first() and last() below would have no element, so the table is left
    // out.
    if (GedIndexRangeIsEmpty(range) || cells.pGroups->isEmpty())
        return CCmnHtml();
    bool const fMissing = nav.m_config.m_bIncludesMissingStemsInSimpleJumpTables;
    int const nFirst = cells.pGroups->first().m_nValue;
    int const nLast = cells.pGroups->last().m_nValue;
    CCmnHtml const nbsp = H_nbsp(1);
    CCmnHtml html;
    GedForEachInRange(range, [&](int d) {
        CIndexDateGroup const& row = rows.pGroups->at(d);
        CCmnHtml tr = H_td(HeadItem(nav, ged, fUseFrag, rows.pfnLabel(row.m_nValue), GroupId(rows.chLetter, d),
                                    row.m_nTargetCount));
        // Gap filling starts at the row's value, but not before the earliest fine group. It ends
        // at the row's last value, but not after the latest one, so no missing cells appear
        // outside the dates present. Decade row 1900 with years 1901 and 1905, earliest 1901,
        // latest 1987: v starts at 1901, 1901 is linked, 1902 to 1904 are greyed, 1905 is linked,
        // then 1906 to 1909 are greyed.
        int v = std::max(row.m_nValue, nFirst);
        for (int g = row.m_nFirstSub; g < row.m_nEndSub; ++g)
        {
            CIndexDateGroup const& cell = cells.pGroups->at(g);
            if (fMissing)
                for (; v < cell.m_nValue; v += cells.nSpan)
                    tr += H_td(MissingItem(cells.pfnLabel(v)) + nbsp);
            tr += H_td(LinkedItem(nav, ged, fUseFrag, cells.pfnLabel(cell.m_nValue), GroupId(cells.chLetter, g),
                                  cell.m_nTargetCount)
                       + nbsp);
            v = cell.m_nValue + cells.nSpan;
        }
        if (fMissing)
            for (int const nEnd = std::min(row.m_nValue + rows.nSpan - cells.nSpan, nLast); v <= nEnd; v += cells.nSpan)
                tr += H_td(MissingItem(cells.pfnLabel(v)) + nbsp);
        html += H_tr(tr);
    });
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-ix-jhtab")), H_table(html));
}
}

CCmnHtml GedDateIndexYearLabel(int nYear)
{
    return Span("c-ic-y", CCmnHtml::FromText(CmnNumberText(nYear)));
}

CCmnHtml GedDateIndexDecadeLabel(int nDecade)
{
    // A decade reads as its number with 's' and a century as its number with "-99". nobr keeps the
    // label on one line.
    return Span("c-ic-d", H_nobr(CCmnHtml::FromText(CmnNumberText(nDecade) + QLatin1Char('s'))));
}

CCmnHtml GedDateIndexCenturyLabel(int nCentury)
{
    return Span("c-ic-c", H_nobr(CCmnHtml::FromText(CmnNumberText(nCentury) + QStringLiteral("-99"))));
}

CCmnHtml GedDateIndexYearJumpsHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                   TGedIndexRange const& range)
{
    return FlatPanel(nav, ged, fUseFrag, range, Years(nav));
}

CCmnHtml GedDateIndexDecadeJumpsHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                     TGedIndexRange const& range)
{
    return FlatPanel(nav, ged, fUseFrag, range, Decades(nav));
}

CCmnHtml GedDateIndexCenturyJumpsHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                      TGedIndexRange const& range)
{
    return FlatPanel(nav, ged, fUseFrag, range, Centuries(nav));
}

CCmnHtml GedDateIndexDecadeYearTableHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                         TGedIndexRange const& range)
{
    return HorizontalTable(nav, ged, fUseFrag, range, Decades(nav), Years(nav));
}

CCmnHtml GedDateIndexCenturyDecadeTableHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                            TGedIndexRange const& range)
{
    return HorizontalTable(nav, ged, fUseFrag, range, Centuries(nav), Decades(nav));
}

CCmnHtml GedDateIndexCenturyYearTableHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                          TGedIndexRange const& range,
                                          CGedIndexNav_CCmnDate_PrivWorkData const& work)
{
    // An empty range or no years gives no table; with no years, first() and last() would have no
    // element.
    if (GedIndexRangeIsEmpty(range) || nav.m_lYears.isEmpty())
        return CCmnHtml();
    bool const fMissing = nav.m_config.m_bIncludesMissingStemsInSimpleJumpTables;
    bool const fDescending = work.m_bDescending;
    // Years in a column follow the page order. v steps by s, starting from the century's top on a
    // descending page.
    int const s = fDescending ? -1 : 1;
    int const nFirst = nav.m_lYears.first().m_nValue;
    int const nLast = nav.m_lYears.last().m_nValue;

    QList<CCmnHtml> heads;
    QList<QList<CCmnHtml> > columns;
    GedForEachInRange(range, [&](int c) {
        CIndexDateGroup const& century = nav.m_lCenturies.at(c);
        heads.append(HeadItem(nav, ged, fUseFrag, GedDateIndexCenturyLabel(century.m_nValue), GroupId('c', c),
                              century.m_nTargetCount));
        // The century's years are clamped to the earliest and latest year present, so the outer
        // columns fill no gaps beyond the data.
        int const lo = std::max(century.m_nValue, nFirst);
        int const hi = std::min(century.m_nValue + 99, nLast);
        int v = fDescending ? hi : lo;
        QList<CCmnHtml> cells;
        GedForEachInRange(GedDateIndexCenturyDecadesRange(nav, c, fDescending), [&](int d) {
            GedForEachInRange(GedDateIndexDecadeYearsRange(nav, d, fDescending), [&](int y) {
                CIndexDateGroup const& year = nav.m_lYears.at(y);
                if (fMissing)
                    for (; v != year.m_nValue && (fDescending ? v > year.m_nValue : v < year.m_nValue); v += s)
                        cells.append(MissingItem(GedDateIndexYearLabel(v)));
                cells.append(LinkedItem(nav, ged, fUseFrag, GedDateIndexYearLabel(year.m_nValue), GroupId('y', y),
                                        year.m_nTargetCount));
                v = year.m_nValue + s;
            });
        });
        if (fMissing)
            for (; fDescending ? v >= lo : v <= hi; v += s)
                cells.append(MissingItem(GedDateIndexYearLabel(v)));
        columns.append(cells);
    });

    // Each column is broken into sub-columns of 25 cells: 50 cells make 2, and an empty column
    // still makes 1. Cell r + 25 t sits in row r of sub-column t, so a column reads downwards and
    // then on to the right.
    int const nRows = 25;
    QList<int> subColumns;
    for (QList<CCmnHtml> const& cells : columns)
        subColumns.append(std::max(1, (cells.size() + nRows - 1) / nRows));
    CCmnHtml header;
    for (int i = 0; i < columns.size(); ++i)
    {
        // Each head spans its sub-columns and, for all but the last column, the spacer cell that
        // follows them.
        int const nSpan = subColumns.at(i) + (i + 1 < columns.size() ? 1 : 0);
        header += H_th(CCmnHtmlTagAttrs(QStringLiteral("colspan"), QString::number(nSpan)), heads.at(i));
    }
    CCmnHtml rows = H_tr(header);
    CCmnHtml const spacer = H_td(H_nbsp(2));
    for (int r = 0; r < nRows; ++r)
    {
        bool fAny = false;
        CCmnHtml tr;
        for (int i = 0; i < columns.size(); ++i)
        {
            for (int t = 0; t < subColumns.at(i); ++t)
            {
                int const nCell = r + nRows * t;
                if (nCell < columns.at(i).size())
                {
                    fAny = true;
                    tr += H_td(columns.at(i).at(nCell));
                }
                else
                    tr += H_td(CCmnHtml());
            }
            if (i + 1 < columns.size())
                tr += spacer;
        }
        // Row r has a cell only if some column has more than r cells, so the first empty row ends
        // the table.
        if (!fAny)
            break;
        rows += H_tr(tr);
    }
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-ix-jvtab")), H_table(rows));
}
