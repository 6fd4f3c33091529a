/*
 * A table view whose column and row size hints, when the matching flag is set, come from asking
 * each item's delegate over the entire model instead of QTableView's own measure. It also has
 * shortcuts for single selection by row or by item, and for fixed row heights.
 */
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
    return HintFromAllItems(Qt::Vertical, nColumn);
}

int CCmnTableView::sizeHintForRow(int nRow) const
{
    if (!m_bRowHintFromAllColumns)
        return QTableView::sizeHintForRow(nRow);
    return HintFromAllItems(Qt::Horizontal, nRow);
}

int CCmnTableView::HintFromAllItems(Qt::Orientation eAlong, int nLine) const
{
    QAbstractItemModel const* pModel = model();
    // With no model there is nothing to measure, and -1 is returned.
    if (!pModel)
        return -1;
    bool const fColumn = eAlong == Qt::Vertical;
    // One option built from the view serves every item's delegate.
    QStyleOptionViewItem const option = viewOptions();
    int nHint = 0;
    int const nItems = fColumn ? pModel->rowCount(rootIndex()) : pModel->columnCount(rootIndex());
    for (int i = 0; i < nItems; ++i) {
        QModelIndex const index = fColumn ? pModel->index(i, nLine, rootIndex()) : pModel->index(nLine, i, rootIndex());
        // Each index may have its own delegate, so the delegate is looked up per item.
        QSize const size = itemDelegate(index)->sizeHint(option, index);
        nHint = qMax(nHint, fColumn ? size.width() : size.height());
    }
    // One pixel is added for the grid line: a widest item of 80 gives 81 with the grid shown.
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
