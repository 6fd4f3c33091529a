#include "ged/pages/GedSummaryTableRow.h"

#include "cmn/core/CmnText.h"
#include "ged/records/GedRecComparators.h"

void CGedSummaryTableElt::SetColl(QString const& strColl)
{
    m_strColl = strColl;
    m_chInitial = strColl.isEmpty() ? QChar() : CmnFoldedInitial(QString(strColl.at(0)), false);
}

namespace
{
// -1, 0 or 1 for one sort column; 0 hands over to the next column.
int CompareCells(CGedSummaryTableElt const* a, CGedSummaryTableElt const* b, bool fReversed)
{
    if (fReversed)
        std::swap(a, b);
    if (a->m_fDate)
    {
        bool const fA = a->m_date.HasDate();
        bool const fB = b->m_date.HasDate();
        // Rows with a date come first in both directions.
        if (fA != fB)
            return (fA != fReversed) ? -1 : 1;
        if (fA)
        {
            // Latest first: the later date is the smaller.
            CCmnDate const& da = a->m_date.m_date1;
            CCmnDate const& db = b->m_date.m_date1;
            if (da < db)
                return 1;
            if (db < da)
                return -1;
        }
    }
    bool const fEmptyA = a->m_strColl.isEmpty();
    bool const fEmptyB = b->m_strColl.isEmpty();
    // Empty texts come last in both directions.
    if (fEmptyA != fEmptyB)
        return (fEmptyB != fReversed) ? -1 : 1;
    if (fEmptyA)
        return 0;
    if (a->m_chInitial.unicode() != b->m_chInitial.unicode())
        return a->m_chInitial.unicode() < b->m_chInitial.unicode() ? -1 : 1;
    return CmnCompareIgnoringAccents(a->m_strColl, b->m_strColl, false);
}

CGedSummaryTableElt const* CellAt(CGedSummaryTableRow const& row, int nColumn)
{
    QList<CGedSummaryTableElt> const& elts = row.m_lSpans.first().m_lElts;
    return &elts.at(nColumn >= 0 && nColumn < elts.size() ? nColumn : 0);
}
}

bool CGedSummaryTableRow::operator<(CGedSummaryTableRow const& other) const
{
    if (m_lSortColumns.isEmpty() || m_lSpans.isEmpty() || other.m_lSpans.isEmpty()
        || m_lSpans.first().m_lElts.isEmpty() || other.m_lSpans.first().m_lElts.isEmpty())
        return false;
    int const nCells = m_lSpans.first().m_lElts.size();
    for (int i = 0; i < m_lSortColumns.size(); ++i)
    {
        int nColumn = m_lSortColumns.at(i);
        if (nColumn < 0 || nColumn >= nCells)
            nColumn = 0;
        int const nResult = CompareCells(CellAt(*this, nColumn), CellAt(other, nColumn), i == 0 && m_fDescending);
        if (nResult != 0)
            return nResult < 0;
    }
    return false;
}
