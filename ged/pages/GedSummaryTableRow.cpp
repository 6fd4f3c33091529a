/*
 * Orders the summary table's rows by their sort columns in two ways that are meant to agree.
 * CGedSummaryTableRow::operator< compares the cells of two rows' first sub-rows directly.
 * CGedSummaryTableOrder instead turns each first sub-row into per-column keys and sorts row
 * indexes. An order is filled by AddRow, or by AddRows merging orders filled apart, and ranking a
 * column frees the folded texts and dates it was built from. Ranks are computed on the first
 * SortedRows call that names a column and are kept for later calls. Both paths send an
 * out-of-range column to column 0.
 */
#include "ged/pages/GedSummaryTableRow.h"

#include "cmn/core/CmnText.h"
#include "ged/doc/GedParallel.h"
#include "ged/records/GedRecComparators.h"

#include <algorithm>

// Stores the text and caches its folded first character, so comparisons can order by initial
// before comparing whole texts; an empty text gets a null QChar, whose code is 0.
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
    // Swapping the cells reverses every test below; the tests that must hold in both directions
    // (dated rows first, empty texts last) compare against fReversed to undo the swap. For
    // example, descending with only this row dated: after the swap fA is false and fB true, so
    // (false != true) gives -1 and the dated row still comes first.
    if (fReversed)
        std::swap(a, b);
    // Whether the date steps run depends on the flag of a after any swap; when that flag is false,
    // the cells go straight to the text comparison.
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
            // Only the first date of each value is compared; equal first dates fall through to the
            // text comparison, as two undated cells do.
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
    // Initials are compared by code unit first; only texts with the same initial reach
    // CmnCompareIgnoringAccents.
    if (a->m_chInitial.unicode() != b->m_chInitial.unicode())
        return a->m_chInitial.unicode() < b->m_chInitial.unicode() ? -1 : 1;
    return CmnCompareIgnoringAccents(a->m_strColl, b->m_strColl, false);
}

// Reads a cell of the row's first sub-row only, which operator< has checked exists and has a cell.
// operator< clamps the column to this row's cells, so the check here matters when the other row
// has fewer cells.
CGedSummaryTableElt const* CellAt(CGedSummaryTableRow const& row, int nColumn)
{
    QList<CGedSummaryTableElt> const& elts = row.m_lSpans.first().m_lElts;
    return &elts.at(nColumn >= 0 && nColumn < elts.size() ? nColumn : 0);
}
}

bool CGedSummaryTableRow::operator<(CGedSummaryTableRow const& other) const
{
    // Rows with nothing to compare are never less than any row, so they count as equal to every
    // row.
    if (m_lSortColumns.isEmpty() || m_lSpans.isEmpty() || other.m_lSpans.isEmpty()
        || m_lSpans.first().m_lElts.isEmpty() || other.m_lSpans.first().m_lElts.isEmpty())
        return false;
    int const nCells = m_lSpans.first().m_lElts.size();
    for (int i = 0; i < m_lSortColumns.size(); ++i)
    {
        int nColumn = m_lSortColumns.at(i);
        if (nColumn < 0 || nColumn >= nCells)
            nColumn = 0;
        // Only the first sort column honours m_fDescending; tie-break columns always compare
        // ascending. The columns and the flag are read from this row alone, never from the other.
        int const nResult = CompareCells(CellAt(*this, nColumn), CellAt(other, nColumn), i == 0 && m_fDescending);
        if (nResult != 0)
            return nResult < 0;
    }
    return false;
}

