/*
 * A dialog around one panel. Setting the panel also turns on the dialog's Help button and its
 * title-bar context help when the panel asks for them.
 */
#include "cmn/dialogs/CmnPanelDialog.h"

CCmnPanelDialog::CCmnPanelDialog(QWidget* pParent)
    : TCmnPanelHost<CCmnDialogEx>(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
{
}

void CCmnPanelDialog::SetPanel(CCmnPanel* pPanel)
{
    TCmnPanelHost<CCmnDialogEx>::SetPanel(pPanel);
    if (HasHelp())
        m_bHasHelp = true;
    if (m_pPanel && m_pPanel->IsAnyWhatsThisSet())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}
