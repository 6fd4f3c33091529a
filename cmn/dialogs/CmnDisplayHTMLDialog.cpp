/*
 * Shows m_strHtml as rich text in a label, which is added to the main layout on the first run
 * only; later runs reuse it and refresh its text.
 */
#include "cmn/dialogs/CmnDisplayHTMLDialog.h"

#include "cmn/widgets/CmnLabel.h"

#include <QBoxLayout>

CCmnDisplayHTMLDialog::CCmnDisplayHTMLDialog(QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
{
}

int CCmnDisplayHTMLDialog::DoModal()
{
    if (!m_pLabel) {
        m_pLabel = new CCmnLabel(this);
        m_pMainLayout->addWidget(m_pLabel);
    }
    m_pLabel->setTextFormat(Qt::RichText);
    m_pLabel->setText(m_strHtml);
    return CCmnDialogEx::DoModal();
}