namespace
{
// Bit flags in SKey::m_uFlags, standing for the cell fields that CompareCells reads.
enum
{
    KEY_DATE = 1,        // a date cell
    KEY_HASDATE = 2,     // with a date of its own
    KEY_EMPTY = 4        // an empty collation text
};

// Each UTF-16 unit as the accent-insensitive comparison folds it; 0 for the
// marks it skips. Taken from the comparison's own folding, once.
ushort const* FoldingTable()
{
    // Built on the first call for all 65,536 UTF-16 units (128 KB); a function-local static is
    // initialised once even when several threads call at the same time. Entry 0 stays 0, and
    // IsSkippedMark excludes it, so a null unit never counts as a mark.
    static QVector<ushort> const s_vTable = [] {
        QVector<ushort> vTable(0x10000);
        for (int u = 1; u < 0x10000; ++u)
            vTable[u] = CmnFoldedInitial(QString(QChar(ushort(u))), false).unicode();
        return vTable;
    }();
    return s_vTable.constData();
}

bool IsSkippedMark(ushort u, ushort const* pTable)
{
    return u != 0 && pTable[u] == 0;
}

// Lexicographic, a shorter text before a longer one that it begins.
int CompareUnits(ushort const* pA, int nA, ushort const* pB, int nB)
{
    // Example: the units of "AB" and "ABC" agree over the first two, so the lengths decide and the
    // result is -1.
    int const n = std::min(nA, nB);
    for (int i = 0; i < n; ++i)
        if (pA[i] != pB[i])
            return pA[i] < pB[i] ? -1 : 1;
    return nA == nB ? 0 : (nA < nB ? -1 : 1);
}

// CompareCells on keys: the same answer for every pair of cells.
int CompareKeys(CGedSummaryTableOrder::SKey const* a, CGedSummaryTableOrder::SKey const* b, bool fReversed)
{
    // The same steps as CompareCells, with the date replaced by its rank and the initial plus the
    // whole text replaced by the text rank; the swap and the fReversed tests work as traced there.
    if (fReversed)
        std::swap(a, b);
    if (a->m_uFlags & KEY_DATE)
    {
        bool const fA = a->m_uFlags & KEY_HASDATE;
        bool const fB = b->m_uFlags & KEY_HASDATE;
        if (fA != fB)
            return (fA != fReversed) ? -1 : 1;
        // A higher date rank is a later date, so the smaller rank sorts after: ranks 3 and 1
        // return -1, putting the later date first.
        if (fA && a->m_nDateRank != b->m_nDateRank)
            return a->m_nDateRank < b->m_nDateRank ? 1 : -1;
    }
    bool const fEmptyA = a->m_uFlags & KEY_EMPTY;
    bool const fEmptyB = b->m_uFlags & KEY_EMPTY;
    if (fEmptyA != fEmptyB)
        return (fEmptyB != fReversed) ? -1 : 1;
    if (fEmptyA)
        return 0;
    // The rank orders by initial, then by the folded text.
    if (a->m_nTextRank != b->m_nTextRank)
        return a->m_nTextRank < b->m_nTextRank ? -1 : 1;
    // Folded texts alike: the comparison counts the marks after the last
    // letter.
    if (a->m_nTrailingMarks != b->m_nTrailingMarks)
        return a->m_nTrailingMarks < b->m_nTrailingMarks ? -1 : 1;
    return 0;
}
}

// Row indexes from SortedRows count the calls made here, so rows must be added in table order; the
// span is the row's first sub-row.
void CGedSummaryTableOrder::AddRow(CGedSummaryCellSpan const& span)
{
    QList<CGedSummaryTableElt> const& elts = span.m_lElts;
    // The first row fixes the number of columns; cells beyond that count in later rows are
    // ignored.
    if (m_nRows == 0)
        m_vColumns.resize(elts.size());
    ushort const* pTable = FoldingTable();
    // Every row needs at least one cell, since a short row reads its cell 0 with at().
    for (int c = 0; c < m_vColumns.size(); ++c)
    {
        // A row short of cells compares its first cell, as the rows do.
        CGedSummaryTableElt const& elt = elts.at(c < elts.size() ? c : 0);
        SColumn& column = m_vColumns[c];
        SKey key;
        key.m_uInitial = elt.m_chInitial.unicode();
        if (elt.m_fDate)
            key.m_uFlags |= KEY_DATE;
        if (elt.m_date.HasDate())
            key.m_uFlags |= KEY_HASDATE;
        if (elt.m_strColl.isEmpty())
            key.m_uFlags |= KEY_EMPTY;
        // Counts skipped marks from the end back to the last kept unit: a text whose last two
        // units are marks and whose third-last is a letter gives 2.
        for (int i = elt.m_strColl.size() - 1; i >= 0 && IsSkippedMark(elt.m_strColl.at(i).unicode(), pTable); --i)
            ++key.m_nTrailingMarks;
        column.m_vKeys.append(key);
        // The first date is stored for every row, dated or not; Rank reads it only for rows
        // flagged KEY_HASDATE.
        column.m_vDates.append(elt.m_date.m_date1);
        // Appends the folded text to the column's shared buffer: room for every unit is made
        // first, skipped marks are dropped while copying, then the buffer shrinks to what was
        // kept. A 5-unit text with 2 marks reserves 5 and keeps 3.
        int nFolded = column.m_vFolded.size();
        column.m_vFoldedStart.append(nFolded);
        column.m_vFolded.resize(nFolded + elt.m_strColl.size());
        ushort* pFolded = column.m_vFolded.data();
        for (QChar ch : elt.m_strColl)
        {
            ushort const u = ch.unicode();
            if (!IsSkippedMark(u, pTable))
                pFolded[nFolded++] = pTable[u];
        }
        column.m_vFolded.resize(nFolded);
    }
    ++m_nRows;
}

