#pragma once

#include <QHash>
#include <QPair>

#include "cmn/widgets/CmnCheckComboBox.h"

// A 64-bit value built on a check combo box: items with a one-bit mask are
// independent flags; items that share a wider mask are exclusive choices.
class CCmnBitmaskComboBox : public CCmnCheckComboBox
{
    Q_OBJECT
public:
    using CCmnCheckComboBox::CCmnCheckComboBox;

    int AddItem(QString const& strText, QString const& strLineEditText, QString const& strTooltip, quint64 ullBits,
                quint64 ullMask);
    quint64 Value() const;
    QVector<int> ItemIndexesForValue(quint64 ullValue);
    quint64 ValueOfItems(QVector<int> const& vecIndexes) const;

    void showPopup() override;
    void hidePopup() override;

    QHash<int, QPair<quint64, quint64> > m_hashItemBits;    // index to (bits, mask)
    quint64 m_ullValueOnOpen = 0;
    bool m_fPopupOpen = false;
    QHash<quint64, QVector<int> > m_hashGroups;            // multi-bit mask to its items
    QHash<quint64, int> m_hashSingleBits;                  // one-bit mask to its item
    bool m_fTablesDirty = false;

signals:
    void SignalValueChanged(quint64 ullOld, quint64 ullNew);

protected:
    void OnNormalItemChanged(int nIndex, bool fChecked) override;

private:
    void RebuildMaskTables();
};
