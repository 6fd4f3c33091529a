/*
 * Implements the main-window base: the standard file actions and File menu, the save, save-as and
 * close prompts, the window title and the remembered geometry. Document work goes through virtual
 * hooks that the subclass overrides, and the defaults here do nothing or report a fixed result.
 * The Create…Action helpers must run before FileMenu, which builds the menu once from whichever
 * actions exist. UpdateActions then enables those actions from IsFileOpen and the stored
 * extension. Saving goes from the Save or Save As action to DoFileSave, which writes only for the
 * application's save extension and otherwise falls back to the save dialog. closeEvent runs
 * DoSaveModified first and can cancel the close.
 */
#include "cmn/mainwindow/CmnMainWindowEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnFileFilters.h"
#include "cmn/core/CmnFiles.h"
#include "cmn/core/CmnStrings.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/platform/CmnSandbox.h"
#include "cmn/widgets/CmnWaitCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QSettings>
#include <QStatusBar>

namespace {

// RestoreWindowState and closeEvent both use these two keys, so renaming either one loses layouts
// that were saved before.
const QString s_strGeometryKey = QStringLiteral("mainwindow/geometry");
const QString s_strWindowStateKey = QStringLiteral("mainwindow/windowstate");

// An empty extension never matches, even when the configured save extension is also empty. The
// comparison ignores case, so "ABC" matches "abc".
bool HasSaveExtension(QString const& strExtension)
{
    const QString& strSaveExtension = CmnAppInfo()->m_strSaveExtension;
    return !strExtension.isEmpty() && strExtension.compare(strSaveExtension, Qt::CaseInsensitive) == 0;
}

// Keeps a section from starting with a separator when it would be the menu's first entry.
void AddSeparatorUnlessEmpty(QMenu* pMenu)
{
    if (!pMenu->actions().isEmpty())
        pMenu->addSeparator();
}

} // namespace

// Exit is wired to QWidget::close so that quitting passes through closeEvent and its save prompt.
// The help and recent-file actions exist before any menu is built.
CCmnMainWindowEx::CCmnMainWindowEx()
{
    m_pActionExit = new QAction(tr("Exit"), this);
    m_pActionExit->setStatusTip(tr("Exit %1").arg(CmnAppInfo()->m_strApplicationTitle));
    m_pActionExit->setShortcuts(QKeySequence::Quit);
    connect(m_pActionExit, &QAction::triggered, this, &QWidget::close);

    CreateHelpActions();
    CreateRecentFileActions();
    CreateHelpPageActions();
    // The variant types were registered when the application information was installed.
    StartUpdateCheck();
}

// QNetworkReply::abort emits finished, so disconnecting first keeps the finished slot from running
// on a half-destroyed window.
CCmnMainWindowEx::~CCmnMainWindowEx()
{
    // A reply still on its way must not reach a window that is going.
    if (m_pUpdateReply) {
        m_pUpdateReply->disconnect(this);
        m_pUpdateReply->abort();
        delete m_pUpdateReply;
        m_pUpdateReply = nullptr;
    }
}

// Default hooks: File New succeeds, opening fails, and writing reports success without writing
// anything.
void CCmnMainWindowEx::LoadPersistentSettings() {}
void CCmnMainWindowEx::SavePersistentSettings() {}
bool CCmnMainWindowEx::DoFileNewUI() { return true; }
bool CCmnMainWindowEx::DoFileOpen(QString const&, int) { return false; }
void CCmnMainWindowEx::DoFileClose() {}
bool CCmnMainWindowEx::IsFileOpen() const { return false; }
bool CCmnMainWindowEx::DoWriteFile(QString const&) { return true; }
void CCmnMainWindowEx::DoFileSaved(QString const&) {}

// The default answer is "don't save". Returning true lets the caller go on, while false cancels,
// as DoSaveModified shows.
bool CCmnMainWindowEx::DoAskSave(bool* pfSave)
{
    *pfSave = false;
    return true;
}

