/*
 * Keeps each item's bits and mask and lazily rebuilds two lookup tables from them: one-bit masks
 * to their item, and wider masks to their exclusive group. The tables map a value to the rows to
 * check and make group rows behave like radio buttons. The popup overrides report one value
 * change, when the list closes.
 */
#include "cmn/widgets/CmnBitmaskComboBox.h"

namespace {
bool HasOneBit(quint64 ull)
{
    // Clearing the lowest set bit leaves zero only for a power of two: 0x8 gives 0x8 & 0x7 = 0,
    // while 0xC gives 0xC & 0xB = 0x8.
    return ull != 0 && (ull & (ull - 1)) == 0;
}
}

int CCmnBitmaskComboBox::AddItem(QString const& strText, QString const& strLineEditText, QString const& strTooltip,
                                 quint64 ullBits, quint64 ullMask)
{
    int const nIndex = AddNormalItem(strText, strLineEditText, strTooltip, false);
    m_hashItemBits.insert(nIndex, qMakePair(ullBits, ullMask));
    // The tables are rebuilt on the next lookup rather than once per added item.
    m_fTablesDirty = true;
    return nIndex;
}

quint64 CCmnBitmaskComboBox::Value() const
{
    return ValueOfItems(NormalItemIndexes(true, true));
}

quint64 CCmnBitmaskComboBox::ValueOfItems(QVector<int> const& vecIndexes) const
{
    quint64 ullValue = 0;
    for (int nIndex : vecIndexes)
        ullValue |= m_hashItemBits.value(nIndex).first;
    return ullValue;
}

QVector<int> CCmnBitmaskComboBox::ItemIndexesForValue(quint64 ullValue)
{
    if (m_fTablesDirty)
        RebuildMaskTables();
    QVector<int> vec;
    for (auto it = m_hashSingleBits.cbegin(); it != m_hashSingleBits.cend(); ++it)
        if (ullValue & it.key())
            vec.append(it.value());
    // A group item is picked when its bits equal the value under the group mask. For mask 0x6 with
    // items 0x2 and 0x4, value 0x5 gives 0x4.
    for (auto it = m_hashGroups.cbegin(); it != m_hashGroups.cend(); ++it)
        for (int nIndex : it.value())
            if (m_hashItemBits.value(nIndex).first == (ullValue & it.key()))
                vec.append(nIndex);
    // Hash order is arbitrary; sorting gives ascending indexes, the same order NormalItemIndexes
    // uses.
    std::sort(vec.begin(), vec.end());
    return vec;
}

void CCmnBitmaskComboBox::RebuildMaskTables()
{
    m_hashGroups.clear();
    m_hashSingleBits.clear();
    m_fTablesDirty = false;
    QVector<int> const vecNormal = NormalItemIndexes(false, true);
    for (int i = 0; i < vecNormal.size(); ++i) {
        int const nIndex = vecNormal.at(i);
        quint64 const ullMask = m_hashItemBits.value(nIndex).second;
        if (HasOneBit(ullMask)) {
            m_hashSingleBits.insert(ullMask, nIndex);
        } else if (!m_hashGroups.contains(ullMask)) {
            // Each wider mask is gathered once, at its first item, scanning forward so the group
            // lists items in index order.
            QVector<int>& vecGroup = m_hashGroups[ullMask];
            for (int j = i; j < vecNormal.size(); ++j)
                if (m_hashItemBits.value(vecNormal.at(j)).second == ullMask)
                    vecGroup.append(vecNormal.at(j));
        }
    }
}

void CCmnBitmaskComboBox::OnNormalItemChanged(int nIndex, bool fChecked)
{
    if (m_fTablesDirty)
        RebuildMaskTables();
    quint64 const ullMask = m_hashItemBits.value(nIndex).second;
    auto it = m_hashGroups.constFind(ullMask);
    if (it == m_hashGroups.cend())
        return;
    QVector<int> const& vecGroup = it.value();
    if (fChecked) {
        for (int nOther : vecGroup)
            if (nOther != nIndex)
                SetCheckState(nOther, false);
        return;
    }
    // The uncheck is undone only when no other member is still checked.
    for (int nOther : vecGroup)
        if (IsItemChecked(nOther))
            return;
    SetCheckState(nIndex, true);   // a group keeps one choice
}

void CCmnBitmaskComboBox::showPopup()
{
    m_ullValueOnOpen = Value();
    m_fPopupOpen = true;
    CCmnCheckComboBox::showPopup();
}

void CCmnBitmaskComboBox::hidePopup()
{
    CCmnCheckComboBox::hidePopup();
    // fWasOpen suppresses the signal for a hidePopup that had no matching showPopup.
    bool const fWasOpen = m_fPopupOpen;
    m_fPopupOpen = false;
    quint64 const ullValue = Value();
    if (fWasOpen && ullValue != m_ullValueOnOpen)
        emit SignalValueChanged(m_ullValueOnOpen, ullValue);
}
