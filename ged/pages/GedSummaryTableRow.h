#pragma once

// The record table in memory while its page is built: one row per
// individual, one sub-row per family shown, one cell per column. Rows order
// themselves by the column the user chose, then by tie-break columns.

#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedDate.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QVector>

#include <vector>

class CGedSummaryTableElt
{
public:
    // The collation text and its initial, accent-folded and upper case.
    void SetColl(QString const& strColl);

    bool m_fDate = false;
    CCmnHtml m_html;
    CGedDate m_date;
    int m_nRowSpan = 1;
    bool m_fRowNumber = false;
    int m_nColumn = 0;
    QString m_strColl;
    QChar m_chInitial;
};

class CGedSummaryCellSpan
{
public:
    QList<CGedSummaryTableElt> m_lElts;
};

class CGedSummaryTableRow
{
public:
    // Dates latest first unless descending; empty texts and missing dates last
    // either way; tie-break columns always ascending.
    bool operator<(CGedSummaryTableRow const& other) const;

    QList<int> m_lSortColumns;
    bool m_fDescending = false;
    QList<CGedSummaryCellSpan> m_lSpans;
};

// The sort keys of the rows' first sub-rows, column by column, so that a
// large table is sorted by row index without reading its cells again. The
// order is the one a stable sort with CGedSummaryTableRow::operator< gives,
// comparison for comparison: texts are folded once and ranked, dates ranked.
class CGedSummaryTableOrder
{
public:
    // The keys of the next row, from its first sub-row.
    void AddRow(CGedSummaryCellSpan const& span);
    // The keys of the rows of several orders made apart, in their order,
    // after none here; copied side by side on several threads. The parts
    // are left empty.
    void AddRows(std::vector<CGedSummaryTableOrder*> const& parts);
    int RowCount() const { return m_nRows; }

    // Row indexes, sorted as rows holding these sort columns and flag.
    QVector<int> SortedRows(QList<int> const& sortColumns, bool fDescending);

    // What the jump panel reads of a first sub-row's cell.
    bool IsDate(int nRow, int nColumn) const;
    QChar Initial(int nRow, int nColumn) const;

    struct SKey
    {
        quint8 m_uFlags = 0;
        ushort m_uInitial = 0;
        int m_nDateRank = 0;
        int m_nTextRank = 0;
        int m_nTrailingMarks = 0; // combining marks after the text's last letter
    };

private:
    struct SColumn
    {
        QVector<SKey> m_vKeys;
        // Until ranked: the folded text of each row (start in the units,
        // the next row's start ends it) and the dates.
        QVector<ushort> m_vFolded;
        QVector<int> m_vFoldedStart;
        QVector<CCmnDate> m_vDates;
        bool m_fRanked = false;
    };

    void Rank(SColumn& column);
    int ColumnOf(int nColumn) const;

    QVector<SColumn> m_vColumns;
    int m_nRows = 0;
};
