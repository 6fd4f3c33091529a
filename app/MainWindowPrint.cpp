#include "app/MainWindow.h"

#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/printing/CmnPrinter.h"
#include "ged/doc/Ged.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QWebFrame>
#include <QWebPage>

namespace
{
// The text as the web view gives it back as a page title: each run of
// control characters, spaces and line or paragraph separators becomes one
// space, none at either end.
QString AsPageTitle(QString const& strText)
{
    static QRegularExpression const s_reSpaces(QStringLiteral("[\\x{1}-\\x{20}\\x{7f}\\x{2028}\\x{2029}]+"));
    QString strResult = QString(strText).replace(s_reSpaces, QStringLiteral(" "));
    if (strResult.startsWith(QLatin1Char(' ')))
        strResult.remove(0, 1);
    if (strResult.endsWith(QLatin1Char(' ')))
        strResult.chop(1);
    return strResult;
}
} // namespace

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
    // The print dialog proposes the document name as a file in the home
    // folder: it names the GEDCOM file without the folders the title shows,
    // and has no slash, which would make a folder of a date's day and month.
    QString strDocName = m_pWebView->page()->mainFrame()->title();
    QString const strPath = m_pGed->ShownPath();
    QString const strShownPath = AsPageTitle(strPath);
    if (!strShownPath.isEmpty() && strDocName.startsWith(strShownPath))
        strDocName.replace(0, strShownPath.size(), QFileInfo(strPath).fileName());
    printer.setDocName(strDocName.replace(QLatin1Char('/'), QLatin1Char('-')));
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, m_pWebView, &QWebView::print);
    CCmnModalHooks::Global()->ExecDialog(&preview);
}

void CMainWindow::Action_App_OpenInternalGEDCOM_Triggered()
{
    DoFileOpen(CmnAppInfo()->ProjectResource(QStringLiteral("inbuiltsample/sample.ged")), s_nOpenInbuiltSample);
}