void CCmnMainWindowEx::DoResetFileModified() {}
QString CCmnMainWindowEx::ExtraAboutHTML() const { return QString(); }
QString CCmnMainWindowEx::ExtraAboutCreditsHTML() const { return QString(); }

// Example with save extension "abc": "x.ABC" is lowered to "abc", written, then marked saved and
// the actions are refreshed. "x.txt" shows the extension message and opens the save-as dialog. A
// path with no extension goes straight to the dialog.
bool CCmnMainWindowEx::DoFileSave(QString const& strPath, int nFlags)
{
    const QString strExtension = CmnFileExtension(strPath).toLower();
    // Only this branch writes; a failed write returns false without offering the dialog.
    if (HasSaveExtension(strExtension)) {
        if (!DoWriteFile(strPath))
            return false;
        DoFileSaved(strPath);
        UpdateActions();
        return true;
    }
    // Bit 1 of nFlags, which DoSaveModified passes, skips the message; an empty extension skips it
    // as well.
    if (!(nFlags & 1) && !strExtension.isEmpty())
        CCmnMessageBoxEx::ShowMessage(
            QMessageBox::Information, this, CmnAppInfo()->m_strApplicationTitle,
            QStringLiteral("<p>You must use the file extension '%1' when saving.</p>").arg(CmnAppInfo()->m_strSaveExtension));
    // The path chosen there comes back into DoFileSave with flags 0.
    return DoFileSaveAsUI();
}

void CCmnMainWindowEx::DoFileOpenUI()
{
    if (m_pActionOpen)
        Action_App_FileOpen_Triggered();
}

// With no document open there is nothing to save, so this reports true and shows no dialog. A
// cancelled dialog, which gives an empty path, or a rejected extension reports false.
bool CCmnMainWindowEx::DoFileSaveAsUI()
{
    if (!IsFileOpen())
        return true;
    const QString strPath = CmnGetSaveFileName(this, m_strSaveDialogTitle, QString(), m_strSaveDialogFilter,
                                               CmnAppInfo()->m_strSaveExtension);
    if (strPath.isEmpty())
        return false;
    if (!CmnValidateFileNameExtension(QFileInfo(strPath).suffix(), m_strSaveDialogFilter, this))
        return false;
    const bool fSaved = DoFileSave(strPath, 0);
    // The sandbox call runs whatever the save result was, once a path has been chosen and
    // accepted.
    if (CmnIsSandboxed())
        CmnSandboxAccessFolder(strPath);
    return fSaved;
}

// Returns false only when DoAskSave cancels or the save path fails or is cancelled; closeEvent
// then keeps the window open. Declining to save still calls DoFileSaved with the current path.
bool CCmnMainWindowEx::DoSaveModified()
{
    if (!IsFileOpen())
        return true;
    bool fSave = false;
    if (!DoAskSave(&fSave))
        return false;
    if (!fSave) {
        DoFileSaved(m_strFilePath);
        return true;
    }
    // Flag 1 means an unsaved name without the save extension goes straight to the dialog, with no
    // extension message.
    return DoFileSave(m_strFilePath, 1);
}

// Save needs both an open document and a current file with the save extension, so an imported file
// can only be saved through Save As. Null entries in the extra lists are skipped.
void CCmnMainWindowEx::UpdateActions()
{
    const bool fOpen = IsFileOpen();
    if (m_pActionClose)
        m_pActionClose->setEnabled(fOpen);
    if (m_pActionSave)
        m_pActionSave->setEnabled(fOpen && HasSaveExtension(m_strFileExtension));
    if (m_pActionSaveAs)
        m_pActionSaveAs->setEnabled(fOpen);
    for (QAction* pAction : qAsConst(m_listFileActions))
        if (pAction)
            pAction->setEnabled(fOpen);
    for (QAction* pAction : qAsConst(m_listMoreFileActions))
        if (pAction)
            pAction->setEnabled(fOpen);
}

