/*
 * Builds a read-only text view, filled as HTML or as plain text, under an optional word-wrapped
 * label. Subclasses may then extend the main layout, which is then installed as the dialog's
 * layout.
 */
#include "cmn/dialogs/CmnInfoDialog.h"

#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnTextEdit.h"

#include <QBoxLayout>

CCmnInfoDialog::CCmnInfoDialog(QString const& strLabel, QString const& strContent, bool bContentIsHtml,
                               QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
    , m_strLabel(strLabel)
    , m_strContent(strContent)
    , m_bContentIsHtml(bContentIsHtml)
{
}

CCmnInfoDialog::CCmnInfoDialog(QWidget* pParent)
    : CCmnInfoDialog(QString(), QString(), false, pParent)
{
}

void CCmnInfoDialog::CreateControls()
{
    // An empty label text creates no label, so m_pLabel stays null.
    if (!m_strLabel.isEmpty()) {
        m_pLabel = new CCmnLabel(m_strLabel, this);
        m_pLabel->setWordWrap(true);
    }
    m_pTextView = new CCmnTextEdit(this);
    m_pTextView->setReadOnly(true);
    if (m_bContentIsHtml)
        m_pTextView->setHtml(m_strContent);
    else
        m_pTextView->setPlainText(m_strContent);
    if (m_pLabel)
        m_pMainLayout->addWidget(m_pLabel);
    m_pMainLayout->addWidget(m_pTextView);
    // CustomizeLayout runs after the label and the text view are added, so anything a subclass
    // adds goes below them.
    CustomizeLayout(m_pMainLayout);
    setLayout(m_pMainLayout);
}

void CCmnInfoDialog::CustomizeLayout(QVBoxLayout*)
{
}
