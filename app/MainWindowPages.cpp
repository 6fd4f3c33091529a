#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

bool CMainWindow::DoFileOpen(QString const&, int) { return false; }
bool CMainWindow::IsFileOpen() const { return m_pGed != nullptr; }
void CMainWindow::UpdateActions() { CCmnMainWindowEx::UpdateActions(); }
void CMainWindow::CopySettingsToDocument() {}
void CMainWindow::RefreshPage(bool) {}
void CMainWindow::SetProgress(int nPercent) { m_nLoadProgress = nPercent; }
void CMainWindow::StartLoading() {}
void CMainWindow::FinishLoading(bool) {}
