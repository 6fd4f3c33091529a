#pragma once

#include "cmn/core/CmnFiles.h"
#include "cmn/mainwindow/CmnMainWindow.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>

class CCmnDockWidget;
class CCmnListWidget;
class QAction;
class QCloseEvent;
class QMenu;
class QNetworkReply;
class QStatusBar;
class QUrl;

// Base of a document application's main window: the file, recent-file, help
// and About commands, the File and Help menus, the window title, remembered
// geometry and the update check. The subclass does the document work through
// the virtual operations.
class CCmnMainWindowEx : public CCmnMainWindow
{
    Q_OBJECT

public:
    CCmnMainWindowEx();
    ~CCmnMainWindowEx() override;

    virtual void LoadPersistentSettings();
    virtual void SavePersistentSettings();
    virtual bool DoFileNewUI();
    virtual bool DoFileOpen(QString const& strPath, int nFlags);
    virtual void DoFileClose();
    virtual bool IsFileOpen() const;
    virtual bool DoFileSave(QString const& strPath, int nFlags);
    virtual bool DoWriteFile(QString const& strPath);
    virtual void DoFileSaved(QString const& strPath);
    virtual bool DoAskSave(bool* pfSave);
    virtual void DoResetFileModified();
    virtual void DoFileOpenUI();
    virtual bool DoFileSaveAsUI();
    virtual bool DoSaveModified();
    virtual QString ExtraAboutHTML() const;
    virtual void UpdateActions();
    virtual QString ExtraAboutCreditsHTML() const;

    void CreateFileNewAction(QString const& strText, QString const& strStatusTip);
    void CreateFileOpenAction(QString const& strText, QString const& strStatusTip, QString const& strDialogTitle,
                              QString const& strFilter);
    void CreateFileSaveActions(QString const& strSaveText, QString const& strSaveTip, QString const& strSaveAsText,
                               QString const& strSaveAsTip, QString const& strDialogTitle,
                               QString const& strFilter);
    void CreateFileCloseAction(QString const& strText, QString const& strStatusTip);
    void AddFileOpenActionAlternative(QAction* pAction, QString const& strLabel);
    QList<QPair<QAction*, QString> > const& FileOpenActionAlternatives() const { return m_listOpenAlternatives; }
    QAction* FileNewAction() const { return m_pActionNew; }
    QAction* FileOpenAction() const { return m_pActionOpen; }

    void SetTitleFilename(QString const& strPath);
    void SetTitleNonFilename(QString const& strText);
    void SetSaveAsWarning(QString const& strText, int nMessageID);
    QString FilePath() const { return m_strFilePath; }

    QMenu* FileMenu();
    void FinishFileMenu();
    QMenu* MenuByName(QString const& strTitle);
    CCmnMenuItem& AddMenuItem(QString const& strTitle, CCmnMenuItem const& item);
    void RebuildMenus();
    QMenu* HelpMenu();
    void BuildHelpMenu();

    void RestoreWindowState();
    static void ShowBusyStatus(QStatusBar* pBar);
    QString FileSettingsKey(QString const& strPath) const;

    // Recent files, kept under "mainwindow/mru".
    void AddToRecentFiles(QString const& strPath);
    void UpdateRecentFileActions();
    static QString MostRecentFile();

    // The messages dock, which this application never creates.
    void CreateMessagesDock();
    void ClearMessages();
    void AddMessages(QStringList const& listLines, bool fShow);
    void AddMessage(QString const& strLine, bool fShow);

    // The announcement of a newer version read from the update information
    // received while the event loop ran; empty when there is nothing to say.
    // Every text taken from the file is shown escaped.
    QString UpdateMessageHTML() const;

    // The update check fetches its file over https from the site held in the
    // hidden preference "updatesite" (the maker's site by default) and never
    // from another host; the hidden preference "checkforupdates" set to false
    // turns it off.
    static QString DefaultUpdateSite();
    // The address of the update-information file on the configured site;
    // empty when the site is not one the check may use.
    static QUrl UpdateInfoFileUrl();

    // What the tests of the update check change, for every window made later.
    struct SUpdateCheckTestOverrides
    {
        bool fAllowLoopbackHttp = false; // the site may be plain http on the loopback address
        int nTimeLimitMs = 0;            // 0: the normal limit
        QDate dateToday;                 // null: the current date
    };
    static void SetUpdateCheckTestOverrides(SUpdateCheckTestOverrides const& overrides);

public slots:
    void Action_App_FileNew_Triggered();
    void Slot_FileName_Dropped(QString const& strPath);
    void Action_App_FileOpen_Triggered();
    void Action_App_CloseFile_Triggered();
    void Action_App_SaveFile_Triggered();
    void Action_App_SaveAsFile_Triggered();
    void Action_OpenMRU();
    void Action_App_About_Triggered();
    void Action_App_HelpIndex_Triggered();
    void Action_App_HelpFAQ_Triggered();
    void Action_App_HelpUserGuidePDF_Triggered();
    void Action_App_HelpSupport_Triggered();
    void Action_App_HelpReleaseNotes_Triggered();
    void Action_App_HelpRevisionHistory_Triggered();
    void Action_CopyMessages_Triggered();
    void Action_SaveMessages_Triggered();
    void Slot_DownloadUpdateInfoFile_httpFinished();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void SetTitle(QString const& strPath, QString const& strText);
    void CreateHelpActions();
    void CreateHelpPageActions();
    void CreateRecentFileActions();
    void StartUpdateCheck();
    QString AboutHTML() const;

protected:
    QMenu* m_pFileMenu = nullptr;
    QHash<QString, QMenu*> m_hashMenusByName;
    QHash<QString, QList<CCmnMenuItem> > m_hashMenuItemsByName;
    QMenu* m_pHelpMenu = nullptr;
    QAction* m_pActionNew = nullptr;
    QAction* m_pActionOpen = nullptr;
    QList<QPair<QAction*, QString> > m_listOpenAlternatives;
    QAction* m_pActionClose = nullptr;
    QAction* m_pActionSave = nullptr;
    QAction* m_pActionSaveAs = nullptr;
    // Commands that need an open document, after Save As and in a section of
    // their own; the subclass fills them.
    QList<QAction*> m_listFileActions;
    QList<QAction*> m_listMoreFileActions;
    QAction* m_pActionExit = nullptr;
    QAction* m_pActionAbout = nullptr;
    QAction* m_pActionHelpIndex = nullptr;
    QAction* m_pActionHelpSupport = nullptr;
    QAction* m_pActionHelpFAQ = nullptr;
    QAction* m_pActionHelpUserGuidePDF = nullptr;
    QAction* m_apActionRecentFiles[5] = {};
    QAction* m_pActionHelpRevisionHistory = nullptr;
    QAction* m_pActionHelpReleaseNotes = nullptr;
    QAction* m_pActionRecentFilesSeparator = nullptr;
    QString m_strOpenDialogTitle;
    QString m_strOpenDialogFilter;
    QString m_strSaveDialogTitle;
    QString m_strSaveDialogFilter;
    QString m_strFilePath;
    QString m_strFileExtension;
    CCmnDockWidget* m_pMessagesDock = nullptr;
    CCmnListWidget* m_pMessagesList = nullptr;
    QAction* m_pActionCopyMessages = nullptr;
    QAction* m_pActionSaveMessages = nullptr;
    QNetworkAccessManager m_networkAccessManager;
    QNetworkReply* m_pUpdateReply = nullptr;
    QString m_strUpdateInfo;
    QString m_strSaveAsWarning;
    int m_nSaveAsWarningID = 0;
};
