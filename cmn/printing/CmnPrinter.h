#pragma once

#include "cmn/widgets/CmnSlotBlockingMixin.h"

#include <QPrintDialog>
#include <QPrinter>

// The printer every page and drawing of the program is printed on.
class CCmnPrinter : public QPrinter
{
public:
    explicit CCmnPrinter(QPrinter::PrinterMode mode = QPrinter::ScreenResolution) : QPrinter(mode) {}
    ~CCmnPrinter() override;
};

// Stamps the print job with the application's name as its creator.
void CmnSetPrinterCreator(QPrinter* pPrinter);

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
