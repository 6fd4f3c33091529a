#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

void CMainWindow::Action_App_DisplayOptions_Triggered() {}
void CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered() {}
void CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered() {}
void CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered() {}
