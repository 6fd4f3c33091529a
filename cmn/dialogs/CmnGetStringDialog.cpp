/*
 * On the first run, builds the prompt label and then either a line edit or a text edit, chosen by
 * the multi-line setting. It then exchanges the trimmed string with that edit. On accept, a
 * writable value must also pass the validators before the exchange completes.
 */
#include "cmn/dialogs/CmnGetStringDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnTextEdit.h"

#include <QBoxLayout>

CCmnGetStringDialog::CCmnGetStringDialog(QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
{
}

void CCmnGetStringDialog::SetMultiLine(bool bMultiLine)
{
    m_bMultiLine = bMultiLine;
}

void CCmnGetStringDialog::SetReadOnly(bool bReadOnly)
{
    m_bReadOnly = bReadOnly;
    // Controls that already exist change at once; before the first run only the flag is stored,
    // and DoModal applies it when it builds the edit.
    if (m_pLineEdit) {
        m_pLineEdit->setReadOnly(bReadOnly);
        m_pLineEdit->ShowTextAsEnabled(!bReadOnly);
    }
    if (m_pTextEdit)
        m_pTextEdit->setReadOnly(bReadOnly);
    if (m_pPromptLabel)
        m_pPromptLabel->ShowTextAsEnabled(!bReadOnly);
}

int CCmnGetStringDialog::DoModal()
{
    if (!m_pPromptLabel) {
        m_pPromptLabel = new CCmnLabel(this);
        m_pMainLayout->addWidget(m_pPromptLabel);
    }
    if (!m_bMultiLine && !m_pLineEdit) {
        m_pLineEdit = new CCmnLineEdit(this);
        m_pMainLayout->addWidget(m_pLineEdit);
        // A read-only edit is not made the initial focus widget.
        if (!m_bReadOnly)
            m_pInitialFocusWidget = m_pLineEdit;
        SetReadOnly(m_bReadOnly);
    }
    if (m_bMultiLine && !m_pTextEdit) {
        m_pTextEdit = new CCmnTextEdit(this);
        m_pTextEdit->setAcceptRichText(false);
        m_pMainLayout->addWidget(m_pTextEdit);
        if (!m_bReadOnly)
            m_pInitialFocusWidget = m_pTextEdit;
        SetReadOnly(m_bReadOnly);
    }
    m_pPromptLabel->setText(m_strPrompt);
    return CCmnDialogEx::DoModal();
}

bool CCmnGetStringDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    ECmnDataExchangeFlags flags = ECmnDataExchangeFlag::Trim;
    // The whole text is selected only on the first load.
    if (IsFirstLoad(pDX))
        flags |= ECmnDataExchangeFlag::SelectAllOnLoad;
    // pEdit is the edit that matches m_bMultiLine; it receives focus on load and is the control a
    // validation failure points to.
    QWidget* pEdit = m_bMultiLine ? static_cast<QWidget*>(m_pTextEdit) : static_cast<QWidget*>(m_pLineEdit);
    const bool bExchanged = m_bMultiLine ? pDX->ExchangeTextEditText(m_strValue, m_pTextEdit, flags, QString())
                                         : pDX->ExchangeLineEditText(m_strValue, m_pLineEdit, flags, QString());
    if (!bExchanged)
        return false;
    if (!pDX->m_bSaveAndValidate)
        pEdit->setFocus(Qt::OtherFocusReason);
    // Read-only values are saved without validation. A non-empty message from the validators fails
    // the exchange with that message and its explanation, pointing to the edit.
    if (pDX->m_bSaveAndValidate && !m_bReadOnly) {
        QString strExplanation;
        const QString strMessage = m_validators.IsValid(QVariant(m_strValue), &strExplanation);
        if (!strMessage.isEmpty())
            return pDX->Fail(strMessage, QString(), QString(), strExplanation, pEdit);
    }
    return EndDataExchange(pDX);
}
