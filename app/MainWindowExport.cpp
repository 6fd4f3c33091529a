// The export commands of the main window: GEDCOM, CSV text and the web site
// (or one report's page). Each asks for its file or folder, runs its dialog
// on copies of the window's option records and exports a clone of the open
// document, which never changes.

#include "app/MainWindow.h"

#include "app/export/ExportCSVDialog.h"
#include "app/export/ExportGEDCOMDialog.h"
#include "app/export/ExportWebDialog.h"
#include "cmn/core/CmnFileFilters.h"
#include "cmn/core/CmnFiles.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "ged/doc/Ged.h"
#include "ged/export/GedExportCSV.h"
#include "ged/export/GedExportGEDCOM.h"
#include "ged/export/GedExportSelection.h"
#include "ged/export/GedExportWeb.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The name asked for, with the default extension when it has none; empty
// when the user cancelled or the extension is refused (which says why).
QString AskExportFileName(QWidget* pParent, QString const& strCaption, QString const& strFilters,
                          QString const& strDefaultSuffix)
{
    const QString strPath = CmnGetSaveFileName(pParent, strCaption, QString(), strFilters, strDefaultSuffix);
    if (strPath.isEmpty())
        return QString();
    if (!CmnValidateFileNameExtension(QFileInfo(strPath).suffix(), strFilters, pParent))
        return QString();
    return strPath;
}

void ShowExportResult(QWidget* pParent, QString const& strResult)
{
    if (!strResult.isEmpty())
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, pParent, QString(), strResult);
}

} // namespace

// The path is asked for before the options, so cancelling the file picker shows no dialog. The
// options are copied into the dialog and copied back only when DoModal returns 1. They are kept
// even when the untagged warning that follows is then refused, in which case nothing is written.
void CMainWindow::Action_App_ExportGEDCOM_Triggered()
{
    if (!m_pGed)
        return;
    QString const strTitle = tr("Export GEDCOM");
    QString const strPath =
        AskExportFileName(this, strTitle, tr("GEDCOM files (*.ged)"), QStringLiteral("ged"));
    if (strPath.isEmpty())
        return;
    CExportGEDCOMDialog dialog(m_pGed, this);
    dialog.m_IndividualsOptions = m_exportIndividualsOptions;
    // The tagged-only choice is not taken from the stored options. It is preset to whether the
    // document has any tagged records, so it starts true whenever something is tagged.
    dialog.m_IndividualsOptions.m_bIncludeTaggedOnly = m_pGed->HasTaggedRecords();
    dialog.m_GEDCOMFieldsOptions = m_exportGEDCOMFieldsOptions;
    dialog.m_GEDCOMFormatOptions = m_exportGEDCOMFormatOptions;
    if (dialog.DoModal() != 1)
        return;
    m_exportIndividualsOptions = dialog.m_IndividualsOptions;
    m_exportGEDCOMFieldsOptions = dialog.m_GEDCOMFieldsOptions;
    m_exportGEDCOMFormatOptions = dialog.m_GEDCOMFormatOptions;
    // Writing happens only after this confirmation. The dialog's options, not the stored copies,
    // drive the export.
    if (ConfirmUntaggedExport(dialog.m_IndividualsOptions, strTitle))
        DoExportGEDCOM(strPath, dialog);
}

void CMainWindow::Action_App_ExportCSV_Triggered()
{
    if (!m_pGed)
        return;
    QString const strTitle = tr("Export Text File (CSV)");
    QString const strPath = AskExportFileName(
        this, strTitle, tr("Text files (*.txt)") + QStringLiteral(";;") + tr("CSV files (*.csv)"), QStringLiteral("txt"));
    if (strPath.isEmpty())
        return;
    // The dialog is told whether the chosen name ends in ".csv", ignoring case. For example,
    // "people.CSV" gives true and "people.txt" gives false.
    CExportCSVDialog dialog(m_pGed, strPath.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive), this);
    dialog.m_IndividualsOptions = m_exportIndividualsOptions;
    dialog.m_IndividualsOptions.m_bIncludeTaggedOnly = m_pGed->HasTaggedRecords();
    dialog.m_CSVFieldsOptions = m_exportCSVFieldsOptions;
    dialog.m_CSVFormatOptions = m_exportCSVFormatOptions;
    if (dialog.DoModal() != 1)
        return;
    m_exportIndividualsOptions = dialog.m_IndividualsOptions;
    m_exportCSVFieldsOptions = dialog.m_CSVFieldsOptions;
    m_exportCSVFormatOptions = dialog.m_CSVFormatOptions;
    if (ConfirmUntaggedExport(dialog.m_IndividualsOptions, strTitle))
        DoExportCSV(strPath, dialog);
}

void CMainWindow::Action_App_ExportWebSite_Triggered()
{
    ExportWeb(false);
}

