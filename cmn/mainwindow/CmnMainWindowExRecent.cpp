// Recent files, dropped files and the messages dock of the main-window base.

#include "cmn/mainwindow/CmnMainWindowEx.h"

#include "cmn/dialogs/CmnMessagesDialog.h"
#include "cmn/platform/CmnSandbox.h"
#include "cmn/widgets/CmnDockWidget.h"
#include "cmn/widgets/CmnListWidget.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>

namespace {

// Settings key under which the recent-file paths are stored as one string list, newest first.
const QString s_strRecentFilesKey = QStringLiteral("mainwindow/mru");
// The cap applies both to the stored list and to the menu slots; UpdateRecentFileActions indexes
// m_apActionRecentFiles from 0 up to this count, so that array must hold at least this many
// actions.
const int s_nMaxRecentFiles = 5;

// Nothing is cached: each call reads QSettings again, so callers always see the list as it was
// last stored.
QStringList RecentFiles()
{
    return QSettings().value(s_strRecentFilesKey).toStringList();
}

} // namespace

// Each slot gets a hidden action owned by the window, and every action goes to the same slot. This
// must run before UpdateRecentFileActions, which dereferences every slot.
void CCmnMainWindowEx::CreateRecentFileActions()
{
    for (QAction*& pAction : m_apActionRecentFiles) {
        pAction = new QAction(this);
        pAction->setVisible(false);
        connect(pAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_OpenMRU);
    }
}

// Duplicates are removed by exact string match before the path goes to the front. For example,
// [a,b,c,d,e] plus c gives [c,a,b,d,e], while [a,b,c,d,e] plus f gives [f,a,b,c,d] after the
// oldest entry is trimmed.
void CCmnMainWindowEx::AddToRecentFiles(QString const& strPath)
{
    QStringList listFiles = RecentFiles();
    listFiles.removeAll(strPath);
    listFiles.prepend(strPath);
    while (listFiles.size() > s_nMaxRecentFiles)
        listFiles.removeLast();
    QSettings().setValue(s_strRecentFilesKey, listFiles);
    // The menu is rebuilt right away, so it always matches what was just stored.
    UpdateRecentFileActions();
}

// The first nShown slots show stored paths and the rest are hidden. Each action's data keeps the
// full path that Action_OpenMRU opens, while its text shows only the file name.
void CCmnMainWindowEx::UpdateRecentFileActions()
{
    const QStringList listFiles = RecentFiles();
    const int nShown = qMin(listFiles.size(), s_nMaxRecentFiles);
    for (int i = 0; i < s_nMaxRecentFiles; ++i) {
        QAction* pAction = m_apActionRecentFiles[i];
        if (i < nShown) {
            // Index 1 with path dir/report.txt gives the text "&2 report.txt", where &2 makes 2
            // the mnemonic key.
            pAction->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(listFiles.at(i)).fileName()));
            pAction->setData(listFiles.at(i));
            pAction->setVisible(true);
        } else {
            pAction->setVisible(false);
        }
    }
    // The separator is optional and is shown only while at least one recent file is listed.
    if (m_pActionRecentFilesSeparator)
        m_pActionRecentFilesSeparator->setVisible(nShown >= 1);
}

// An empty string means there are no recent files.
QString CCmnMainWindowEx::MostRecentFile()
{
    const QStringList listFiles = RecentFiles();
    return listFiles.isEmpty() ? QString() : listFiles.first();
}

void CCmnMainWindowEx::Action_OpenMRU()
{
    // sender() is the recent-file action that fired. If the slot is called directly, the cast
    // gives null and nothing opens.
    auto* pAction = qobject_cast<QAction*>(sender());
    if (pAction)
        DoFileOpen(pAction->data().toString(), 0);
}

void CCmnMainWindowEx::Slot_FileName_Dropped(QString const& strPath)
{
    // An empty drop is ignored. Otherwise the file opens first, and in a sandbox access to the
    // dropped path is requested afterwards.
    if (strPath.isEmpty())
        return;
    DoFileOpen(strPath, 0);
    if (CmnIsSandboxed())
        CmnSandboxAccessFolder(strPath);
}

