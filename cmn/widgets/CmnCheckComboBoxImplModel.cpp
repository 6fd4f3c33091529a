/*
 * Keeps a side table, keyed by row, of what each check combo box row adds to the box's text, its
 * tool tip, its kind flags and, for a special row, the row indexes it stands for. The Add calls
 * fill the table and the Qt overrides read it back. Tool tips come from the table rather than from
 * the standard item data. The kind flags decide which rows the view lets the user check, select or
 * reach.
 */
#include "cmn/widgets/CmnCheckComboBoxImplModel.h"

void CCmnCheckComboBoxImplModel::AddNormalItem(int nIndex, QString const& strLineEditText, QString const& strTooltip)
{
    m_mapItems.insert(nIndex, {strLineEditText, strTooltip, CmnCheckComboBoxImpl_Enabled, QVector<int>()});
}

void CCmnCheckComboBoxImplModel::AddSeparatorItem(int nIndex)
{
    m_mapItems.insert(nIndex, {QString(), QString(), CmnCheckComboBoxImpl_Separator, QVector<int>()});
}

void CCmnCheckComboBoxImplModel::AddSpecialItem(int nIndex, QString const& strLineEditText,
                                                QVector<int> const& vecIndexes)
{
    m_mapItems.insert(nIndex, {strLineEditText, QString(),
                               CmnCheckComboBoxImpl_Enabled | CmnCheckComboBoxImpl_Special, vecIndexes});
}

void CCmnCheckComboBoxImplModel::SetItemFlags(int nIndex, int nFlags)
{
    if (!m_mapItems.contains(nIndex))
        return;
    m_mapItems[nIndex].third = nFlags;
    QModelIndex const index = this->index(nIndex, 0);
    emit dataChanged(index, index);
}

QVariant CCmnCheckComboBoxImplModel::data(QModelIndex const& index, int nRole) const
{
    if (nRole == Qt::ToolTipRole)
        return ItemTooltip(index.row());
    return QStandardItemModel::data(index, nRole);
}

Qt::ItemFlags CCmnCheckComboBoxImplModel::flags(QModelIndex const& index) const
{
    Qt::ItemFlags flags = QStandardItemModel::flags(index);
    int const nFlags = ItemFlags(index.row());
    // A separator is inert: it loses the selectable, checkable and enabled flags, whatever else
    // its own flags hold.
    if (nFlags & CmnCheckComboBoxImpl_Separator)
        return flags & ~(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    flags |= Qt::ItemIsUserCheckable;
    if (nFlags & CmnCheckComboBoxImpl_Enabled)
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    else
        flags &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return flags;
}
