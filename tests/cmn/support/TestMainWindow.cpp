/*
 * Sets up the globals for main-window tests and implements a test window whose document operations
 * record each call and answer from its public fields.
 */
#include "cmn/support/TestMainWindow.h"

#include "cmn/settings/CmnHiddenPreferenceSettings.h"
#include "cmn/support/DialogsTestSetup.h"

#include <QAction>
#include <QMenu>

void SetUpMainWindowTest()
{
    SetUpDialogsTest();
    CCmnHiddenPreferenceSettings::CreateGlobal();
    bool fCheck = false;
    CCmnHiddenPreferenceSettings::Global()->ExchangeBool(false, QStringLiteral("checkforupdates"), fCheck, true);
}

bool CTestMainWindow::DoFileOpen(QString const& strPath, int nFlags)
{
    m_listOpened.append(strPath + QLatin1Char('|') + QString::number(nFlags));
    if (m_setFailing.contains(strPath))
        return false;
    m_fOpen = true;
    return true;
}

bool CTestMainWindow::DoAskSave(bool* pfSave)
{
    *pfSave = m_eAskSave == Save;
    return m_eAskSave != Cancel;
}

bool CTestMainWindow::DoWriteFile(QString const& strPath)
{
    m_listWritten.append(strPath);
    return m_fWriteSucceeds;
}

void CTestMainWindow::DoFileSaved(QString const& strPath)
{
    m_listSaved.append(strPath);
}

QStringList MenuEntries(QMenu const* pMenu, bool fCollapse)
{
    QStringList listEntries;
    for (QAction const* pAction : pMenu->actions()) {
        if (!pAction->isVisible())
            continue;
        if (!pAction->isSeparator()) {
            listEntries.append(pAction->text());
            continue;
        }
        // A separator is dropped at the start or after another one, and a trailing one goes after
        // the loop, e.g. "-", "Open", "-", "-" gives just "Open"; hidden actions are skipped
        // first, so separators around them collapse too.
        if (fCollapse && (listEntries.isEmpty() || listEntries.last() == QLatin1String("-")))
            continue;
        listEntries.append(QStringLiteral("-"));
    }
    if (fCollapse && !listEntries.isEmpty() && listEntries.last() == QLatin1String("-"))
        listEntries.removeLast();
    return listEntries;
}
