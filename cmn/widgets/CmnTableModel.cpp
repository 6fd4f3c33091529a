/*
 * Keeps one bit per cell, set when the delegate last drew that cell's text in full. Rows lie one
 * after another in a byte array, each m_nCellFlagColumns bits long. Both the setter and the getter
 * call GrowCellFlags first, so reading a cell outside the grid also grows it; cells added by
 * growth start at 0, which reads as not fitting.
 */
#include "cmn/widgets/CmnTableModel.h"

#include <cstring>

namespace {
// The largest grid a byte array can hold, with room to spare.
qint64 const s_nMaxCellFlagBytes = qint64(1) << 30;
}

bool CCmnTableModel::GrowCellFlags(int nRow, int nColumn) const
{
    qint64 const N = m_nCellFlagRows;
    qint64 const C = m_nCellFlagColumns;
    if (nRow < N && nColumn < C)
        return true;
    // With N = 0 and nRow = 5 the grid gets 1006 rows; with N = 2000 and nRow = 2000 it doubles to
    // 4000.
    qint64 const nNewRows = nRow >= N ? N + qMax(qMin(N, qint64(1000000)), nRow - N + 1001) : N;
    // Columns are rounded up to a multiple of 8: C = 0 and nColumn = 3 give (16 + 7) & ~7 = 16; C
    // = 16 and nColumn = 40 give 48.
    qint64 const nNewColumns = nColumn >= C ? (C + qMax(nColumn - C + 1, qint64(16)) + 7) & ~qint64(7) : C;
    qint64 const nBytes = nNewRows * (nNewColumns / 8);
    // Refusing leaves the grid as it was, and both callers then treat the cell as out of reach.
    if (nNewRows > INT_MAX || nNewColumns > INT_MAX || nBytes > s_nMaxCellFlagBytes)
        return false;

    QByteArray baNew(int(nBytes), '\0');
    // Rows are copied one by one because the row stride changes; with C below 8 there are no old
    // bytes to copy.
    if (C >= 8 && N > 0) {
        int const nOldRowBytes = int(C / 8);
        int const nNewRowBytes = int(nNewColumns / 8);
        for (int r = 0; r < N; ++r)
            std::memcpy(baNew.data() + qint64(r) * nNewRowBytes, m_baCellFlags.constData() + qint64(r) * nOldRowBytes,
                        size_t(nOldRowBytes));
    }
    m_baCellFlags = baNew;
    m_nCellFlagRows = int(nNewRows);
    m_nCellFlagColumns = int(nNewColumns);
    return true;
}

void CCmnTableModel::SetCellTextFits(int nRow, int nColumn, bool fFits) const
{
    if (nRow < 0 || nColumn < 0 || !GrowCellFlags(nRow, nColumn))
        return;
    // With 16 columns, cell (2, 11) is byte 2 * 2 + 1 = 5, bit 3.
    int const nByte = nRow * (m_nCellFlagColumns / 8) + nColumn / 8;
    char const chBit = char(1 << (nColumn % 8));
    if (fFits)
        m_baCellFlags[nByte] = char(m_baCellFlags.at(nByte) | chBit);
    else
        m_baCellFlags[nByte] = char(m_baCellFlags.at(nByte) & ~chBit);
}

bool CCmnTableModel::CellTextFits(int nRow, int nColumn) const
{
    if (nRow < 0 || nColumn < 0 || !GrowCellFlags(nRow, nColumn))
        return true;
    int const nByte = nRow * (m_nCellFlagColumns / 8) + nColumn / 8;
    return (m_baCellFlags.at(nByte) >> (nColumn % 8)) & 1;
}
