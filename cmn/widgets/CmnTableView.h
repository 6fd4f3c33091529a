#pragma once

#include <QTableView>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's table view. Its column and row size hints can be measured
// over every row or column of the model, not only the visible ones.
class CCmnTableView : public QTableView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTableView(QWidget* pParent = nullptr);

    int sizeHintForColumn(int nColumn) const override;
    int sizeHintForRow(int nRow) const override;

    void SetSingleRowSelection();
    void SetSingleItemSelection();
    void SetFixedRowHeights();

    bool m_bColumnHintFromAllRows = false;
    bool m_bRowHintFromAllColumns = false;

private:
    // The largest size hint of the delegates over every item of one column
    // (along Qt::Vertical) or row, one more with the grid shown.
    int HintFromAllItems(Qt::Orientation eAlong, int nLine) const;
};
