/*
 * Finds a minimum-cost pairing of rows with columns on a square working copy of the matrix, kept
 * in members that Solve resets, so the helpers only make sense inside one Solve. Rows are reduced
 * by their minimum and independent zeros are starred. The loop then covers starred columns, primes
 * uncovered zeros, shifts costs by the uncovered minimum when no zero is left, and flips stars
 * along an alternating prime–star path. It ends once there are as many stars as rows; the stars
 * within the caller's bounds are the answer.
 */
#include "cmn/widgets/CmnAssignmentSolver.h"

#include <cfloat>
#include <cmath>

namespace {
enum { Star = 1, Prime = 2 };
// Costs are doubles reduced by subtraction, so a cell counts as zero when it is within
// DBL_EPSILON.
double const s_dZero = DBL_EPSILON;
}

QVector<QVector<int> > CmnMakeIntMatrix(int n, int nValue)
{
    return QVector<QVector<int> >(n, QVector<int>(n, nValue));
}

bool CCmnAssignmentSolver::IsZero(int nRow, int nColumn) const
{
    return std::fabs(m_costs.at(nRow).at(nColumn)) <= s_dZero;
}

int CCmnAssignmentSolver::StarInRow(int nRow) const
{
    return m_mask.at(nRow).indexOf(Star);
}

int CCmnAssignmentSolver::StarInColumn(int nColumn) const
{
    for (int r = 0; r < m_nSize; ++r)
        if (m_mask.at(r).at(nColumn) == Star)
            return r;
    return -1;
}

int CCmnAssignmentSolver::PrimeInRow(int nRow) const
{
    return m_mask.at(nRow).indexOf(Prime);
}

void CCmnAssignmentSolver::ClearCovers()
{
    m_afRowCovered.fill(false);
    m_afColumnCovered.fill(false);
}

bool CCmnAssignmentSolver::FindUncoveredZero(int* pnRow, int* pnColumn) const
{
    // The first row that holds one and, in it, the last such column.
    for (int r = 0; r < m_nSize; ++r) {
        if (m_afRowCovered.at(r))
            continue;
        int nFound = -1;
        for (int c = 0; c < m_nSize; ++c)
            if (!m_afColumnCovered.at(c) && IsZero(r, c))
                nFound = c;
        if (nFound >= 0) {
            *pnRow = r;
            *pnColumn = nFound;
            return true;
        }
    }
    return false;
}

void CCmnAssignmentSolver::CoverStarredColumns()
{
    for (int r = 0; r < m_nSize; ++r)
        for (int c = 0; c < m_nSize; ++c)
            if (m_mask.at(r).at(c) == Star)
                m_afColumnCovered[c] = true;
}

int CCmnAssignmentSolver::CountStars() const
{
    int nCount = 0;
    for (QVector<int> const& row : m_mask)
        nCount += row.count(Star);
    return nCount;
}

// The path starts at the primed zero left by the search, then alternates between the star in the
// current column and the prime in that star's row, ending at a column with no star. Flipping the
// path unstars each star and stars each prime, so the star count grows by one; covers and primes
// are then cleared for the next round.
void CCmnAssignmentSolver::AugmentPath()
{
    int nCount = 0;
    m_path[0][0] = m_nPathRow;
    m_path[0][1] = m_nPathColumn;
    for (;;) {
        int const nRow = StarInColumn(m_path.at(nCount).at(1));
        if (nRow < 0)
            break;
        ++nCount;
        m_path[nCount][0] = nRow;
        m_path[nCount][1] = m_path.at(nCount - 1).at(1);
        int const nColumn = PrimeInRow(nRow);
        ++nCount;
        m_path[nCount][0] = nRow;
        m_path[nCount][1] = nColumn;
    }
    for (int i = 0; i <= nCount; ++i) {
        int& nMask = m_mask[m_path.at(i).at(0)][m_path.at(i).at(1)];
        nMask = nMask == Star ? 0 : Star;
    }
    ClearCovers();
    for (QVector<int>& row : m_mask)
        for (int& nMask : row)
            if (nMask == Prime)
                nMask = 0;
}

