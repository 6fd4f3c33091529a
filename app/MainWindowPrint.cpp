#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

void CMainWindow::PrintRequested(QWebFrame*) {}
void CMainWindow::Action_App_Print_Triggered() {}
void CMainWindow::Action_App_PrintPreview_Triggered() {}
void CMainWindow::Action_App_OpenInternalGEDCOM_Triggered() {}