// Like the other Create… helpers, this must run before FileMenu builds the menu, or the action
// never appears in it.
void CCmnMainWindowEx::CreateFileNewAction(QString const& strText, QString const& strStatusTip)
{
    m_pActionNew = new QAction(strText, this);
    m_pActionNew->setStatusTip(strStatusTip);
    m_pActionNew->setShortcuts(QKeySequence::New);
    connect(m_pActionNew, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_FileNew_Triggered);
}

void CCmnMainWindowEx::CreateFileOpenAction(QString const& strText, QString const& strStatusTip,
                                            QString const& strDialogTitle, QString const& strFilter)
{
    m_pActionOpen = new QAction(strText, this);
    m_pActionOpen->setStatusTip(strStatusTip);
    m_pActionOpen->setShortcuts(QKeySequence::Open);
    connect(m_pActionOpen, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_FileOpen_Triggered);
    m_strOpenDialogTitle = strDialogTitle;
    // An empty filter falls back to the application's open filters; the save filter at 359 does
    // the same.
    m_strOpenDialogFilter = strFilter.isEmpty() ? CmnAppInfo()->m_strOpenFilters : strFilter;
}

void CCmnMainWindowEx::CreateFileSaveActions(QString const& strSaveText, QString const& strSaveTip,
                                             QString const& strSaveAsText, QString const& strSaveAsTip,
                                             QString const& strDialogTitle, QString const& strFilter)
{
    m_pActionSave = new QAction(strSaveText, this);
    m_pActionSave->setStatusTip(strSaveTip);
    m_pActionSave->setShortcuts(QKeySequence::Save);
    connect(m_pActionSave, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_SaveFile_Triggered);
    m_pActionSaveAs = new QAction(strSaveAsText, this);
    m_pActionSaveAs->setStatusTip(strSaveAsTip);
    m_pActionSaveAs->setShortcuts(QKeySequence::SaveAs);
    connect(m_pActionSaveAs, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_SaveAsFile_Triggered);
    m_strSaveDialogTitle = strDialogTitle;
    m_strSaveDialogFilter = strFilter.isEmpty() ? CmnAppInfo()->m_strSaveFilters : strFilter;
}

void CCmnMainWindowEx::CreateFileCloseAction(QString const& strText, QString const& strStatusTip)
{
    m_pActionClose = new QAction(strText, this);
    m_pActionClose->setStatusTip(strStatusTip);
    m_pActionClose->setShortcuts(QKeySequence::Close);
    connect(m_pActionClose, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_CloseFile_Triggered);
}

void CCmnMainWindowEx::AddFileOpenActionAlternative(QAction* pAction, QString const& strLabel)
{
    m_listOpenAlternatives.append(qMakePair(pAction, strLabel));
}

void CCmnMainWindowEx::SetTitleFilename(QString const& strPath)
{
    SetTitle(strPath, QString());
}

void CCmnMainWindowEx::SetTitleNonFilename(QString const& strText)
{
    SetTitle(QString(), strText);
}

// Every title change also stores the path and its lowered extension, which the Save enabling and
// the Save command test. Example: with text "Report" the title becomes "<app> - Report". With no
// text, an open document with no path and save extension "abc" shows "untitled.abc", and anything
// else falls back to the bare application title.
void CCmnMainWindowEx::SetTitle(QString const& strPath, QString const& strText)
{
    m_strFilePath = strPath;
    m_strFileExtension = CmnFileExtension(strPath).toLower();
    const QString& strAppTitle = CmnAppInfo()->m_strApplicationTitle;
    if (!strText.isEmpty()) {
        setWindowFilePath(QString());
        setWindowTitle(strAppTitle + QStringLiteral(" - ") + strText);
    } else {
        const QString& strSaveExtension = CmnAppInfo()->m_strSaveExtension;
        const QString strName = strPath.isEmpty() && IsFileOpen() && !strSaveExtension.isEmpty()
                                    ? QStringLiteral("untitled.") + strSaveExtension
                                    : strPath;
        if (!strName.isEmpty()) {
            // With no title of its own the toolkit shows the file's name.
            setWindowTitle(QString());
            setWindowFilePath(QString());
            setWindowFilePath(strName);
        } else {
            setWindowFilePath(QString());
            setWindowTitle(strAppTitle);
        }
    }
    // Every title change resets the modified state, so callers set the title only after a load or
    // save has finished.
    DoResetFileModified();
}

