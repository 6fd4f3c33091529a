#pragma once

#include "cmn/mainwindow/CmnMainWindowEx.h"

#include <QSet>
#include <QStringList>

class QMenu;

// The program-wide state of the dialog tests, with the update check turned
// off so that no window made by a test reaches the network.
void SetUpMainWindowTest();

// Stands in for the application's window: opening succeeds unless the path
// is listed as failing, and every call of the document operations is recorded.
class CTestMainWindow : public CCmnMainWindowEx
{
public:
    bool DoFileOpen(QString const& strPath, int nFlags) override;
    bool IsFileOpen() const override { return m_fOpen; }
    bool DoAskSave(bool* pfSave) override;
    bool DoWriteFile(QString const& strPath) override;
    void DoFileSaved(QString const& strPath) override;
    void DoResetFileModified() override { ++m_nResets; }
    QString ExtraAboutHTML() const override { return m_strExtraAbout; }
    QString ExtraAboutCreditsHTML() const override { return m_strExtraCredits; }

    enum EAskSave { Cancel, DontSave, Save };

    QStringList m_listOpened;   // "path|flags" of every DoFileOpen
    QSet<QString> m_setFailing; // paths that fail to open
    bool m_fOpen = false;
    EAskSave m_eAskSave = DontSave;
    bool m_fWriteSucceeds = true;
    QStringList m_listWritten;
    QStringList m_listSaved;
    int m_nResets = 0;
    QString m_strExtraAbout;
    QString m_strExtraCredits;

    using CCmnMainWindowEx::m_apActionRecentFiles;
    using CCmnMainWindowEx::m_listFileActions;
    using CCmnMainWindowEx::m_listMoreFileActions;
    using CCmnMainWindowEx::m_pActionAbout;
    using CCmnMainWindowEx::m_pActionClose;
    using CCmnMainWindowEx::m_pActionCopyMessages;
    using CCmnMainWindowEx::m_pActionExit;
    using CCmnMainWindowEx::m_pActionHelpFAQ;
    using CCmnMainWindowEx::m_pActionHelpIndex;
    using CCmnMainWindowEx::m_pActionHelpReleaseNotes;
    using CCmnMainWindowEx::m_pActionHelpRevisionHistory;
    using CCmnMainWindowEx::m_pActionHelpSupport;
    using CCmnMainWindowEx::m_pActionHelpUserGuidePDF;
    using CCmnMainWindowEx::m_pActionRecentFilesSeparator;
    using CCmnMainWindowEx::m_pActionSave;
    using CCmnMainWindowEx::m_pActionSaveAs;
    using CCmnMainWindowEx::m_pActionSaveMessages;
    using CCmnMainWindowEx::m_pMessagesDock;
    using CCmnMainWindowEx::m_pMessagesList;
    using CCmnMainWindowEx::m_pUpdateReply;
    using CCmnMainWindowEx::m_strUpdateInfo;
};

// The entries of a menu as the user sees them: visible actions by text, "-"
// for a separator. With fCollapse, separators at either end and next to
// another separator are left out, as the toolkit draws them.
QStringList MenuEntries(QMenu const* pMenu, bool fCollapse);
