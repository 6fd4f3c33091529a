#pragma once

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnLabel;
class CCmnSpinBox;
class QPrinter;

// The short print dialog for a drawing whose printer, paper and orientation
// were chosen beforehand: it shows them and asks for the number of copies.
class CCmnScenePrintDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnScenePrintDialog(QPrinter* pPrinter, QWidget* pParent);
    ~CCmnScenePrintDialog() override;

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    // An accepted dialog sets the printer's number of copies.
    virtual int DoModal();

    int m_nCopies = 1;
    QPrinter* m_pPrinter;
    CCmnLabel* m_pLabel_Printer = nullptr;
    CCmnLabel* m_pLabel_PaperSize = nullptr;
    CCmnSpinBox* m_pSpinBox_Copies = nullptr;
};
