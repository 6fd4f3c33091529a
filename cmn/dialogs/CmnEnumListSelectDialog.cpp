/*
 * Shows the entries as rows of a list widget, added in entry order so each row index equals its
 * entry index. Loading selects the row of the selected value, saving takes the current row, and a
 * double click accepts the dialog.
 */
#include "cmn/dialogs/CmnEnumListSelectDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnListWidget.h"

#include <QBoxLayout>

CCmnEnumListSelectDialog::CCmnEnumListSelectDialog(QWidget* pParent)
    : CCmnEnumSelectDialog(pParent), m_pListWidget(new CCmnListWidget(this))
{
    connect(m_pListWidget, &QListWidget::currentRowChanged, this,
            &CCmnEnumListSelectDialog::Slot_currentRowChanged_ListWidget);
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this,
            &CCmnEnumListSelectDialog::Slot_itemDoubleClicked_ListWidget);
}

void CCmnEnumListSelectDialog::CreateItemControls()
{
    for (auto const& entry : qAsConst(m_listEntries))
        m_pListWidget->addItem(entry.first);
}

void CCmnEnumListSelectDialog::LayoutItemControls(QBoxLayout* pLayout)
{
    pLayout->addWidget(m_pListWidget);
}

void CCmnEnumListSelectDialog::SelectIndex(int nIndex)
{
    m_pListWidget->setCurrentRow(nIndex);
}

bool CCmnEnumListSelectDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    // currentRow() is -1 when no row is current, and ExchangeSelectedIndex then keeps the previous
    // value on save.
    ExchangeSelectedIndex(pDX, m_pListWidget->currentRow());
    return CCmnEnumSelectDialog::DoDataExchange(pDX);
}

void CCmnEnumListSelectDialog::Slot_currentRowChanged_ListWidget(int nRow)
{
    // Row -1 is reported when no row is current. Such rows, rows out of range and changes while
    // slots are blocked send no notification.
    if (AreSlotsBlocked() || nRow < 0 || nRow >= m_listEntries.size())
        return;
    SelectedItemChanged(nRow, m_listEntries.at(nRow).second);
}

void CCmnEnumListSelectDialog::Slot_itemDoubleClicked_ListWidget(QListWidgetItem*)
{
    if (!AreSlotsBlocked())
        accept();
}
