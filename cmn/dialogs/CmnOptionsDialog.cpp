/*
 * Adds an optional reset button to a preferences tab dialog. After a Yes answer it calls the
 * deriving class's ResetToDefaults, sets m_bResetRequested and closes the dialog as accepted.
 */
#include "cmn/dialogs/CmnOptionsDialog.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnPushButton.h"

CCmnOptionsDialog::CCmnOptionsDialog(QWidget* pParent)
    : CCmnTabDialog(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
{
    setWindowTitle(CmnAppInfo()->PreferencesName(false));
}

void CCmnOptionsDialog::OnPostFinalizeDialogLayout(QBoxLayout*)
{
    if (!m_bShowResetButton)
        return;
    // Added in the post-layout hook, after the button box exists, as an action-role button next to
    // the standard ones.
    auto* pButton = new CCmnPushButton(m_strResetButtonText, m_pButtonBox);
    m_pButtonBox->addButton(pButton, QDialogButtonBox::ActionRole);
    connect(pButton, &QPushButton::clicked, this, &CCmnOptionsDialog::Slot_clicked_ResetButton);
}

void CCmnOptionsDialog::Slot_clicked_ResetButton()
{
    // The box defaults to No, so pressing Enter alone does not reset. Any other answer, including
    // closing the box, changes nothing.
    if (CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, true, this, CmnAppInfo()->m_strApplicationTitle,
                                   m_strResetQuestion)
        != QMessageBox::Yes)
        return;
    ResetToDefaults();
    m_bResetRequested = true;
    // The tabs are not exchanged: the working copies keep the defaults.
    QDialog::accept();
}
