/*
 * Adds widgets and layouts to a grid and records every cell they cover in a hash, so a later item
 * can ask for the next free cell instead of giving a row and column. The cursor walks along rows
 * or columns and wraps after m_nWrapCount cells. Explicitly placed items are recorded too, so the
 * cursor skips them.
 */
#include "cmn/widgets/CmnGridLayoutEx.h"

void CCmnGridLayoutEx::Place(int* pnRow, int* pnColumn, int nRowSpan, int nColumnSpan)
{
    // If either coordinate is negative, both are replaced by the next free cell.
    if (*pnRow < 0 || *pnColumn < 0)
        NextFreeCell(pnRow, pnColumn);
    ReserveCells(*pnRow, *pnColumn, nRowSpan, nColumnSpan);
}

void CCmnGridLayoutEx::AddWidget(QWidget* pWidget, int nRow, int nColumn, int nRowSpan, int nColumnSpan,
                                 Qt::Alignment align)
{
    if (!pWidget)
        return;
    Place(&nRow, &nColumn, nRowSpan, nColumnSpan);
    addWidget(pWidget, nRow, nColumn, nRowSpan, nColumnSpan, align);
}

void CCmnGridLayoutEx::AddLayout(QLayout* pLayout, int nRow, int nColumn, int nRowSpan, int nColumnSpan,
                                 Qt::Alignment align)
{
    if (!pLayout)
        return;
    Place(&nRow, &nColumn, nRowSpan, nColumnSpan);
    addLayout(pLayout, nRow, nColumn, nRowSpan, nColumnSpan, align);
}

void CCmnGridLayoutEx::NextFreeCell(int* pnRow, int* pnColumn)
{
    if (m_nNextRow < 0)
        m_nNextRow = 0;
    if (m_nNextColumn < 0)
        m_nNextColumn = 0;
    // The cursor only moves past used cells, and ReserveCells then marks the returned cell, so the
    // next call moves on. Row-major with wrap 3: once (0,0), (0,1) and (0,2) are used, the cursor
    // goes to (1,0).
    while (!m_hashUsedCells.isEmpty() && IsCellUsed(m_nNextRow, m_nNextColumn)) {
        int& nMinor = m_fRowMajor ? m_nNextColumn : m_nNextRow;
        int& nMajor = m_fRowMajor ? m_nNextRow : m_nNextColumn;
        if (nMinor < m_nWrapCount - 1) {
            ++nMinor;
        } else {
            nMinor = 0;
            ++nMajor;
        }
    }
    *pnRow = m_nNextRow;
    *pnColumn = m_nNextColumn;
}

void CCmnGridLayoutEx::ReserveCells(int nRow, int nColumn, int nRowSpan, int nColumnSpan)
{
    for (int i = 0; i < nRowSpan; ++i)
        for (int j = 0; j < nColumnSpan; ++j)
            m_hashUsedCells.insert(CellKey(nRow + i, nColumn + j), true);
}

int CCmnGridLayoutEx::LastRow() const
{
    int nLast = -1;
    for (auto it = m_hashUsedCells.cbegin(); it != m_hashUsedCells.cend(); ++it)
        nLast = qMax(nLast, it.key() >> 16);
    return nLast;
}

int CCmnGridLayoutEx::LastColumn() const
{
    int nLast = -1;
    for (auto it = m_hashUsedCells.cbegin(); it != m_hashUsedCells.cend(); ++it)
        nLast = qMax(nLast, it.key() & 0xffff);
    return nLast;
}

void CmnSetGridRowStretch(QGridLayout* pGrid, int nFirst, int nCount, int nStretch)
{
    for (int i = 0; i < nCount; ++i)
        pGrid->setRowStretch(nFirst + i, nStretch);
}

void CmnSetGridColumnStretch(QGridLayout* pGrid, int nFirst, int nCount, int nStretch)
{
    for (int i = 0; i < nCount; ++i)
        pGrid->setColumnStretch(nFirst + i, nStretch);
}