void CCmnMainWindowEx::SetSaveAsWarning(QString const& strText, int nMessageID)
{
    m_strSaveAsWarning = strText;
    m_nSaveAsWarningID = nMessageID;
}

// The menu is built once and then reused; actions created afterwards are not added. Sections run
// open, then save plus file actions, then the further file actions, then close, each separated
// only when something precedes it.
QMenu* CCmnMainWindowEx::FileMenu()
{
    if (m_pFileMenu)
        return m_pFileMenu;
    m_pFileMenu = menuBar()->addMenu(tr("&File"));
    if (m_pActionNew)
        m_pFileMenu->addAction(m_pActionNew);
    if (m_pActionOpen)
        m_pFileMenu->addAction(m_pActionOpen);
    for (auto const& alternative : qAsConst(m_listOpenAlternatives))
        if (alternative.first)
            m_pFileMenu->addAction(alternative.first);
    if (m_pActionSave || m_pActionSaveAs || !m_listFileActions.isEmpty()) {
        AddSeparatorUnlessEmpty(m_pFileMenu);
        if (m_pActionSave)
            m_pFileMenu->addAction(m_pActionSave);
        if (m_pActionSaveAs)
            m_pFileMenu->addAction(m_pActionSaveAs);
        for (QAction* pAction : qAsConst(m_listFileActions))
            if (pAction)
                m_pFileMenu->addAction(pAction);
    }
    if (!m_listMoreFileActions.isEmpty()) {
        AddSeparatorUnlessEmpty(m_pFileMenu);
        for (QAction* pAction : qAsConst(m_listMoreFileActions))
            if (pAction)
                m_pFileMenu->addAction(pAction);
    }
    if (m_pActionClose) {
        AddSeparatorUnlessEmpty(m_pFileMenu);
        m_pFileMenu->addAction(m_pActionClose);
    }
    return m_pFileMenu;
}

// Call this after all other File entries are in. Recent files appear only when there is an Open
// action, and Exit always ends the menu.
void CCmnMainWindowEx::FinishFileMenu()
{
    QMenu* pMenu = FileMenu();
    if (m_pActionOpen) {
        if (!pMenu->actions().isEmpty())
            m_pActionRecentFilesSeparator = pMenu->addSeparator();
        for (QAction* pAction : m_apActionRecentFiles)
            pMenu->addAction(pAction);
        UpdateRecentFileActions();
    }
    pMenu->addSeparator();
    pMenu->addAction(m_pActionExit);
}

// Creates the menu on first request and caches it by its exact title, so later calls with the same
// title share one menu.
QMenu* CCmnMainWindowEx::MenuByName(QString const& strTitle)
{
    QMenu* pMenu = m_hashMenusByName.value(strTitle);
    if (!pMenu) {
        pMenu = menuBar()->addMenu(strTitle);
        m_hashMenusByName.insert(strTitle, pMenu);
    }
    return pMenu;
}

// Only stores the item; it appears once RebuildMenus runs.
CCmnMenuItem& CCmnMainWindowEx::AddMenuItem(QString const& strTitle, CCmnMenuItem const& item)
{
    QList<CCmnMenuItem>& list = m_hashMenuItemsByName[strTitle];
    list.append(item);
    return list.last();
}

