// The Report menu: creating, organizing, deleting, editing and showing the
// reports of the open file, and keeping them in the file's settings group.

#include "app/MainWindow.h"

#include "app/reports/MainMenuItemPanel.h"
#include "app/reports/ReportDialog.h"
#include "app/reports/ReportPanel.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/dialogs/CmnStackDialog.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/ReportStackElt.h"
#include "ged/settings/SampleReports.h"
#include "ged/structs/GedPersonalNameStructure.h"

#include <QAction>
#include <QUrl>

namespace {

// Wherever a window exists, the report and main-menu item stacks edit their
// elements with these panels.
[[maybe_unused]] const bool s_fStackPanelsInstalled =
    (CReportPanel::InstallForStackElements(), CMainMenuItemPanel::InstallForStackElements(), true);

// Every element is cast to CReportStackElt, and a reference to its settings is returned, so
// writing through the result changes the stack's element.
CReport& ReportAt(CCmnStack const& reports, int i)
{
    return static_cast<CReportStackElt*>(reports.At(i))->m_settings;
}

CGedIndiRec const* FindIndi(CGed const& ged, QString const& strID)
{
    // An empty ID returns null without a lookup.
    return strID.isEmpty() ? nullptr : static_cast<CGedIndiRec const*>(ged.FindRec(strID, GEDREC_INDI));
}

// The subject's name as the pages write it; empty when the subject is gone.
QString SubjectName(CGed const& ged, QString const& strID)
{
    CGedIndiRec const* pIndi = FindIndi(ged, strID);
    return pIndi ? pIndi->Fullname(ged.m_miscStyles.m_nForenameCaseConversion,
                                   ged.m_miscStyles.m_nSurnameCaseConversion)
                 : QString();
}

FnGedSubjectExists SubjectExists(CGed const& ged)
{
    // The function captures ged by reference, so it must not outlive the document. Here it is used
    // only within the load and store calls.
    return [&ged](QString const& strID) { return FindIndi(ged, strID) != nullptr; };
}

// The reports of a file live under its own settings group.
CCmnPersistExchange ReportsExchange(CMainWindow const& window, bool fStore)
{
    // The group is FileSettingsKey of the reports file name followed by "/reports".
    return CCmnPersistExchange(fStore, window.FileSettingsKey(window.m_strReportsFileName)
                                           + QStringLiteral("/reports"));
}

// Every command that changes the list replaces it whole, numbered anew.
void ReplaceReports(CGed& ged, CCmnStack& stackNew)
{
    // Numbers are reassigned before the copy. The old list is emptied and then filled from
    // stackNew.
    GedRenumberReports(stackNew);
    ged.m_reports.Clear();
    ged.m_reports.CopyFrom(stackNew);
}

// The report on display, or -1. A report page without a readable number
// shows the first report.
int DisplayedReport(CMainWindow const& window)
{
    CGed const* pGed = window.m_pGed;
    if (!pGed || pGed->m_strPageKey != QLatin1String("REPORT"))
        return -1;
    // toInt gives 0 for a missing or non-numeric value. Out-of-range numbers, such as report 7
    // when there are 3 reports, give -1.
    int const nReport = CClassicWebPageQueryArgs(pGed->m_listPageArgs).Value(QStringLiteral("report")).toInt();
    return nReport >= 0 && nReport < pGed->m_reports.Count() ? nReport : -1;
}

void ShowReport(CMainWindow& window, int nReport)
{
    CClassicWebPageQueryArgs const args(QStringLiteral("report"), QString::number(nReport));
    // The page target is "REPORT" followed by the encoded report argument, with a zero-based
    // number.
    window.m_pWebView->load(QUrl(CGed::H_InternalTarget(QStringLiteral("REPORT") + args.Encode())));
}

} // namespace

void CMainWindow::UpdateReportActions()
{
    int const nReports = m_pGed ? m_pGed->m_reports.Count() : 0;
    // At most s_nMaxReports slots exist. Slots past the report count are hidden, and null slots
    // are skipped.
    int const nShown = qMin(nReports, int(CReportStackElt::s_nMaxReports));
    int const nDisplayed = DisplayedReport(*this);
    for (int i = 0; i < CReportStackElt::s_nMaxReports; ++i)
    {
        QAction* pAction = m_apActionReports[i];
        if (!pAction)
            continue;
        if (i >= nShown)
        {
            pAction->setVisible(false);
            continue;
        }
        // An "&" of the title is shown as written, not taken for a mnemonic.
        QString strTitle = ReportAt(m_pGed->m_reports, i).m_strTitle;
        strTitle.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Labels are numbered from 1 (the first is "&1 " and the title), while the action's data
        // holds the zero-based index that DisplayReport reads.
        pAction->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), strTitle));
        pAction->setData(i);
        pAction->setVisible(true);
        pAction->setChecked(i == nDisplayed);
    }
    if (m_pActionReportListSeparator)
        m_pActionReportListSeparator->setVisible(nShown > 0);
    for (QAction* pAction : {m_pActionDeleteReport, m_pActionReportProperties, m_pActionExportReportAsWebPage})
    {
        if (pAction)
            pAction->setEnabled(nDisplayed >= 0);
    }
    if (m_pActionCreateReport)
        m_pActionCreateReport->setEnabled(m_pGed != nullptr);
    if (m_pActionOrganizeReports)
        m_pActionOrganizeReports->setEnabled(nReports > 0);
}

void CMainWindow::SetReportsFileName(QString const& strFileName)
{
    m_strReportsFileName = strFileName;
    LoadReports();
    // Sample reports are created only for a document without a file name that loaded no reports.
    if (strFileName.isEmpty() && m_pGed && m_pGed->m_reports.Count() == 0)
        CreateSampleReports();
    UpdateReportActions();
}

