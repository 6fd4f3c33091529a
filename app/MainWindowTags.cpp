#include "app/MainWindow.h"

// Placeholder bodies until this area is written.

QSettings* CMainWindow::OpenTagsSettings() const { return nullptr; }
void CMainWindow::LoadTags() {}
void CMainWindow::StoreTags() {}
void CMainWindow::TagAncestors(bool) {}
void CMainWindow::TagDescendants(bool) {}
void CMainWindow::ShowRecordsAffectedMessage(int) {}
void CMainWindow::Action_Rec_Tag_Triggered() {}
void CMainWindow::Action_Rec_Untag_Triggered() {}
void CMainWindow::Action_App_UntagAll_Triggered() {}
void CMainWindow::Action_IndiOrFam_TagAncestors_Triggered() {}
void CMainWindow::Action_IndiOrFam_UntagAncestors_Triggered() {}
void CMainWindow::Action_IndiOrFam_TagDescendants_Triggered() {}
void CMainWindow::Action_IndiOrFam_UntagDescendants_Triggered() {}
void CMainWindow::SetTagsFileName(QString const& strFileName) { m_strTagsFileName = strFileName; }
