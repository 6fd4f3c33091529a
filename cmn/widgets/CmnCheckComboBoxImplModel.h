#pragma once

#include <QMap>
#include <QStandardItemModel>
#include <QVector>

#include "cmn/widgets/CmnQuadruple.h"

enum ECmnCheckComboBoxImplFlag {
    CmnCheckComboBoxImpl_Separator = 1,
    CmnCheckComboBoxImpl_Enabled = 2,
    CmnCheckComboBoxImpl_Special = 4
};

// The items of a check combo box, with what each item adds to the box's
// text, its tool tip, its kind and, for a special item, the set it stands for.
class CCmnCheckComboBoxImplModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBoxImplModel(QObject* pParent) : QStandardItemModel(0, 1, pParent) {}

    void AddNormalItem(int nIndex, QString const& strLineEditText, QString const& strTooltip);
    void AddSeparatorItem(int nIndex);
    void AddSpecialItem(int nIndex, QString const& strLineEditText, QVector<int> const& vecIndexes);

    bool HasEntry(int nIndex) const { return m_mapItems.contains(nIndex); }
    QString ItemLineEditText(int nIndex) const { return m_mapItems.value(nIndex).first; }
    QString ItemTooltip(int nIndex) const { return m_mapItems.value(nIndex).second; }
    int ItemFlags(int nIndex) const { return m_mapItems.value(nIndex).third; }
    QVector<int> SpecialItemIndexes(int nIndex) const { return m_mapItems.value(nIndex).fourth; }
    void SetItemFlags(int nIndex, int nFlags);

    QVariant data(QModelIndex const& index, int nRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

    QMap<int, TCmnQuadruple<QString, QString, int, QVector<int> > > m_mapItems;
};
