#pragma once

#include <QPair>
#include <QVector>

// Minimum-cost assignment of rows to columns (the Hungarian method in its
// six-step form). A working object for one solve.
class CCmnAssignmentSolver
{
public:
    // The (row, column) pairs of a minimum-cost assignment within the given
    // matrix, ordered by row. The caller's matrix is not changed.
    QVector<QPair<int, int> > Solve(QVector<QVector<double> > const& costs);

private:
    bool IsZero(int nRow, int nColumn) const;
    int StarInRow(int nRow) const;
    int StarInColumn(int nColumn) const;
    int PrimeInRow(int nRow) const;
    bool FindUncoveredZero(int* pnRow, int* pnColumn) const;
    void CoverStarredColumns();
    int CountStars() const;
    void AugmentPath();
    void AdjustByUncoveredMinimum();
    void ClearCovers();

    int m_nSize = 0;
    QVector<QVector<double> > m_costs;
    int m_nPathRow = 0;
    int m_nPathColumn = 0;
    QVector<bool> m_afRowCovered;
    QVector<bool> m_afColumnCovered;
    QVector<QVector<int> > m_path;
    QVector<QVector<int> > m_mask;     // 1 starred zero, 2 primed zero
};

QVector<QVector<int> > CmnMakeIntMatrix(int n, int nValue);
