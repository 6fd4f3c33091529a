#include "cmn/printing/CmnPrinter.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"

CCmnPrinter::~CCmnPrinter() = default;

void CmnSetPrinterCreator(QPrinter* pPrinter)
{
    pPrinter->setCreator(CmnAppInfo()->m_strApplicationName);
}

CCmnPrintDialog::CCmnPrintDialog(QPrinter* pPrinter, QWidget* pParent) : QPrintDialog(pPrinter, pParent)
{
    CmnSetPrinterCreator(pPrinter);
}

CCmnPrintDialog::CCmnPrintDialog(QWidget* pParent) : QPrintDialog(pParent) {}

CCmnPrintDialog::~CCmnPrintDialog() = default;

int CCmnPrintDialog::exec()
{
    return CCmnModalHooks::Global()->ExecDialog(this);
}
