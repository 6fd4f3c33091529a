/*
 * Shows the name and paper size of a printer chosen beforehand and asks for a number of copies
 * from 1 to 99. DoDataExchange fills the two read-only labels from the QPrinter only when data
 * goes into the widgets, and exchanges m_nCopies with the spin box in both directions. DoModal
 * runs the base dialog and writes the count into the printer only when the dialog is accepted, so
 * a cancelled dialog leaves the printer untouched.
 */
#include "cmn/printing/CmnScenePrintDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/printing/CmnPaperSizeName.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnSpinBox.h"

#include <QGridLayout>
#include <QPrinter>

CCmnScenePrintDialog::CCmnScenePrintDialog(QPrinter* pPrinter, QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_pPrinter(pPrinter)
{
    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new CCmnLabel(QStringLiteral("Printer:"), this), 0, 0);
    m_pLabel_Printer = new CCmnLabel(this);
    pGrid->addWidget(m_pLabel_Printer, 0, 1);
    pGrid->addWidget(new CCmnLabel(QStringLiteral("Paper size:"), this), 1, 0);
    m_pLabel_PaperSize = new CCmnLabel(this);
    pGrid->addWidget(m_pLabel_PaperSize, 1, 1);
    auto* pLabelCopies = new CCmnLabel(QStringLiteral("#Copies:"), this);
    m_pSpinBox_Copies = new CCmnSpinBox(this);
    m_pSpinBox_Copies->setRange(1, 99);
    m_pSpinBox_Copies->setSingleStep(1);
    pLabelCopies->setBuddy(m_pSpinBox_Copies);
    pGrid->addWidget(pLabelCopies, 2, 0);
    pGrid->addWidget(m_pSpinBox_Copies, 2, 1);
    m_pMainLayout->addLayout(pGrid);
    setWindowTitle(QStringLiteral("Print"));
}

CCmnScenePrintDialog::~CCmnScenePrintDialog() = default;

bool CCmnScenePrintDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    // The labels are never read back, so they are written only on the load pass, not on the
    // save-and-validate pass.
    if (!pDX->m_bSaveAndValidate) {
        m_pLabel_Printer->setText(m_pPrinter->printerName());
        m_pLabel_PaperSize->setText(CmnPaperSizeName(m_pPrinter->pageLayout().pageSize().id(), true));
    }
    pDX->ExchangeSpinBox(m_nCopies, m_pSpinBox_Copies, QString());
    return EndDataExchange(pDX);
}

int CCmnScenePrintDialog::DoModal()
{
    // The copy count was already read back by the exchange while the dialog closed; it reaches the
    // printer only below.
    const int nResult = CCmnDialogEx::DoModal();
    if (nResult == QDialog::Accepted)
        m_pPrinter->setCopyCount(m_nCopies);
    return nResult;
}
