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
// The text as the web view gives it back as a page title: runs of spaces,
// tabs and line breaks become one space, none at either end.
QString AsPageTitle(QString const& strText)
{
    static QRegularExpression const s_reSpaces(QStringLiteral("[ \\t\\n\\f\\r]+"));
    QString strResult = strText;
    return strResult.replace(s_reSpaces, QStringLiteral(" ")).trimmed();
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
    // folder: it names the GEDCOM file without the folders the title shows.
    QString strDocName = m_pWebView->page()->mainFrame()->title();
    QString const strPath = m_pGed->ShownPath();
    QString const strShownPath = AsPageTitle(strPath);
    if (!strShownPath.isEmpty() && strDocName.startsWith(strShownPath))
        strDocName.replace(0, strShownPath.size(), QFileInfo(strPath).fileName());
    printer.setDocName(strDocName);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, m_pWebView, &QWebView::print);
    CCmnModalHooks::Global()->ExecDialog(&preview);
}

void CMainWindow::Action_App_OpenInternalGEDCOM_Triggered()
{
    DoFileOpen(CmnAppInfo()->ProjectResource(QStringLiteral("inbuiltsample/sample.ged")), s_nOpenInbuiltSample);
}
