#pragma once

// The record table in memory while its page is built: one row per
// individual, one sub-row per family shown, one cell per column. Rows order
// themselves by the column the user chose, then by tie-break columns.

#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedDate.h"

#include <QChar>
#include <QList>
#include <QString>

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
