/*
 * A mouse press on the text opens the owning combo box's list.
 */
#include "cmn/widgets/CmnComboBoxReadOnlyLineEdit.h"

#include <QComboBox>

void CCmnComboBoxReadOnlyLineEdit::mousePressEvent(QMouseEvent*)
{
    m_pComboBox->showPopup();
}