// This is shared by the site export (false) and the report page export (true). The steps run in
// order: pick a folder, check that it exists, warn if it is not empty, run the dialog, confirm an
// untagged export, then write.
void CMainWindow::ExportWeb(bool fPage)
{
    if (!m_pGed)
        return;
    QString const strTitle = fPage ? tr("Export Web Page") : tr("Export Web Site");
    QString const strFolder =
        CCmnModalHooks::Global()->GetExistingDirectory(this, tr("Select Export Directory"), QDir::homePath());
    if (strFolder.isEmpty())
        return;
    if (!QFileInfo(strFolder).isDir()) {
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, this, QString(),
                                      tr("Directory '%1' does not exist").arg(strFolder));
        return;
    }
    // Entries other than "." and ".." are counted. Hidden ones are left out because QDir::Hidden
    // is not in the filter.
    int const nEntries = QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    // The folder name is HTML-escaped because the question is rich text. Any answer but Yes stops
    // before the options dialog.
    if (nEntries > 0
        && CCmnMessageBoxEx::AskYesNo(
               QMessageBox::Question, true, this, strTitle,
               tr("<p>The directory '%1' contains existing files/directories (%2).</p><p>Exporting the GEDCOM as a "
                  "web site to this directory will silently <b>OVERWRITE</b> any files of the same name as any of "
                  "the generated export files. Unless you are certain you know what you are doing we recommend you "
                  "create an empty directory and export to that instead.</p><p>Do you wish to proceed anyway?</p>")
                   .arg(strFolder.toHtmlEscaped(), QString::number(nEntries)))
               != QMessageBox::Yes)
        return;

    CExportWebDialog dialog(fPage, m_pGed, this);
    dialog.m_IndividualsOptions = m_exportIndividualsOptions;
    // For a single page, the tagged-only choice keeps its stored value instead of being preset
    // from the tags.
    if (!fPage)
        dialog.m_IndividualsOptions.m_bIncludeTaggedOnly = m_pGed->HasTaggedRecords();
    dialog.m_WebOptions = m_exportWebOptions;
    dialog.m_WebFieldsOptions = m_exportWebFieldsOptions;
    if (dialog.DoModal() != 1)
        return;
    m_exportIndividualsOptions = dialog.m_IndividualsOptions;
    m_exportWebOptions = dialog.m_WebOptions;
    m_exportWebFieldsOptions = dialog.m_WebFieldsOptions;
    if (!ConfirmUntaggedExport(dialog.m_IndividualsOptions, strTitle))
        return;
    // A whole site is never one self-contained page; the stored choice stays.
    if (!fPage)
        dialog.m_WebOptions.m_bSelfContained = false;
    DoExportWeb(strFolder, dialog, fPage);
}

// This returns true without asking when there is no document, nothing is tagged, or the export is
// already limited to tagged records. Otherwise only an explicit Yes lets the export go on.
bool CMainWindow::ConfirmUntaggedExport(CExportIndividualsOptions const& options, QString const& strTitle)
{
    if (!m_pGed || !m_pGed->HasTaggedRecords() || options.m_bIncludeTaggedOnly)
        return true;
    return CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, true, this, strTitle,
                                      tr("<p>You have tagged 1 or more records, yet you have not chosen to limit the "
                                         "export to the tagged records only.</p><p>Are you sure you want to proceed "
                                         "anyway?</p>"))
        == QMessageBox::Yes;
}

void CMainWindow::DoExportGEDCOM(QString const& strPath, CExportGEDCOMDialog const& dialog)
{
    // The selection marks the clone, not m_pGed. The unique_ptr frees the clone when the function
    // returns, whether or not the export succeeded.
    std::unique_ptr<CGed> pClone(m_pGed->Clone());
    // Only the GEDCOM selection returns a value that the exporter needs. The CSV and web
    // selections work on the clone alone.
    CGedGEDCOMSelection const selection = GedApplyGEDCOMExportSelection(
        *pClone, dialog.m_IndividualsOptions, dialog.m_GEDCOMFieldsOptions, dialog.m_GEDCOMFormatOptions);
    ShowExportResult(this, GedExportGEDCOM(*pClone, selection, this, strPath, dialog.m_GEDCOMFieldsOptions,
                                           dialog.m_GEDCOMFormatOptions));
}

void CMainWindow::DoExportCSV(QString const& strPath, CExportCSVDialog const& dialog)
{
    std::unique_ptr<CGed> pClone(m_pGed->Clone());
    GedApplyCSVExportSelection(*pClone, dialog.m_IndividualsOptions);
    ShowExportResult(this, GedExportCSV(*pClone, this, strPath, dialog.m_CSVFieldsOptions, dialog.m_CSVFormatOptions));
}

void CMainWindow::DoExportWeb(QString const& strFolder, CExportWebDialog const& dialog, bool fPage)
{
    // A page export starts at the document's current page path, and a site export starts at
    // "index".
    QString const strStart = fPage ? m_pGed->m_strPagePath : QStringLiteral("index");
    std::unique_ptr<CGed> pClone(m_pGed->Clone());
    GedApplyWebExportSelection(*pClone, dialog.m_IndividualsOptions, dialog.m_WebFieldsOptions, dialog.m_WebOptions);
    ShowExportResult(this, GedExportWeb(*pClone, this, strFolder, dialog.m_WebOptions, strStart));
}
