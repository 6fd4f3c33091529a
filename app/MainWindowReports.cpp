#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

void CMainWindow::CreateSampleReports() {}
void CMainWindow::Action_App_CreateReport_Triggered() {}
void CMainWindow::Action_App_OrganizeReports_Triggered() {}
void CMainWindow::Action_App_DeleteReport_Triggered() {}
void CMainWindow::Action_App_ReportProperties_Triggered() {}
void CMainWindow::DisplayReport() {}
void CMainWindow::UpdateReportActions() {}
void CMainWindow::SetReportsFileName(QString const& strFileName) { m_strReportsFileName = strFileName; }
void CMainWindow::LoadReports() {}
void CMainWindow::StoreReports() {}
void CMainWindow::Action_App_ExportReportAsWebPage_Triggered() { ExportWeb(true); }
