#include "cmn/dialogs/CmnStackDialog.h"

#include "cmn/dialogs/CmnStackPanel.h"

CCmnStackDialog::CCmnStackDialog(QString const& strHelpPage, QWidget* pParent)
    : CCmnPanelDialog(pParent)
{
    m_strHelpPage = strHelpPage;
    // The stack panel gives each page its own accelerators.
    m_bAssignAccelerators = false;
}

CCmnStackDialog::~CCmnStackDialog()
{
    // The elements go before the panel that edits them.
    m_stack.Clear();
}

int CCmnStackDialog::DoModal()
{
    auto* pPanel = new CCmnStackPanel(&m_stack, m_pMainLayout, parent());
    SetPanel(pPanel);
    pPanel->m_strHelpPage = m_strHelpPage;
    return CCmnDialogEx::DoModal();
}
