#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

CMainWindow::CMainWindow() {}
CMainWindow::~CMainWindow() {}
void CMainWindow::LoadPersistentSettings() {}
void CMainWindow::SavePersistentSettings() {}
void CMainWindow::PersistAllSettings(bool) {}
void CMainWindow::SetDefaultMainMenuItems() {}
void CMainWindow::ResetMainMenuItemsToDefaults() {}
QString CMainWindow::ExtraAboutCreditsHTML() const { return QString(); }
bool CMainWindow::IsInbuiltSampleOpen() const { return false; }
