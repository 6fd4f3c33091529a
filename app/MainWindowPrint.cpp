#include "app/MainWindow.h"

#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnStrings.h"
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

// The longest start of the name that fits in a file name (255 bytes in
// UTF-8) with ".pdf", ending between two characters.
QString FitFileName(QString const& strName)
{
    return strName.left(CmnCharacterCut(strName, 255 - 4, CmnCount_Utf8Bytes));
}

// The name of the print job of a page with the title. The print dialog
// proposes it as a file in the home folder: it names the GEDCOM file
// without the folders the title shows, and has no slash, which would make a
// folder of a date's day and month.
QString PrintDocName(CGed const* pGed, QString strTitle)
{
    if (pGed)
    {
        QString const strPath = pGed->ShownPath();
        QString const strShownPath = AsPageTitle(strPath);
        if (!strShownPath.isEmpty() && strTitle.startsWith(strShownPath))
            strTitle.replace(0, strShownPath.size(), QFileInfo(strPath).fileName());
    }
    return FitFileName(strTitle.replace(QLatin1Char('/'), QLatin1Char('-')));
}

// The print dialog makes its proposal when it is built, and takes a last
// ".xyz" of the document name for an extension that it replaces with
// ".pdf". Until the job is printed the printer carries the name with ".pdf",
// so that only that goes and the name keeps its own dots; the job itself is
// titled with the name.
void SetDocNameForPrintDialog(QPrinter* pPrinter, QString const& strDocName)
{
    pPrinter->setDocName(strDocName.isEmpty() ? strDocName : strDocName + QLatin1String(".pdf"));
}
} // namespace

void CMainWindow::PrintRequested(QWebFrame* pFrame)
{
    if (!pFrame)
        return;
    CCmnPrinter printer(QPrinter::HighResolution);
    QString const strDocName = PrintDocName(m_pGed, pFrame->title());
    SetDocNameForPrintDialog(&printer, strDocName);
    CCmnPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() == QDialog::Accepted)
    {
        printer.setDocName(strDocName);
        pFrame->print(&printer);
    }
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
    QString const strDocName = PrintDocName(m_pGed, m_pWebView->page()->mainFrame()->title());
    printer.setDocName(strDocName);
    QPrintPreviewDialog preview(&printer, this);
    // The preview is titled with the name; its print dialog is built when
    // its Print is clicked, after the pages were painted.
    SetDocNameForPrintDialog(&printer, strDocName);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &strDocName](QPrinter* pPrinter) {
        pPrinter->setDocName(strDocName);
        m_pWebView->print(pPrinter);
        SetDocNameForPrintDialog(pPrinter, strDocName);
    });
    CCmnModalHooks::Global()->ExecDialog(&preview);
}

void CMainWindow::Action_App_OpenInternalGEDCOM_Triggered()
{
    DoFileOpen(CmnAppInfo()->ProjectResource(QStringLiteral("inbuiltsample/sample.ged")), s_nOpenInbuiltSample);
}