// Adds the minimum to covered rows and subtracts it from uncovered columns: an uncovered cell
// drops by it, which makes at least one new zero, a cell covered twice rises by it, and the rest
// stay the same. With a minimum of 3, an uncovered 3 becomes 0.
void CCmnAssignmentSolver::AdjustByUncoveredMinimum()
{
    double dMin = DBL_MAX;
    for (int r = 0; r < m_nSize; ++r)
        for (int c = 0; c < m_nSize; ++c)
            if (!m_afRowCovered.at(r) && !m_afColumnCovered.at(c))
                dMin = qMin(dMin, m_costs.at(r).at(c));
    for (int r = 0; r < m_nSize; ++r)
        for (int c = 0; c < m_nSize; ++c) {
            if (m_afRowCovered.at(r))
                m_costs[r][c] += dMin;
            if (!m_afColumnCovered.at(c))
                m_costs[r][c] -= dMin;
        }
}

QVector<QPair<int, int> > CCmnAssignmentSolver::Solve(QVector<QVector<double> > const& costs)
{
    // Rows may differ in length; the side of the square is the larger of the row count and the
    // longest row.
    int const nRows = costs.size();
    int nColumns = 0;
    for (QVector<double> const& row : costs)
        nColumns = qMax(nColumns, row.size());
    m_nSize = qMax(nRows, nColumns);

    // Padding counts as zero after the row reduction and never beats a real cost.
    m_costs = costs;
    for (QVector<double>& row : m_costs)
        row.resize(m_nSize);
    for (int r = 0; r < m_nSize; ++r) {
        if (r >= nRows)
            m_costs.append(QVector<double>(m_nSize, DBL_MIN));
        else
            for (int c = costs.at(r).size(); c < m_nSize; ++c)
                m_costs[r][c] = DBL_MIN;
    }
    m_nPathRow = m_nPathColumn = 0;
    m_afRowCovered = QVector<bool>(m_nSize, false);
    m_afColumnCovered = QVector<bool>(m_nSize, false);
    m_path = QVector<QVector<int> >(2 * m_nSize + 1, QVector<int>(2 * m_nSize, 0));
    m_mask = CmnMakeIntMatrix(m_nSize, 0);

    // Step 1
    for (QVector<double>& row : m_costs) {
        double dMin = DBL_MAX;
        for (double d : row)
            dMin = qMin(dMin, d);
        for (double& d : row)
            d -= dMin;
    }
    // Step 2
    for (int r = 0; r < m_nSize; ++r)
        for (int c = 0; c < m_nSize; ++c)
            if (IsZero(r, c) && !m_afRowCovered.at(r) && !m_afColumnCovered.at(c)) {
                m_mask[r][c] = Star;
                m_afRowCovered[r] = true;
                m_afColumnCovered[c] = true;
            }
    ClearCovers();

    for (;;) {
        // Step 3
        CoverStarredColumns();
        // That many independent stars form a complete assignment.
        if (CountStars() >= m_nSize)
            break;
        // Steps 4 and 6, until step 5 has a path to augment
        for (;;) {
            int nRow = -1, nColumn = -1;
            if (!FindUncoveredZero(&nRow, &nColumn)) {
                AdjustByUncoveredMinimum();
                continue;
            }
            m_mask[nRow][nColumn] = Prime;
            int const nStar = StarInRow(nRow);
            // If the row already has a star, the row is covered and the star's column uncovered,
            // and the search goes on; otherwise the prime starts an augmenting path.
            if (nStar >= 0) {
                m_afRowCovered[nRow] = true;
                m_afColumnCovered[nStar] = false;
                continue;
            }
            m_nPathRow = nRow;
            m_nPathColumn = nColumn;
            break;
        }
        // Step 5
        AugmentPath();
    }

    QVector<QPair<int, int> > result;
    // Padded rows and columns, including the padding of short rows, are left out of the answer.
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nColumns; ++c)
            if (m_mask.at(r).at(c) == Star && c < costs.at(r).size())
                result.append(qMakePair(r, c));
    return result;
}