void CGedSummaryTableOrder::AddRows(std::vector<CGedSummaryTableOrder*> const& parts)
{
    std::vector<CGedSummaryTableOrder*> filled;
    for (CGedSummaryTableOrder* pPart : parts)
        if (pPart->m_nRows > 0)
            filled.push_back(pPart);
    // Merging only happens into an empty order with at least one non-empty part; otherwise nothing
    // changes, the parts included.
    if (filled.empty() || m_nRows > 0)
        return;
    // The column count comes from the first non-empty part, and every part is read with that
    // count.
    int const nColumns = filled.front()->m_vColumns.size();
    int const nParts = int(filled.size());
    // Where each part's rows, and each column's folded units, begin.
    QVector<int> anRowBase(nParts + 1, 0);
    QVector<int> anFoldedBase((nParts + 1) * nColumns, 0);
    // Prefix sums give each part's first row and, per column, its first folded unit. Parts of 3
    // and 2 rows whose column-0 texts fold to 10 and 4 units give row bases 0, 3, 5 and column-0
    // folded bases 0, 10, 14.
    for (int p = 0; p < nParts; ++p)
    {
        anRowBase[p + 1] = anRowBase.at(p) + filled.at(size_t(p))->m_nRows;
        for (int c = 0; c < nColumns; ++c)
            anFoldedBase[(p + 1) * nColumns + c] =
                anFoldedBase.at(p * nColumns + c) + filled.at(size_t(p))->m_vColumns.at(c).m_vFolded.size();
    }
    m_nRows = anRowBase.at(nParts);
    // Every destination vector is sized before the jobs start, so each job writes only its own
    // range and none resizes a shared vector.
    m_vColumns.resize(nColumns);
    for (int c = 0; c < nColumns; ++c)
    {
        SColumn& column = m_vColumns[c];
        column.m_vKeys.resize(m_nRows);
        column.m_vDates.resize(m_nRows);
        column.m_vFoldedStart.resize(m_nRows);
        column.m_vFolded.resize(anFoldedBase.at(nParts * nColumns + c));
    }
    // One job per part and column. A part's folded starts are shifted by its folded base to index
    // the merged buffer: a start of 2 in the second part above becomes 12.
    GedRunSlices(nParts * nColumns, 1, [&](int nJob, int) {
        int const p = nJob / nColumns;
        int const c = nJob % nColumns;
        SColumn const& from = filled.at(size_t(p))->m_vColumns.at(c);
        SColumn& to = m_vColumns[c];
        int const nRowBase = anRowBase.at(p);
        int const nFoldedBase = anFoldedBase.at(p * nColumns + c);
        std::copy(from.m_vKeys.constBegin(), from.m_vKeys.constEnd(), to.m_vKeys.data() + nRowBase);
        std::copy(from.m_vDates.constBegin(), from.m_vDates.constEnd(), to.m_vDates.data() + nRowBase);
        std::copy(from.m_vFolded.constBegin(), from.m_vFolded.constEnd(), to.m_vFolded.data() + nFoldedBase);
        int* pStart = to.m_vFoldedStart.data() + nRowBase;
        for (int nStart : from.m_vFoldedStart)
            *pStart++ = nFoldedBase + nStart;
    });
    // Every part, empty ones included, is reset to a fresh order, which frees its buffers.
    for (CGedSummaryTableOrder* pPart : parts)
        *pPart = CGedSummaryTableOrder();
}

