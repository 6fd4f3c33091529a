#pragma once

// Building blocks of the record tables: blocks of rows with spanning cells,
// the table writer, row classes that alternate, and compact tables of numbered
// pairs or items laid out in several column groups.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QPair>

// A block of table rows, each holding the cells of one row without its tr.
// Every row of a block covers m_nColumns columns, counting colspans and the
// rowspans of cells in rows above.
class CCmnHtmlSpans
{
public:
    CCmnHtmlSpans() = default;
    CCmnHtmlSpans(QList<CCmnHtml> const& rows, int nColumns) : m_rows(rows), m_nColumns(nColumns) {}

    // Puts one cell in front of the block, reaching over all of its rows
    // (or across all columns when the block has none).
    CCmnHtmlSpans& PrependCell(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content);

    static CCmnHtml MkSpan2(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& value);
    static CCmnHtml MkSpan2(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& first, CCmnHtml const& second);
    static CCmnHtml MkSpan3(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& first, CCmnHtml const& second);
    static CCmnHtml MkHdrSpan2(CCmnHtml const& first, CCmnHtml const& second);
    static CCmnHtml MkHdrSpan4(CCmnHtml const& first, CCmnHtml const& second, CCmnHtml const& third);
    static CCmnHtml MkHdrSpan5(CCmnHtml const& first, CCmnHtml const& second, CCmnHtml const& third,
                               CCmnHtml const& fourth);

    QList<CCmnHtml> m_rows;
    int m_nColumns = 0;
};

// Row attributes alternating between two classes. A shared object keeps one
// alternation for every child built from it, so nested blocks alternate row by
// row; an unshared parent hands each child one class for all of its rows.
// A child must not outlive the object it takes its alternation from.
class CCmnHtmlAlternatingAttrs
{
public:
    CCmnHtmlAlternatingAttrs(QString const& strOddClass, QString const& strEvenClass, bool bShared);
    // Flips the parent's parity when the parent is not shared.
    CCmnHtmlAlternatingAttrs(CCmnHtmlAlternatingAttrs& parent);
    CCmnHtmlAlternatingAttrs& operator=(CCmnHtmlAlternatingAttrs const&) = delete;

    CCmnHtmlTagAttrs const& Next();
    CCmnHtmlTagAttrs const& Peek() const;

private:
    CCmnHtmlAlternatingAttrs const& Source() const { return m_pOwner ? *m_pOwner : *this; }

    bool m_bOdd = true;
    CCmnHtmlTagAttrs m_attrsOdd;
    CCmnHtmlTagAttrs m_attrsEven;
    CCmnHtmlAlternatingAttrs* m_pOwner = nullptr;
};

CCmnHtml H_TableFromRows(QList<CCmnHtml> const& rows, CCmnHtmlTagAttrs const& attrs);

// Pairs (label, value) laid out left to right in 2 to 16 groups of columns,
// without blanks between cells. An empty list gives an empty fragment.
CCmnHtml H_PairsTable(CCmnHtmlTagAttrs const& tableAttrs, CCmnHtmlTagAttrs const& rowAttrs,
                      CCmnHtmlTagAttrs const& headerCellAttrs, CCmnHtmlTagAttrs const& cellAttrs,
                      QPair<CCmnHtml, CCmnHtml> const& header, QList<QPair<CCmnHtml, CCmnHtml>> const& pairs,
                      int nGroups, bool bNumbered);
CCmnHtml H_PairsTable(QPair<CCmnHtml, CCmnHtml> const& header, QList<QPair<CCmnHtml, CCmnHtml>> const& pairs,
                      int nGroups, bool bNumbered);
CCmnHtml H_ItemsTable(CCmnHtmlTagAttrs const& tableAttrs, CCmnHtmlTagAttrs const& rowAttrs,
                      CCmnHtmlTagAttrs const& cellAttrs, QList<CCmnHtml> const& items, int nColumns, bool bNumbered);
CCmnHtml H_ItemsTable(QList<CCmnHtml> const& items, int nColumns, bool bNumbered);
