#pragma once

#include <QGridLayout>
#include <QHash>

// A grid layout with a placement cursor and a record of used cells, so that
// items can be added without counting rows and columns by hand.
class CCmnGridLayoutEx : public QGridLayout
{
    Q_OBJECT
public:
    CCmnGridLayoutEx() = default;

    // A negative row or column places the item at the next free cell.
    void AddWidget(QWidget* pWidget, int nRow = -1, int nColumn = -1, int nRowSpan = 1, int nColumnSpan = 1,
                   Qt::Alignment align = Qt::Alignment());
    void AddLayout(QLayout* pLayout, int nRow = -1, int nColumn = -1, int nRowSpan = 1, int nColumnSpan = 1,
                   Qt::Alignment align = Qt::Alignment());
    void NextFreeCell(int* pnRow, int* pnColumn);
    void ReserveCells(int nRow, int nColumn, int nRowSpan, int nColumnSpan);
    bool IsCellUsed(int nRow, int nColumn) const { return m_hashUsedCells.contains(CellKey(nRow, nColumn)); }
    int LastRow() const;
    int LastColumn() const;

    int m_nNextRow = -1;
    int m_nNextColumn = -1;
    int m_nWrapCount = 3;
    bool m_fRowMajor = true;
    QHash<int, bool> m_hashUsedCells;   // key: row << 16 | column

private:
    static int CellKey(int nRow, int nColumn) { return (nRow << 16) | nColumn; }
    void Place(int* pnRow, int* pnColumn, int nRowSpan, int nColumnSpan);
};

void CmnSetGridRowStretch(QGridLayout* pGrid, int nFirst, int nCount, int nStretch);
void CmnSetGridColumnStretch(QGridLayout* pGrid, int nFirst, int nCount, int nStretch);
