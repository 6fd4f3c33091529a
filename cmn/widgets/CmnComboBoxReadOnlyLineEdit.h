#pragma once

#include "cmn/widgets/CmnLineEdit.h"

class QComboBox;

// The line edit of a read-only editable combo box: a click on the text
// opens the list, and typing changes nothing.
class CCmnComboBoxReadOnlyLineEdit : public CCmnLineEdit
{
    Q_OBJECT
public:
    explicit CCmnComboBoxReadOnlyLineEdit(QComboBox* pComboBox) : m_pComboBox(pComboBox) {}

    QComboBox* m_pComboBox;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};
