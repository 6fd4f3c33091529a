/*
 * Helpers that work on any QPrinter. They stamp the application name as the job's creator, report
 * the paper and painted rectangles in device pixels from the page layout at the printer's
 * resolution, and set margins given in dots by converting them to points. The print dialog sets
 * the creator when it is given a printer, and runs its modal loop through the global modal hooks.
 */
#include "cmn/printing/CmnPrinter.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"

CCmnPrinter::~CCmnPrinter() = default;

void CmnSetPrinterCreator(QPrinter* pPrinter)
{
    pPrinter->setCreator(CmnAppInfo()->m_strApplicationName);
}

QRect CmnPrinterPaperRect(QPrinter const* pPrinter)
{
    return pPrinter->pageLayout().fullRectPixels(pPrinter->resolution());
}

QRect CmnPrinterPageRect(QPrinter const* pPrinter)
{
    return pPrinter->pageLayout().paintRectPixels(pPrinter->resolution());
}

bool CmnSetPrinterMarginsInDots(QPrinter* pPrinter, QMarginsF const& marginsDots)
{
    // Points are 1/72 inch, so at 600 dpi one dot is 0.12 points, and a 50-dot margin becomes 6
    // points.
    const double dToPoints = 72.0 / pPrinter->resolution();
    const QMarginsF marginsPoints(qMax(0.0, marginsDots.left()) * dToPoints, qMax(0.0, marginsDots.top()) * dToPoints,
                                  qMax(0.0, marginsDots.right()) * dToPoints,
                                  qMax(0.0, marginsDots.bottom()) * dToPoints);
    return pPrinter->setPageMargins(marginsPoints, QPageLayout::Point);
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
