#include "cmn/mainwindow/CmnMainWindowEx.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

// Placeholder bodies: the window base is being written.

CCmnMainWindowEx::CCmnMainWindowEx() {}
CCmnMainWindowEx::~CCmnMainWindowEx() {}

void CCmnMainWindowEx::LoadPersistentSettings() {}
void CCmnMainWindowEx::SavePersistentSettings() {}
bool CCmnMainWindowEx::DoFileNewUI() { return true; }
bool CCmnMainWindowEx::DoFileOpen(QString const&, int) { return false; }
void CCmnMainWindowEx::DoFileClose() {}
bool CCmnMainWindowEx::IsFileOpen() const { return false; }
bool CCmnMainWindowEx::DoFileSave(QString const&, int) { return false; }
bool CCmnMainWindowEx::DoWriteFile(QString const&) { return true; }
void CCmnMainWindowEx::DoFileSaved(QString const&) {}
bool CCmnMainWindowEx::DoAskSave(bool* pfSave)
{
    *pfSave = false;
    return true;
}
void CCmnMainWindowEx::DoResetFileModified() {}
void CCmnMainWindowEx::DoFileOpenUI() {}
bool CCmnMainWindowEx::DoFileSaveAsUI() { return false; }
bool CCmnMainWindowEx::DoSaveModified() { return true; }
QString CCmnMainWindowEx::ExtraAboutHTML() const { return QString(); }
void CCmnMainWindowEx::UpdateActions() {}
QString CCmnMainWindowEx::ExtraAboutCreditsHTML() const { return QString(); }

void CCmnMainWindowEx::CreateFileNewAction(QString const&, QString const&) {}
void CCmnMainWindowEx::CreateFileOpenAction(QString const& strText, QString const& strStatusTip,
                                            QString const& strDialogTitle, QString const& strFilter)
{
    m_pActionOpen = new QAction(strText, this);
    m_pActionOpen->setStatusTip(strStatusTip);
    m_strOpenDialogTitle = strDialogTitle;
    m_strOpenDialogFilter = strFilter;
}
void CCmnMainWindowEx::CreateFileSaveActions(QString const&, QString const&, QString const&, QString const&,
                                             QString const&, QString const&)
{
}
void CCmnMainWindowEx::CreateFileCloseAction(QString const&, QString const&) {}
void CCmnMainWindowEx::AddFileOpenActionAlternative(QAction* pAction, QString const& strLabel)
{
    m_listOpenAlternatives.append(qMakePair(pAction, strLabel));
}
void CCmnMainWindowEx::SetTitleFilename(QString const& strPath) { m_strFilePath = strPath; }
void CCmnMainWindowEx::SetTitleNonFilename(QString const&) { m_strFilePath.clear(); }
void CCmnMainWindowEx::SetSaveAsWarning(QString const& strText, int nMessageID)
{
    m_strSaveAsWarning = strText;
    m_nSaveAsWarningID = nMessageID;
}
QMenu* CCmnMainWindowEx::FileMenu()
{
    if (!m_pFileMenu)
        m_pFileMenu = menuBar()->addMenu(tr("&File"));
    return m_pFileMenu;
}
void CCmnMainWindowEx::FinishFileMenu() {}
QMenu* CCmnMainWindowEx::MenuByName(QString const& strTitle)
{
    QMenu*& pMenu = m_hashMenusByName[strTitle];
    if (!pMenu)
        pMenu = menuBar()->addMenu(strTitle);
    return pMenu;
}
CCmnMenuItem& CCmnMainWindowEx::AddMenuItem(QString const& strTitle, CCmnMenuItem const& item)
{
    QList<CCmnMenuItem>& list = m_hashMenuItemsByName[strTitle];
    list.append(item);
    return list.last();
}
void CCmnMainWindowEx::RebuildMenus() {}
QMenu* CCmnMainWindowEx::HelpMenu()
{
    if (!m_pHelpMenu)
        m_pHelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    return m_pHelpMenu;
}
void CCmnMainWindowEx::BuildHelpMenu() {}
void CCmnMainWindowEx::RestoreWindowState() {}
void CCmnMainWindowEx::ShowBusyStatus(QStatusBar*) {}
QString CCmnMainWindowEx::FileSettingsKey(QString const& strPath) const
{
    return CmnIndexedSettingsGroup(QStringLiteral("filesettings"), strPath);
}
void CCmnMainWindowEx::AddToRecentFiles(QString const&) {}
void CCmnMainWindowEx::UpdateRecentFileActions() {}
QString CCmnMainWindowEx::MostRecentFile() { return QString(); }
void CCmnMainWindowEx::CreateMessagesDock() {}
void CCmnMainWindowEx::ClearMessages() {}
void CCmnMainWindowEx::AddMessages(QStringList const&, bool) {}
void CCmnMainWindowEx::AddMessage(QString const&, bool) {}
QString CCmnMainWindowEx::UpdateMessageHTML() const { return QString(); }

void CCmnMainWindowEx::Action_App_FileNew_Triggered() {}
void CCmnMainWindowEx::Slot_FileName_Dropped(QString const& strPath)
{
    if (!strPath.isEmpty())
        DoFileOpen(strPath, 0);
}
void CCmnMainWindowEx::Action_App_FileOpen_Triggered() {}
void CCmnMainWindowEx::Action_App_CloseFile_Triggered() {}
void CCmnMainWindowEx::Action_App_SaveFile_Triggered() {}
void CCmnMainWindowEx::Action_App_SaveAsFile_Triggered() {}
void CCmnMainWindowEx::Action_OpenMRU() {}
void CCmnMainWindowEx::Action_App_About_Triggered() {}
void CCmnMainWindowEx::Action_App_HelpIndex_Triggered() {}
void CCmnMainWindowEx::Action_App_HelpFAQ_Triggered() {}
void CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered() {}
void CCmnMainWindowEx::Action_App_HelpSupport_Triggered() {}
void CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered() {}
void CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered() {}
void CCmnMainWindowEx::Action_CopyMessages_Triggered() {}
void CCmnMainWindowEx::Action_SaveMessages_Triggered() {}
void CCmnMainWindowEx::Slot_DownloadUpdateInfoFile_httpFinished() {}

void CCmnMainWindowEx::closeEvent(QCloseEvent* pEvent) { pEvent->accept(); }
