/*
 * Declares one field of a mask value, and free functions that create, fill, read, select, enable
 * and connect a group of combo boxes that edit the whole value, one combo per field.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class QBoxLayout;
class QObject;
class CCmnComboBox;

// One field of a mask value, edited by one combo box of a group.
class CCmnBitField
{
public:
    QList<QPair<QString, unsigned int> > m_listItems;   // (text, value) in display order
    // The bits this field covers; selecting compares each item's value with the value ANDed with
    // this mask.
    unsigned int m_uMask = 0;
};

void CmnCreateBitFieldComboBoxes(QVector<CCmnComboBox*>* pGroup, QList<CCmnBitField> const& listFields,
                                 QBoxLayout* pLayout);
void CmnFillBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, QList<CCmnBitField> const& listFields);
void CmnClearBitFieldComboBoxes(QVector<CCmnComboBox*> const& group);
void CmnEnableBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, bool fEnable);
void CmnConnectBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, QObject* pReceiver, char const* pszSlot);
unsigned int CmnGetBitFieldComboBoxes(QVector<CCmnComboBox*> const& group);
void CmnSelectBitFieldComboBoxes(QVector<CCmnComboBox*> const& group, QList<CCmnBitField> const& listFields,
                                 unsigned int uValue);
