/*
 * Shows message lines under a header in a modal dialog and adds Save and Copy buttons to its
 * button box, which call the two free functions below; those functions can also be used alone.
 * DoModal fills the list only when it runs, so the header, the messages and the cap must be set
 * before it. Save and Copy always act on the full message list, never on the shortened view.
 */
#include "cmn/dialogs/CmnMessagesDialog.h"

#include "cmn/core/CmnFiles.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/text/CmnTextFileWriter.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnPushButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>

CCmnMessagesDialog::CCmnMessagesDialog(QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
    , m_pHeaderLabel(new CCmnLabel(this))
    , m_pListWidget(new CCmnListWidget(this))
{
    auto* pLayout = new QVBoxLayout;
    pLayout->addWidget(m_pHeaderLabel);
    pLayout->addWidget(m_pListWidget);
    m_pMainLayout->addLayout(pLayout);
    SetWindowGeometry(CCmnWindowGeometry().SetDefaultSizeFraction(0.6, 0.4).SetDefaultPositionCentred());
}

int CCmnMessagesDialog::DoModal()
{
    if (m_listMessages.isEmpty())
        return QDialog::Accepted;
    m_pHeaderLabel->setText(m_strHeader);
    const int nCount = m_listMessages.size();
    // Example: with a cap of 1000, 1500 messages show 1000 lines and then the item "+500 more",
    // while 1001 messages are all shown because of the check below.
    int nShown = qMin(nCount, m_nMaxShown);
    // Never a "+1 more" item: that line fits in its place.
    if (nShown == nCount - 1)
        nShown = nCount;
    m_pListWidget->addItems(m_listMessages.mid(0, nShown));
    if (nShown < nCount)
        m_pListWidget->addItem(QStringLiteral("+%1 more").arg(nCount - nShown));
    return CCmnDialogEx::DoModal();
}

void CCmnMessagesDialog::OnPostFinalizeDialogLayout(QBoxLayout*)
{
    m_pSaveButton = new CCmnPushButton(QStringLiteral("Save"), m_pButtonBox);
    m_pButtonBox->addButton(m_pSaveButton, QDialogButtonBox::ActionRole);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CCmnMessagesDialog::Slot_clicked_Save);
    m_pCopyButton = new CCmnPushButton(QStringLiteral("Copy"), m_pButtonBox);
    m_pButtonBox->addButton(m_pCopyButton, QDialogButtonBox::ActionRole);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CCmnMessagesDialog::Slot_clicked_Copy);
}

bool CCmnMessagesDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    return EndDataExchange(pDX);
}

void CCmnMessagesDialog::Slot_clicked_Copy()
{
    CmnCopyLinesToClipboard(m_listMessages);
}

void CCmnMessagesDialog::Slot_clicked_Save()
{
    CmnSaveLinesToTextFile(this, windowTitle(), windowTitle(), m_listMessages);
}

void CmnCopyLinesToClipboard(QStringList const& listLines)
{
    // The lines are joined with no line feed after the last one.
    QApplication::clipboard()->setText(listLines.join(QLatin1Char('\n')));
}

void CmnSaveLinesToTextFile(QWidget* pParent, QString const& strCaption, QString const& strTitle,
                            QStringList const& listLines)
{
    // An empty path means the user cancelled the file dialog, so nothing is written.
    const QString strPath =
        CmnGetSaveFileName(pParent, strCaption, QString(), QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"));
    if (strPath.isEmpty())
        return;
    // CmnWriteTextFile reports a failure through the text it returns; an empty text means the
    // write succeeded.
    const QString strError = CmnWriteTextFile(strPath, listLines, CCmnTextEncoding());
    if (!strError.isEmpty())
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, pParent, strTitle,
                                      QStringLiteral("Failed to write '%1', %2").arg(strPath, strError));
}
