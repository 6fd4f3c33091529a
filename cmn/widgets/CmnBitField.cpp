/*
 * Helpers that edit one unsigned value through a group of combo boxes, one box per CCmnBitField.
 * Each item carries the value bits of its field, and the group's value is the OR of the selected
 * items' data.
 */
#include "cmn/widgets/CmnBitField.h"

#include <QBoxLayout>

#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"

void CmnCreateBitFieldComboBoxes(QVector<CCmnComboBox*>* pGroup, QList<CCmnBitField> const& listFields,
                                 QBoxLayout* pLayout)
{
    for (int i = 0; i < listFields.size(); ++i) {
        CCmnComboBox* pBox = new CCmnComboBox;
        pBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        pGroup->append(pBox);
        if (pLayout)
            pLayout->addWidget(pBox, 0);
    }
}

void CmnFillBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, QList<CCmnBitField> const& listFields)
{
    // Stops at the shorter of the field list and the group, so surplus boxes or fields are left
    // untouched.
    for (int i = 0; i < listFields.size() && i < group.size(); ++i) {
        CCmnComboBox* pBox = group.at(i);
        CmnClearComboBox(pBox);
        for (auto const& item : listFields.at(i).m_listItems)
            pBox->addItem(item.first, item.second);
        pBox->setCurrentIndex(0);
    }
}

void CmnClearBitFieldComboBoxes(QVector<CCmnComboBox*> const& group)
{
    for (CCmnComboBox* pBox : group)
        CmnClearComboBox(pBox);
}

void CmnEnableBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, bool fEnable)
{
    for (CCmnComboBox* pBox : group)
        pBox->setEnabled(fEnable);
}

void CmnConnectBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, QObject* pReceiver, char const* pszSlot)
{
    // String-based connection: pszSlot must be a SLOT() signature taking an int or no argument.
    for (CCmnComboBox* pBox : group)
        QObject::connect(pBox, SIGNAL(activated(int)), pReceiver, pszSlot);
}

unsigned int CmnGetBitFieldComboBoxes(QVector<CCmnComboBox*> const& group)
{
    unsigned int uValue = 0;
    // A box with no selection (index -1) adds no bits.
    for (CCmnComboBox* pBox : group)
        if (pBox->currentIndex() >= 0)
            uValue |= pBox->currentData().toUInt();
    return uValue;
}

void CmnSelectBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, QList<CCmnBitField> const& listFields,
                                 unsigned int uValue)
{
    for (int i = 0; i < listFields.size() && i < group.size(); ++i) {
        CCmnBitField const& field = listFields.at(i);
        int nIndex = 0;
        // Takes the first item equal to the masked value, else the first item. With mask 0x30,
        // items 0x00, 0x10 and 0x20, and uValue 0x25, the masked value is 0x20, so index 2 is
        // selected.
        for (int j = 0; j < field.m_listItems.size(); ++j) {
            if (field.m_listItems.at(j).second == (uValue & field.m_uMask)) {
                nIndex = j;
                break;
            }
        }
        group.at(i)->setCurrentIndex(nIndex);
    }
}
