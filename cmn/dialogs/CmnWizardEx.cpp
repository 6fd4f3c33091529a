/*
 * Runs a wizard whose framework pages, added through AddPage, get their layout built the first
 * time QWizard initializes them and a load exchange each time. DoModal runs the dialog through the
 * global modal hook with the wait cursor suspended. After acceptance, initialized pages missing
 * from the visited path are finished. Help goes to the current framework page, and the geometry is
 * restored when set and saved on destruction.
 */
#include "cmn/dialogs/CmnWizardEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnWizardPageEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/text/CmnTextFileReader.h"
#include "cmn/widgets/CmnAccelerators.h"
#include "cmn/widgets/CmnWaitCursor.h"


CCmnWizardEx::CCmnWizardEx(QWidget* pParent, Qt::WindowFlags flags)
    : QWizard(pParent, flags)
{
    setOption(QWizard::HaveHelpButton, true);
    connect(this, &QWizard::helpRequested, this, &CCmnWizardEx::Slot_helpRequested_this);
}

CCmnWizardEx::~CCmnWizardEx()
{
    m_windowGeometry.Save(this);
}

void CCmnWizardEx::SetWindowGeometry(CCmnWindowGeometry const& geometry)
{
    m_windowGeometry = geometry;
    m_windowGeometry.Restore(this);
}

int CCmnWizardEx::AddPage(CCmnWizardPageEx* pPage)
{
    // Pages added with addPage directly are not listed and keep QWizard's own initialization.
    const int nId = addPage(pPage);
    m_listFrameworkPageIds.append(nId);
    return nId;
}

CCmnWizardPageEx* CCmnWizardEx::FrameworkPage(int nId) const
{
    // The cast holds because only CCmnWizardPageEx pages enter the list.
    return m_listFrameworkPageIds.contains(nId) ? static_cast<CCmnWizardPageEx*>(page(nId)) : nullptr;
}

void CCmnWizardEx::initializePage(int nId)
{
    if (!m_listFrameworkPageIds.contains(nId)) {
        QWizard::initializePage(nId);
        return;
    }
    CCmnWizardPageEx* pPage = FrameworkPage(nId);
    if (!pPage)
        return;
    // Accelerators are assigned after the layout exists so they cover its controls.
    if (!m_listInitialisedPageIds.contains(nId)) {
        pPage->CreatePageLayout();
        m_listInitialisedPageIds.append(nId);
        CmnAssignAutoAccelerators(pPage);
    }
    // Reloads on each entry; saving happens in the page's validatePage.
    CCmnDataExchange dx(false, this, pPage);
    pPage->DoDataExchange(&dx);
    pPage->OnPageInitialized();
}

int CCmnWizardEx::DoModal()
{
    int nResult = 0;
    {
        // The destructor resumes the wait cursor even when the run leaves early.
        struct SSuspendWaitCursor
        {
            SSuspendWaitCursor() { CmnSuspendWaitCursor(); }
            ~SSuspendWaitCursor() { CmnResumeWaitCursor(); }
        } suspend;
        nResult = CCmnModalHooks::Global()->ExecDialog(this);
    }
    if (nResult == QDialog::Accepted) {
        // A page initialized but left by going back is not on this path.
        const QList<int> listVisited = visitedIds();
        for (int nId : qAsConst(m_listInitialisedPageIds)) {
            CCmnWizardPageEx* pPage = FrameworkPage(nId);
            if (pPage && !listVisited.contains(nId))
                pPage->FinishUnvisitedPage();
        }
    }
    return nResult;
}

QString CCmnWizardEx::InitialSetting(QString const& strKey) const
{
    const QString strPrefix = strKey + QLatin1Char(':');
    // The first match wins: for "name", "name:Ann" gives "Ann", while "names:x" does not match.
    for (QString const& strSetting : m_listInitialSettings)
        if (strSetting.startsWith(strPrefix))
            return strSetting.mid(strPrefix.size());
    return QString();
}

void CCmnWizardEx::LoadInitialSettings(QString const& strDataFilePath)
{
    const QStringList listLines = CmnReadSiblingTextFileLines(
        strDataFilePath, QStringLiteral("txt"), QLatin1Char('-') + CmnAppInfo()->m_strProjectNameLower);
    // Comment lines are removed before continuation lines are joined.
    m_listInitialSettings = CmnJoinContinuationLines(CmnRemoveCommentLines(listLines));
    ApplyInitialSettings();
}

void CCmnWizardEx::ApplyInitialSettings()
{
}

void CCmnWizardEx::Slot_helpRequested_this()
{
    if (CCmnWizardPageEx* pPage = FrameworkPage(currentId()))
        pPage->InvokeHelp(this);
}

bool CCmnWizardEx::event(QEvent* pEvent)
{
    // QWizard sees the event only when the what's-this handler did not take it.
    return CmnHandleWhatsThisClicked(this, pEvent) || QWizard::event(pEvent);
}