// Each named menu is cleared and refilled from the items stored under its title. Items stored
// under a title with no menu are never shown.
void CCmnMainWindowEx::RebuildMenus()
{
    for (auto it = m_hashMenusByName.constBegin(); it != m_hashMenusByName.constEnd(); ++it) {
        QMenu* pMenu = it.value();
        if (!pMenu)
            continue;
        pMenu->clear();
        CmnAddMenuItems(pMenu, m_hashMenuItemsByName.value(it.key()), false);
    }
}

// Only the window-state entry decides whether this is a first run, so saved geometry alone does
// not count.
void CCmnMainWindowEx::RestoreWindowState()
{
    QSettings settings;
    const QByteArray baState = settings.value(s_strWindowStateKey).toByteArray();
    if (baState.isEmpty()) {
        // First run: the window comes up maximised when it is shown.
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // Both refuse data they cannot read and leave the window as it is.
    restoreGeometry(settings.value(s_strGeometryKey).toByteArray());
    // Version 0 must match the saveState(0) written in closeEvent.
    restoreState(baState, 0);
}

void CCmnMainWindowEx::ShowBusyStatus(QStatusBar* pBar)
{
    if (!pBar)
        return;
    // Any wait cursor still counted as busy, one or more, turns "Ready" into the busy text.
    pBar->showMessage(s_nWaitCursorBusyCount >= 1 ? tr("Busy... please wait") : tr("Ready"));
}

QString CCmnMainWindowEx::FileSettingsKey(QString const& strPath) const
{
    return CmnIndexedSettingsGroup(QStringLiteral("filesettings"), strPath);
}

void CCmnMainWindowEx::Action_App_FileNew_Triggered()
{
    DoFileNewUI();
}

// An empty path means the dialog was cancelled. The result of DoFileOpen is not checked, and the
// sandbox call still follows.
void CCmnMainWindowEx::Action_App_FileOpen_Triggered()
{
    const QString strPath =
        CCmnModalHooks::Global()->GetOpenFileName(this, m_strOpenDialogTitle, QString(), m_strOpenDialogFilter);
    if (strPath.isEmpty())
        return;
    DoFileOpen(strPath, 0);
    if (CmnIsSandboxed())
        CmnSandboxAccessFolder(strPath);
}

void CCmnMainWindowEx::Action_App_CloseFile_Triggered()
{
    DoFileClose();
}

// This repeats the test that enables the Save action, because a shortcut can fire while the state
// has changed.
void CCmnMainWindowEx::Action_App_SaveFile_Triggered()
{
    if (IsFileOpen() && HasSaveExtension(m_strFileExtension))
        DoFileSave(m_strFilePath, 0);
}

// The warning appears only when Save is currently available and a warning text has been set; any
// answer other than OK abandons Save As. The message ID goes into the box options.
void CCmnMainWindowEx::Action_App_SaveAsFile_Triggered()
{
    if (m_pActionSave && m_pActionSave->isEnabled() && !m_strSaveAsWarning.isEmpty()) {
        CCmnMessageBoxExOptions options;
        options.m_nMessageId = m_nSaveAsWarningID;
        const QString strText =
            m_strSaveAsWarning
            + QStringLiteral("<p>Only click OK if you are sure you wish to proceed with 'Save As'.</p>");
        if (CCmnMessageBoxEx::AskOkCancel(QMessageBox::Question, true, this, CmnAppInfo()->m_strApplicationTitle,
                                          strText, &options)
            != QMessageBox::Ok)
            return;
    }
    DoFileSaveAsUI();
}

// Geometry and state are written only when the close goes ahead, so a cancelled close leaves the
// stored layout as it was.
void CCmnMainWindowEx::closeEvent(QCloseEvent* pEvent)
{
    if (!DoSaveModified()) {
        pEvent->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(s_strGeometryKey, saveGeometry());
    settings.setValue(s_strWindowStateKey, saveState(0));
    CCmnMainWindow::closeEvent(pEvent);
}
