#include "cmn/widgets/CmnTableView.h"

#include <QHeaderView>

CCmnTableView::CCmnTableView(QWidget* pParent)
    : QTableView(pParent)
{
}

int CCmnTableView::sizeHintForColumn(int nColumn) const
{
    if (!m_bColumnHintFromAllRows)
        return QTableView::sizeHintForColumn(nColumn);
    QAbstractItemModel const* pModel = model();
    if (!pModel)
        return -1;
    QStyleOptionViewItem const option = viewOptions();
    int nHint = 0;
    int const nRows = pModel->rowCount(rootIndex());
    for (int nRow = 0; nRow < nRows; ++nRow) {
        QModelIndex const index = pModel->index(nRow, nColumn, rootIndex());
        nHint = qMax(nHint, itemDelegate(index)->sizeHint(option, index).width());
    }
    return nHint + (showGrid() ? 1 : 0);
}

int CCmnTableView::sizeHintForRow(int nRow) const
{
    if (!m_bRowHintFromAllColumns)
        return QTableView::sizeHintForRow(nRow);
    QAbstractItemModel const* pModel = model();
    if (!pModel)
        return -1;
    QStyleOptionViewItem const option = viewOptions();
    int nHint = 0;
    int const nColumns = pModel->columnCount(rootIndex());
    for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
        QModelIndex const index = pModel->index(nRow, nColumn, rootIndex());
        nHint = qMax(nHint, itemDelegate(index)->sizeHint(option, index).height());
    }
    return nHint + (showGrid() ? 1 : 0);
}

void CCmnTableView::SetSingleRowSelection()
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CCmnTableView::SetSingleItemSelection()
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CCmnTableView::SetFixedRowHeights()
{
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}