void CMainWindow::LoadReports()
{
    if (m_pGed)
        GedLoadReports(ReportsExchange(*this, false), m_pGed->m_reports, SubjectExists(*m_pGed));
}

void CMainWindow::StoreReports()
{
    if (m_pGed)
        GedStoreReports(ReportsExchange(*this, true), m_pGed->m_reports, SubjectExists(*m_pGed));
}

void CMainWindow::CreateSampleReports()
{
    if (!m_pGed)
        return;
    // The titles name the sample's people plainly, as their first NAME line
    // writes them, whatever case, prefixes and nicknames the pages show.
    auto NameOf = [this](QString const& strID) {
        CGedIndiRec const* pIndi = FindIndi(*m_pGed, strID);
        if (!pIndi || pIndi->m_aNames.isEmpty())
            return strID;
        return QString(pIndi->m_aNames.first().m_value->m_strValue).remove(QLatin1Char('/')).simplified();
    };
    GedSetSampleReports(m_pGed->m_reports, NameOf(QStringLiteral("I1")), NameOf(QStringLiteral("I14")));
}

void CMainWindow::Action_App_CreateReport_Triggered()
{
    if (!m_pGed)
        return;
    // The limit is checked before the dialog, so a full list never opens it.
    if (m_pGed->m_reports.Count() >= CReportStackElt::s_nMaxReports)
    {
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, this, CmnAppInfo()->m_strApplicationTitle,
                                      tr("The maximum number of reports has been reached. To create a new report "
                                         "please make space by deleting an existing report first."));
        return;
    }
    CReportDialog dialog(this);
    CReport& report = dialog.m_report;
    // The subject is the current individual; otherwise the subject of the displayed report;
    // otherwise none.
    if (m_pGed->m_pCurrentIndi)
        report.m_strID = m_pGed->m_pCurrentIndi->Xref();
    else if (int const nDisplayed = DisplayedReport(*this); nDisplayed >= 0)
        report.m_strID = ReportAt(m_pGed->m_reports, nDisplayed).m_strID;
    report.m_strSubjectName = SubjectName(*m_pGed, report.m_strID);
    if (dialog.DoModal() != QDialog::Accepted)
        return;

    // The new report is appended to a copy of the list and then shown as the last report.
    CCmnStack stackNew;
    stackNew.CopyFrom(m_pGed->m_reports);
    stackNew.Add(new CReportStackElt(QString(), dialog.m_report));
    ReplaceReports(*m_pGed, stackNew);
    ShowReport(*this, m_pGed->m_reports.Count() - 1);
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::Action_App_OrganizeReports_Triggered()
{
    if (!m_pGed || m_pGed->m_reports.Count() == 0)
        return;
    CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
    dialog.m_stack.CopyFrom(m_pGed->m_reports);
    // The dialog edits a copy that is renumbered and given current subject names. The document's
    // list is changed only on accept.
    GedRenumberReports(dialog.m_stack);
    for (int i = 0; i < dialog.m_stack.Count(); ++i)
    {
        CReport& report = ReportAt(dialog.m_stack, i);
        report.m_strSubjectName = SubjectName(*m_pGed, report.m_strID);
    }
    dialog.m_stack.m_bReorderable = true;
    if (dialog.DoModal() != QDialog::Accepted)
        return;

    CCmnStack stackNew;
    stackNew.CopyFrom(dialog.m_stack);
    ReplaceReports(*m_pGed, stackNew);
    // The dialog's current index is shown only when it is valid. Otherwise the page is left as it
    // is.
    int const nCurrent = dialog.m_stack.m_nCurrentIndex;
    if (nCurrent >= 0 && nCurrent < m_pGed->m_reports.Count())
        ShowReport(*this, nCurrent);
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::Action_App_DeleteReport_Triggered()
{
    int const nDisplayed = DisplayedReport(*this);
    if (nDisplayed < 0)
        return;
    CCmnStack stackNew;
    // Every report except the displayed one is cloned into the new list. The view then goes to the
    // index, because the report's page no longer exists.
    for (int i = 0; i < m_pGed->m_reports.Count(); ++i)
    {
        if (i != nDisplayed)
            stackNew.Add(m_pGed->m_reports.At(i)->Clone());
    }
    ReplaceReports(*m_pGed, stackNew);
    RefreshPage(true);
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::Action_App_ReportProperties_Triggered()
{
    int const nDisplayed = DisplayedReport(*this);
    if (nDisplayed < 0)
        return;
    CReportDialog dialog(this);
    dialog.m_report = ReportAt(m_pGed->m_reports, nDisplayed);
    dialog.m_report.m_strSubjectName = SubjectName(*m_pGed, dialog.m_report.m_strID);
    if (dialog.DoModal() != QDialog::Accepted)
        return;

    CCmnStack stackNew;
    stackNew.CopyFrom(m_pGed->m_reports);
    // The edited settings replace the element in the copy through the reference. The page is then
    // reloaded with the same report number.
    ReportAt(stackNew, nDisplayed) = dialog.m_report;
    ReplaceReports(*m_pGed, stackNew);
    m_pWebView->reload();
    StoreReports();
    UpdateReportActions();
}

void CMainWindow::DisplayReport()
{
    // The index comes from the data that UpdateReportActions put on the action. It is checked
    // again against the current count.
    auto const* pAction = qobject_cast<QAction const*>(sender());
    if (!pAction || !m_pGed)
        return;
    bool fNumber = false;
    int const nReport = pAction->data().toInt(&fNumber);
    if (fNumber && nReport >= 0 && nReport < m_pGed->m_reports.Count())
        ShowReport(*this, nReport);
}

void CMainWindow::Action_App_ExportReportAsWebPage_Triggered()
{
    ExportWeb(true);
}
