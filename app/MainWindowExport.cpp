#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

void CMainWindow::Action_App_ExportGEDCOM_Triggered() {}
void CMainWindow::Action_App_ExportCSV_Triggered() {}
void CMainWindow::Action_App_ExportWebSite_Triggered() { ExportWeb(false); }
void CMainWindow::ExportWeb(bool) {}
bool CMainWindow::ConfirmUntaggedExport(CExportIndividualsOptions const&, QString const&) { return true; }
