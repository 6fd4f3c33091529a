/*
 * Builds the dialog that edits one folder mapping and moves its two values in and out. The
 * constructor creates a source box and a destination box with a Select button, and lays them out
 * as "From:" and "To:" rows of a two-column grid inside the dialog's main layout. On save,
 * DoDataExchange checks the source, writes the destination through the caller's string, and then
 * hands over to the base dialog's exchange. The Select button fills the destination box from a
 * folder chooser.
 */
#include "cmn/extras/CmnMappedFolderDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/platform/CmnFolderAccess.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnPushButton.h"

#include <QDir>
#include <QVBoxLayout>

CCmnMappedFolderDialog::CCmnMappedFolderDialog(QString* pstrDestination, QWidget* pParent)
    : CCmnGetStringDialog(pParent), m_pstrDestination(pstrDestination)
{
    m_strHelpPage = QStringLiteral("CCmnMappedFolderDialog.html");
    m_strPrompt = QStringLiteral("From:");

    m_pPromptLabel = new CCmnLabel;
    m_pLineEdit = new CCmnLineEdit;
    m_pLineEdit->SetMinimumWidthInChars(70);
    SetWhatsThis(m_pLineEdit, QStringLiteral("SrcDir"));
    m_pPromptLabel->setBuddy(m_pLineEdit);
    m_pInitialFocusWidget = m_pLineEdit;

    m_pDestinationEdit = new CCmnLineEdit;
    m_pDestinationEdit->SetMinimumWidthInChars(70);
    SetWhatsThis(m_pDestinationEdit, QStringLiteral("DestDir"));
    // A sandboxed program may reach only folders the user chose.
    if (CCmnFolderAccessLayer::Global()->IsSandboxed())
        m_pDestinationEdit->setEnabled(false);

    m_pSelectButton = new CCmnPushButton(QStringLiteral("Select..."));
    SetWhatsThis(m_pSelectButton, QStringLiteral("DestDir"));
    connect(m_pSelectButton, &QAbstractButton::clicked, this, &CCmnMappedFolderDialog::Slot_clicked_DestDir);

    auto* pGrid = new CCmnGridLayoutEx;
    pGrid->addWidget(m_pPromptLabel, 0, 0);
    pGrid->addWidget(m_pLineEdit, 0, 1);
    pGrid->addWidget(new CCmnLabel(QStringLiteral("To:")), 1, 0);
    pGrid->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal, m_pDestinationEdit, m_pSelectButton), 1, 1);
    m_pMainLayout->addLayout(pGrid);
}

bool CCmnMappedFolderDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    // The source is checked first, so an empty or blank source is reported before the destination
    // and the caller's string is left unchanged.
    if (pDX->m_bSaveAndValidate && m_pLineEdit->text().trimmed().isEmpty())
        return pDX->Fail(QStringLiteral("The source folder must be given"), QString(), QString(), QString(),
                         m_pLineEdit);
    // The base exchange runs only when the destination exchange succeeds, so a refused destination
    // stops the save before the source value is taken.
    if (!pDX->ExchangeLineEditText(*m_pstrDestination, m_pDestinationEdit,
                                   ECmnDataExchangeFlag::Required | ECmnDataExchangeFlag::Trim
                                       | ECmnDataExchangeFlag::FolderName | ECmnDataExchangeFlag::NativeSeparators,
                                   QString()))
        return false;
    return CCmnGetStringDialog::DoDataExchange(pDX);
}

void CCmnMappedFolderDialog::Slot_clicked_DestDir()
{
    // The chooser is given "/" separators, and its answer goes back into the box in native form,
    // which is the form the box is saved in.
    const QString strStart = QDir::fromNativeSeparators(m_pDestinationEdit->text());
    const QString strFolder = CmnChooseFolder(this, windowTitle(), strStart);
    // An empty answer leaves the box as it was.
    if (strFolder.isEmpty())
        return;
    m_pDestinationEdit->setText(QDir::toNativeSeparators(strFolder));
}
