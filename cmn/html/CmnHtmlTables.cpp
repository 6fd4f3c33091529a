/*
 * Builds the table fragments declared alongside: cell blocks with spans, alternating row classes,
 * and grouped tables. GroupedTable is the shared engine of H_PairsTable and H_ItemsTable. It fixes
 * the group count, computes the number of rows, and calls a per-entry lambda that appends that
 * entry's cells, padding the last row with blank cells of the same shape. The grouped tables write
 * cells and rows through H_Element directly, so unlike the H_td and H_tr writers no blanks follow
 * them. CCmnHtmlAlternatingAttrs keeps its parity in whichever object m_pOwner points at, or in
 * itself.
 */
#include "cmn/html/CmnHtmlTables.h"

#include "cmn/html/CmnHtmlElements.h"

namespace {

// Copies attrs and adds one integer attribute, leaving the caller's set untouched, so one base set
// can feed several cells.
CCmnHtmlTagAttrs WithAttr(CCmnHtmlTagAttrs const& attrs, QString const& strName, int nValue)
{
    CCmnHtmlTagAttrs result = attrs;
    result.Add(strName, QString::number(nValue));
    return result;
}

CCmnHtmlTagAttrs WithColspan2(CCmnHtmlTagAttrs const& attrs)
{
    return WithAttr(attrs, QStringLiteral("colspan"), 2);
}

// Clamps the request to 2..16, then caps it at the entry count. For example, 5 entries with 3
// requested give 3, 1 entry with 4 requested gives 1, and 20 entries with 40 requested give 16.
int GroupCount(int n, int nRequested)
{
    return qMin(n, qMax(2, qMin(16, nRequested)));
}

// Lays out n entries left to right in rows of nGroups groups; appendCells
// writes the cells of entry i, or empty cells of the same shape for i < 0.
template <class TAppendCells>
CCmnHtml GroupedTable(CCmnHtmlTagAttrs const& tableAttrs, CCmnHtmlTagAttrs const& rowAttrs, CCmnHtml const& headerRow,
                      int n, int nRequestedGroups, TAppendCells appendCells)
{
    if (n <= 0)
        return CCmnHtml();
    const int nGroups = GroupCount(n, nRequestedGroups);
    // Ceiling division: 5 entries in 3 groups need 2 rows, and the last slot (index 5) is passed
    // as -1 so that row is filled out with blank cells.
    const int nRows = (n + nGroups - 1) / nGroups;
    const QString strTr = QStringLiteral("tr");
    CCmnHtml rows = headerRow;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CCmnHtml cells;
        for (int nGroup = 0; nGroup < nGroups; ++nGroup) {
            const int i = nRow * nGroups + nGroup;
            appendCells(cells, i < n ? i : -1);
        }
        // Rows use H_Element rather than H_tr, so no blank follows them.
        rows += H_Element(rowAttrs, strTr, cells);
    }
    return H_Element(tableAttrs, QStringLiteral("table"), rows);
}

} // namespace

CCmnHtmlSpans& CCmnHtmlSpans::PrependCell(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content)
{
    // The new cell adds one column to every row, so the count rises before it is used as a
    // colspan.
    ++m_nColumns;
    if (m_rows.isEmpty()) {
        // With no rows, the cell forms the only row and spans all columns; for example, a block of
        // 3 columns becomes 4 and the cell gets colspan 4.
        m_rows.append(H_td(WithAttr(attrs, QStringLiteral("colspan"), m_nColumns), content));
    } else if (m_rows.size() == 1) {
        // A single row needs neither span, only the cell in front.
        m_rows[0] = H_td(attrs, content) + m_rows.at(0);
    } else {
        // Only the first row receives the cell, and its rowspan reaches over the rows below, which
        // stay unchanged.
        m_rows[0] = H_td(WithAttr(attrs, QStringLiteral("rowspan"), m_rows.size()), content) + m_rows.at(0);
    }
    return *this;
}

// A single cell covering two columns.
CCmnHtml CCmnHtmlSpans::MkSpan2(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& value)
{
    return H_td(WithColspan2(attrs), value);
}

CCmnHtml CCmnHtmlSpans::MkSpan2(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& first, CCmnHtml const& second)
{
    return H_td(attrs, first) + H_td(attrs, second);
}

CCmnHtml CCmnHtmlSpans::MkSpan3(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& first, CCmnHtml const& second)
{
    return H_td(attrs, first) + H_td(WithColspan2(attrs), second);
}

CCmnHtml CCmnHtmlSpans::MkHdrSpan2(CCmnHtml const& first, CCmnHtml const& second)
{
    return H_th(first) + H_th(second);
}

CCmnHtml CCmnHtmlSpans::MkHdrSpan4(CCmnHtml const& first, CCmnHtml const& second, CCmnHtml const& third)
{
    // Four header columns from three cells, with the last one spanning two.
    return H_th(first) + H_th(second) + H_th(WithColspan2(CCmnHtmlTagAttrs()), third);
}

CCmnHtml CCmnHtmlSpans::MkHdrSpan5(CCmnHtml const& first, CCmnHtml const& second, CCmnHtml const& third,
                                   CCmnHtml const& fourth)
{
    return H_th(first) + H_th(second) + H_th(third) + H_th(WithColspan2(CCmnHtmlTagAttrs()), fourth);
}

// A shared object points at itself, so Next on it and on every child built from it advances one
// common parity.
CCmnHtmlAlternatingAttrs::CCmnHtmlAlternatingAttrs(QString const& strOddClass, QString const& strEvenClass,
                                                   bool bShared)
    : m_attrsOdd(QStringLiteral("class"), strOddClass)
    , m_attrsEven(QStringLiteral("class"), strEvenClass)
    , m_pOwner(bShared ? this : nullptr)
{
}