void CCmnMainWindowEx::CreateMessagesDock()
{
    // The dock and its actions are created only once, so later calls do nothing.
    if (m_pMessagesDock)
        return;
    m_pMessagesDock = new CCmnDockWidget(QStringLiteral("Messages"), this);
    // restoreDockWidget finds the saved placement by this object name. The name must therefore be
    // set before the restore; if the restore fails, the dock goes to the bottom area.
    m_pMessagesDock->setObjectName(QStringLiteral("dw-messages"));
    m_pMessagesDock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_pMessagesList = new CCmnListWidget(m_pMessagesDock);
    m_pMessagesDock->setWidget(m_pMessagesList);
    if (!restoreDockWidget(m_pMessagesDock))
        addDockWidget(Qt::BottomDockWidgetArea, m_pMessagesDock);
    // The dock starts hidden even when its placement was restored, and AddMessages shows it on
    // demand.
    m_pMessagesDock->hide();

    m_pActionCopyMessages = new QAction(QStringLiteral("Copy Messages"), this);
    m_pActionCopyMessages->setStatusTip(QStringLiteral("Copies the text in the messages panel to the clipboard"));
    connect(m_pActionCopyMessages, &QAction::triggered, this, &CCmnMainWindowEx::Action_CopyMessages_Triggered);
    // Both actions stay disabled until the list holds at least one line.
    m_pActionCopyMessages->setEnabled(false);
    m_pActionSaveMessages = new QAction(QStringLiteral("Save Messages..."), this);
    m_pActionSaveMessages->setStatusTip(QStringLiteral("Saves the text in the messages panel to a file"));
    connect(m_pActionSaveMessages, &QAction::triggered, this, &CCmnMainWindowEx::Action_SaveMessages_Triggered);
    m_pActionSaveMessages->setEnabled(false);

    const QString strView = QStringLiteral("View");
    // One item is reused, so only its action changes between adds. The View menu gets the dock
    // toggle, Copy and Save, in that order.
    CCmnMenuItem item;
    item.m_pAction = m_pMessagesDock->toggleViewAction();
    AddMenuItem(strView, item);
    item.m_pAction = m_pActionCopyMessages;
    AddMenuItem(strView, item);
    item.m_pAction = m_pActionSaveMessages;
    AddMenuItem(strView, item);
}

void CCmnMainWindowEx::ClearMessages()
{
    // Before CreateMessagesDock has run there is no list, and this does nothing.
    if (!m_pMessagesList)
        return;
    m_pMessagesList->clear();
    m_pActionCopyMessages->setEnabled(false);
    m_pActionSaveMessages->setEnabled(false);
}

void CCmnMainWindowEx::AddMessages(QStringList const& listLines, bool fShow)
{
    if (!m_pMessagesList)
        return;
    m_pMessagesList->addItems(listLines);
    // The dock is shown only when new lines arrived and fShow is set. The enabling below uses the
    // list's total count, so an empty add leaves an earlier enabled state alone.
    if (!listLines.isEmpty() && fShow)
        m_pMessagesDock->show();
    const bool fAny = m_pMessagesList->count() > 0;
    m_pActionCopyMessages->setEnabled(fAny);
    m_pActionSaveMessages->setEnabled(fAny);
}

void CCmnMainWindowEx::AddMessage(QString const& strLine, bool fShow)
{
    // A single line goes through the same path as a batch.
    AddMessages(QStringList(strLine), fShow);
}

namespace {

// Gives an empty list for a null widget; otherwise the item texts in display order.
QStringList ListLines(CCmnListWidget const* pList)
{
    QStringList listLines;
    if (pList)
        for (int i = 0; i < pList->count(); ++i)
            listLines.append(pList->item(i)->text());
    return listLines;
}

} // namespace

void CCmnMainWindowEx::Action_CopyMessages_Triggered()
{
    // Copies the panel's current lines, one entry per list item.
    CmnCopyLinesToClipboard(ListLines(m_pMessagesList));
}

void CCmnMainWindowEx::Action_SaveMessages_Triggered()
{
    // Saves the same lines that copying would take.
    CmnSaveLinesToTextFile(this, QString(), QString(), ListLines(m_pMessagesList));
}
