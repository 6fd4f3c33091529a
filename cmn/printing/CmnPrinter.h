#pragma once

#include "cmn/widgets/CmnSlotBlockingMixin.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

// The printer every page and drawing of the program is printed on.
class CCmnPrinter : public QPrinter
{
public:
    explicit CCmnPrinter(QPrinter::PrinterMode mode = QPrinter::ScreenResolution) : QPrinter(mode) {}
    CCmnPrinter(QPrinterInfo const& printer, QPrinter::PrinterMode mode) : QPrinter(printer, mode) {}
    ~CCmnPrinter() override;
};

// Stamps the print job with the application's name as its creator.
void CmnSetPrinterCreator(QPrinter* pPrinter);

// The sheet, and the part of it that is painted on, in device dots; the
// painted part is the whole sheet in full-page mode.
QRect CmnPrinterPaperRect(QPrinter const* pPrinter);
QRect CmnPrinterPageRect(QPrinter const* pPrinter);
// Sets the page margins in device dots; a margin below 0 counts as 0. False
// when the printer refuses them (they do not fit the paper), which leaves
// its margins as they were.
bool CmnSetPrinterMarginsInDots(QPrinter* pPrinter, QMarginsF const& marginsDots);

// The toolkit's print dialog, run through the modal seam.
class CCmnPrintDialog : public QPrintDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT

public:
    // Sets the printer's creator.
    CCmnPrintDialog(QPrinter* pPrinter, QWidget* pParent);
    // On the dialog's own default printer; no creator is set.
    explicit CCmnPrintDialog(QWidget* pParent);
    ~CCmnPrintDialog() override;

    // 1 when the user confirmed printing, 0 otherwise.
    int exec() override;
};