CCmnHtmlAlternatingAttrs::CCmnHtmlAlternatingAttrs(CCmnHtmlAlternatingAttrs& parent)
{
    // A child of a shared object copies the parent's owner, the root object, and needs no classes
    // of its own because Next and Peek read the owner's.
    if (parent.m_pOwner) {
        m_pOwner = parent.m_pOwner;
        return;
    }
    m_bOdd = parent.m_bOdd;
    // An unshared parent gives the child its current class for both parities, so all of the
    // child's rows look alike, and the flip below makes the next child get the other class.
    m_attrsOdd = parent.Peek();
    m_attrsEven = m_attrsOdd;
    parent.m_bOdd = !parent.m_bOdd;
}

CCmnHtmlTagAttrs const& CCmnHtmlAlternatingAttrs::Next()
{
    // Returns the class for the current parity and flips it, so successive calls alternate odd,
    // even, odd.
    CCmnHtmlAlternatingAttrs& source = m_pOwner ? *m_pOwner : *this;
    const bool bOdd = source.m_bOdd;
    source.m_bOdd = !bOdd;
    return bOdd ? source.m_attrsOdd : source.m_attrsEven;
}

CCmnHtmlTagAttrs const& CCmnHtmlAlternatingAttrs::Peek() const
{
    CCmnHtmlAlternatingAttrs const& source = Source();
    return source.m_bOdd ? source.m_attrsOdd : source.m_attrsEven;
}

CCmnHtml H_TableFromRows(QList<CCmnHtml> const& rows, CCmnHtmlTagAttrs const& attrs)
{
    CCmnHtml content;
    for (CCmnHtml const& row : rows)
        content += H_tr(row);
    return H_table(attrs, content);
}

CCmnHtml H_PairsTable(CCmnHtmlTagAttrs const& tableAttrs, CCmnHtmlTagAttrs const& rowAttrs,
                      CCmnHtmlTagAttrs const& headerCellAttrs, CCmnHtmlTagAttrs const& cellAttrs,
                      QPair<CCmnHtml, CCmnHtml> const& header, QList<QPair<CCmnHtml, CCmnHtml>> const& pairs,
                      int nGroups, bool bNumbered)
{
    const int n = pairs.size();
    const QString strTd = QStringLiteral("td");
    const QString strTh = QStringLiteral("th");
    CCmnHtml headerRow;
    // The header row appears only when there are entries and at least one header label. Its cells
    // repeat once per group, with a "#" column first when bNumbered is set.
    if (n > 0 && !(header.first.IsEmpty() && header.second.IsEmpty())) {
        // Uses the same group count as GroupedTable, so header and body rows carry the same number
        // of cells.
        const int nHeaderGroups = GroupCount(n, nGroups);
        CCmnHtml cells;
        for (int nGroup = 0; nGroup < nHeaderGroups; ++nGroup) {
            if (bNumbered)
                cells += H_Element(headerCellAttrs, strTh, CCmnHtml::FromText("#"));
            cells += H_Element(headerCellAttrs, strTh, header.first);
            cells += H_Element(headerCellAttrs, strTh, header.second);
        }
        headerRow = H_Element(rowAttrs, QStringLiteral("tr"), cells);
    }
    // Each entry gives two cells, or three when numbered. The number shown is i + 1, so entries
    // count from 1. Padding slots get cells with empty content.
    return GroupedTable(tableAttrs, rowAttrs, headerRow, n, nGroups, [&](CCmnHtml& cells, int i) {
        const bool bEntry = i >= 0;
        if (bNumbered)
            cells += H_Element(cellAttrs, strTd, bEntry ? CCmnHtml::FromText(QString::number(i + 1)) : CCmnHtml());
        cells += H_Element(cellAttrs, strTd, bEntry ? pairs.at(i).first : CCmnHtml());
        cells += H_Element(cellAttrs, strTd, bEntry ? pairs.at(i).second : CCmnHtml());
    });
}

CCmnHtml H_PairsTable(QPair<CCmnHtml, CCmnHtml> const& header, QList<QPair<CCmnHtml, CCmnHtml>> const& pairs,
                      int nGroups, bool bNumbered)
{
    const CCmnHtmlTagAttrs noAttrs;
    return H_PairsTable(noAttrs, noAttrs, noAttrs, noAttrs, header, pairs, nGroups, bNumbered);
}

CCmnHtml H_ItemsTable(CCmnHtmlTagAttrs const& tableAttrs, CCmnHtmlTagAttrs const& rowAttrs,
                      CCmnHtmlTagAttrs const& cellAttrs, QList<CCmnHtml> const& items, int nColumns, bool bNumbered)
{
    const QString strTd = QStringLiteral("td");
    // There is no header row. nColumns goes through the same 2..16 clamp, so a single column
    // happens only when there is a single item.
    return GroupedTable(tableAttrs, rowAttrs, CCmnHtml(), items.size(), nColumns, [&](CCmnHtml& cells, int i) {
        const bool bEntry = i >= 0;
        if (bNumbered)
            cells += H_Element(cellAttrs, strTd, bEntry ? CCmnHtml::FromText(QString::number(i + 1)) : CCmnHtml());
        cells += H_Element(cellAttrs, strTd, bEntry ? items.at(i) : CCmnHtml());
    });
}

CCmnHtml H_ItemsTable(QList<CCmnHtml> const& items, int nColumns, bool bNumbered)
{
    const CCmnHtmlTagAttrs noAttrs;
    return H_ItemsTable(noAttrs, noAttrs, noAttrs, items, nColumns, bNumbered);
}