// Turns a column's dates and folded texts into integer ranks for CompareKeys. A column is ranked
// once; after that its folded texts and dates are gone.
void CGedSummaryTableOrder::Rank(SColumn& column)
{
    if (column.m_fRanked)
        return;
    // An end marker after the last row's start lets row i's text run from start i to start i+1 for
    // every row, the last one included.
    column.m_vFoldedStart.append(column.m_vFolded.size());
    QVector<int> rows;
    rows.reserve(m_nRows);

    // Dates by their first calendar date: equal dates share a rank.
    for (int i = 0; i < m_nRows; ++i)
        if (column.m_vKeys.at(i).m_uFlags & KEY_HASDATE)
            rows.append(i);
    QVector<CCmnDate> const& dates = column.m_vDates;
    std::sort(rows.begin(), rows.end(), [&dates](int a, int b) { return dates.at(a) < dates.at(b); });
    // Dense ranks over the dates as sorted by operator<: the rank grows only when a date is
    // strictly later than the one before, so d1 < d2 = d2 < d3 get 0, 1, 1, 2. Undated rows keep
    // rank 0, which CompareKeys reads only when both rows are dated.
    for (int i = 0, nRank = 0; i < rows.size(); ++i)
    {
        if (i > 0 && dates.at(rows.at(i - 1)) < dates.at(rows.at(i)))
            ++nRank;
        column.m_vKeys[rows.at(i)].m_nDateRank = nRank;
    }

    // Texts by initial, then by folded text.
    rows.clear();
    for (int i = 0; i < m_nRows; ++i)
        if (!(column.m_vKeys.at(i).m_uFlags & KEY_EMPTY))
            rows.append(i);
    ushort const* pUnits = column.m_vFolded.constData();
    int const* pStart = column.m_vFoldedStart.constData();
    SKey const* pKeys = column.m_vKeys.constData();
    // Orders non-empty texts by initial, then by folded units, with a shorter text ahead of a
    // longer one that it begins.
    auto compare = [pUnits, pStart, pKeys](int a, int b) {
        if (pKeys[a].m_uInitial != pKeys[b].m_uInitial)
            return pKeys[a].m_uInitial < pKeys[b].m_uInitial ? -1 : 1;
        return CompareUnits(pUnits + pStart[a], pStart[a + 1] - pStart[a], pUnits + pStart[b], pStart[b + 1] - pStart[b]);
    };
    std::sort(rows.begin(), rows.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
    // The same dense ranking: texts that compare equal share a rank. Empty texts keep rank 0,
    // which CompareKeys never reaches for them.
    for (int i = 0, nRank = 0; i < rows.size(); ++i)
    {
        if (i > 0 && compare(rows.at(i - 1), rows.at(i)) != 0)
            ++nRank;
        column.m_vKeys[rows.at(i)].m_nTextRank = nRank;
    }

    // Assigning fresh vectors releases the buffers, leaving only the keys.
    column.m_vFolded = QVector<ushort>();
    column.m_vFoldedStart = QVector<int>();
    column.m_vDates = QVector<CCmnDate>();
    column.m_fRanked = true;
}

int CGedSummaryTableOrder::ColumnOf(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_vColumns.size() ? nColumn : 0;
}

// Returns a permutation of 0 to RowCount()-1, unchanged when there is nothing to sort by.
QVector<int> CGedSummaryTableOrder::SortedRows(QList<int> const& sortColumns, bool fDescending)
{
    QVector<int> rows(m_nRows);
    for (int i = 0; i < m_nRows; ++i)
        rows[i] = i;
    if (sortColumns.isEmpty() || m_vColumns.isEmpty())
        return rows;
    QVector<SKey const*> keys;
    for (int nColumn : sortColumns)
    {
        SColumn& column = m_vColumns[ColumnOf(nColumn)];
        // Each named column is ranked here on first use; a column named twice is ranked once. Its
        // key pointer is taken after ranking.
        Rank(column);
        keys.append(column.m_vKeys.constData());
    }
    SKey const* const* ppKeys = keys.constData();
    int const nKeys = keys.size();
    // stable_sort keeps tied rows in the order they were added, as a stable sort of the rows
    // themselves would. Only the first key honours fDescending.
    std::stable_sort(rows.begin(), rows.end(), [ppKeys, nKeys, fDescending](int a, int b) {
        for (int i = 0; i < nKeys; ++i)
        {
            int const nResult = CompareKeys(ppKeys[i] + a, ppKeys[i] + b, i == 0 && fDescending);
            if (nResult != 0)
                return nResult < 0;
        }
        return false;
    });
    return rows;
}

// Keys survive ranking, so this and Initial can be read at any time; nRow must be a valid row, and
// an out-of-range column reads column 0.
bool CGedSummaryTableOrder::IsDate(int nRow, int nColumn) const
{
    return m_vColumns.at(ColumnOf(nColumn)).m_vKeys.at(nRow).m_uFlags & KEY_DATE;
}

QChar CGedSummaryTableOrder::Initial(int nRow, int nColumn) const
{
    return QChar(m_vColumns.at(ColumnOf(nColumn)).m_vKeys.at(nRow).m_uInitial);
}
