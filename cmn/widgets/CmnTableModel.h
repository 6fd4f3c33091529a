#pragma once

#include <QAbstractTableModel>
#include <QByteArray>

// A table model that carries one bit per cell, in which the framework's item
// delegate records whether the cell's text was last drawn in full. Row and
// column counts and the data are the subclass's.
class CCmnTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Painting records the bits, so they can be set through a const model;
    // negative rows or columns are ignored.
    void SetCellTextFits(int nRow, int nColumn, bool fFits) const;
    // True for a negative row or column, and for a cell the grid cannot reach.
    bool CellTextFits(int nRow, int nColumn) const;

    // Grows the grid to hold the cell: the rows at least double (by at most a
    // million at a time) or reach the row asked for plus 1000; a row grows by
    // at least 16 bits. False when the grid would be too large to hold.
    bool GrowCellFlags(int nRow, int nColumn) const;

    mutable QByteArray m_baCellFlags;       // row after row, m_nCellFlagColumns bits each
    mutable int m_nCellFlagRows = 0;
    mutable int m_nCellFlagColumns = 0;     // a multiple of 8
};
