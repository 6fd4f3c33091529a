#include "app/MainWindow.h"

#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/printing/CmnPrinter.h"

#include <QPrintPreviewDialog>
#include <QWebFrame>
#include <QWebPage>

void CMainWindow::PrintRequested(QWebFrame* pFrame)
{
    if (!pFrame)
        return;
    CCmnPrinter printer(QPrinter::HighResolution);
    CCmnPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() == QDialog::Accepted)
        pFrame->print(&printer);
}

void CMainWindow::Action_App_Print_Triggered()
{
    if (m_pGed)
        PrintRequested(m_pWebView->page()->mainFrame());
}

void CMainWindow::Action_App_PrintPreview_Triggered()
{
    if (!m_pGed)
        return;
    CCmnPrinter printer(QPrinter::ScreenResolution);
    CmnSetPrinterCreator(&printer);
    printer.setDocName(m_pWebView->page()->mainFrame()->title());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, m_pWebView, &QWebView::print);
    CCmnModalHooks::Global()->ExecDialog(&preview);
}

void CMainWindow::Action_App_OpenInternalGEDCOM_Triggered()
{
    DoFileOpen(CmnAppInfo()->ProjectResource(QStringLiteral("inbuiltsample/sample.ged")), s_nOpenInbuiltSample);
}
