/*
 * Opens a document file or the inbuilt sample and keeps the window's menu commands and web view in
 * step with it. DoFileOpen loads into a fresh CGed while the window repaints, and only on success
 * replaces the old document. It then loads tags, copies the window's settings into the document
 * and points the view at the prebuilt index page. StartLoading and FinishLoading keep the wait
 * cursor paired with the view's loads and clear the history when m_fClearHistoryAfterLoad asks for
 * it. A successful load may also trigger the window grab. UpdateActions enables and relabels the
 * commands from the current record.
 */
#include "app/MainWindow.h"

#include "app/AppRepaintingWait.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/widgets/CmnWaitCursor.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedIndiRec.h"

#include <QAction>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWebHistory>
#include <QWebPage>

#include <memory>

namespace
{
// Opens under way: a file dropped while the window repaints during an open
// is not opened over it.
int s_nOpensRunning = 0;

// While a guard lives, the count is raised, so every return from DoFileOpen lowers it again.
// Copying is disabled so that the count cannot be raised twice by one guard.
struct SOpenRunning
{
    SOpenRunning() { ++s_nOpensRunning; }
    ~SOpenRunning() { --s_nOpensRunning; }
    Q_DISABLE_COPY(SOpenRunning)
};
} // namespace

bool CMainWindow::DoFileOpen(QString const& strPath, int nFlags)
{
    // A reentered open returns false and changes nothing.
    if (s_nOpensRunning > 0)
        return false;
    SOpenRunning const running;
    // This is balanced by the -1 before the return, which both branches reach.
    CmnAdjustWaitCursor(1);
    bool const fSample = (nFlags & s_nOpenInbuiltSample) != 0;
    std::unique_ptr<CGed> pNew(new CGed);
    QString strMessages;
    QString strError;
    // A large file takes seconds: the window repaints meanwhile.
    AppRunWhileRepainting([&]() { strError = pNew->Load(strPath, 0, &strMessages); });
    bool fResult = false;
    if (!strError.isEmpty())
    {
        // On a failed load the new document is dropped and the old one stays open.
        pNew.reset();
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, this, CmnAppInfo()->m_strApplicationTitle, strError);
    }
    else
    {
        // The old document is deleted only after the new one has loaded.
        delete m_pGed;
        m_pGed = pNew.release();
        m_pGed->m_fIsSample = fSample;
        if (fSample)
        {
            m_pGed->SetTitle(tr("Sample"));
            if (CGedRec* pRec = m_pGed->FindRec(QStringLiteral("I1"), GEDREC_INDI))
                static_cast<CGedIndiRec*>(pRec)->SetDescendantsTagged(3, true, true);
            // An empty reports file name makes SetReportsFileName create the sample reports when
            // none were loaded.
            SetReportsFileName(QString());
            SetTagsFileName(QString());
            SetTitleNonFilename(tr("Sample"));
        }
        else
        {
            AddToRecentFiles(strPath);
            SetReportsFileName(strPath);
            SetTagsFileName(strPath);
            SetTitleFilename(strPath);
        }
        // Tags are loaded after SetTagsFileName has chosen where they come from.
        LoadTags();
        // Settings go into the document before the index is built, since pages are written from
        // the document's copies.
        CopySettingsToDocument();
        UpdateActions();
        // The home page builds every index of the file first, which takes
        // seconds for a large one: that is done here with the window
        // repainting, and the page then comes from what was built. The view
        // stops first, so that nothing it still loads asks for the document
        // meanwhile.
        m_pWebView->stop();
        AppRunWhileRepainting([this]() {
            if (m_pGed->SetCurrentPage(QStringLiteral("/index")))
                m_pGed->CurrentPageHTML();
        });
        m_pWebView->setUrl(QUrl(CGed::H_InternalTarget(QStringLiteral("index"))));
        m_fClearHistoryAfterLoad = true;
        // Load's notes are shown only for a successful open, after the view has been pointed at
        // the index.
        if (!strMessages.isEmpty())
            CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, this, CmnAppInfo()->m_strApplicationTitle,
                                          strMessages);
        fResult = true;
    }
    CmnAdjustWaitCursor(-1);
    return fResult;
}

bool CMainWindow::IsFileOpen() const
{
    return m_pGed != nullptr;
}

void CMainWindow::CopySettingsToDocument()
{
    if (!m_pGed)
        return;
    m_pGed->m_recordTabs = m_recordTabs;
    // This guards against copying onto itself, where Clear would empty the source before CopyFrom.
    if (&m_pGed->m_mainMenuItems != &m_mainMenuItems)
    {
        m_pGed->m_mainMenuItems.Clear();
        m_pGed->m_mainMenuItems.CopyFrom(m_mainMenuItems);
    }
    m_pGed->m_colorScheme = m_colorScheme;
    m_pGed->m_miscColors = m_miscColors;
    m_pGed->m_miscStyles = m_miscStyles;
    m_pGed->m_noteStructureStyles = m_noteStructureStyles;
    m_pGed->m_multimediaLinkStyles = m_multimediaLinkStyles;
    m_pGed->m_sourceCitationStyles = m_sourceCitationStyles;
    m_pGed->m_miscSettings = m_miscSettings;
    m_pGed->m_indiChronSettings = m_indiChronSettings;
    m_pGed->m_famChronSettings = m_famChronSettings;
    m_pGed->m_familyChartSettings = m_familyChartSettings;
    m_pGed->m_descChartSettings = m_descChartSettings;
    m_pGed->m_pedChartSettings = m_pedChartSettings;
    // Cached page content is reset, so pages built with the old settings are not reused.
    m_pGed->ResetCaches();
}

// Reloads in place only for a record page whose tab, taken from the first "tab" argument (empty
// when there is none), still has content. Anything else goes to the index. History is cleared
// after either load.
void CMainWindow::RefreshPage(bool fGoToIndex)
{
    m_fClearHistoryAfterLoad = true;
    if (!fGoToIndex && m_pGed && m_pGed->m_pCurrentRec && m_pGed->m_strPageKey == QLatin1String("REC"))
    {
        QString strTab;
        for (auto const& pair : qAsConst(m_pGed->m_listPageArgs))
        {
            if (pair.first == QLatin1String("tab"))
            {
                strTab = pair.second;
                break;
            }
        }
        if (m_pGed->m_pCurrentRec->HasTabContent(strTab))
        {
            m_pWebView->pageAction(QWebPage::Reload)->trigger();
            return;
        }
    }
    m_pWebView->setUrl(QUrl(CGed::H_InternalTarget(QStringLiteral("index"))));
}

void CMainWindow::UpdateActions()
{
    CCmnMainWindowEx::UpdateActions();
    bool const fOpen = m_pGed != nullptr;
    // These commands are enabled exactly when a document is open.
    for (QAction* pAction : {m_pActionExportGEDCOM, m_pActionExportCSV, m_pActionExportWebSite, m_pActionPrint,
                             m_pActionPrintPreview})
        pAction->setEnabled(fOpen);

    CGedRec* pRec = fOpen ? m_pGed->m_pCurrentRec : nullptr;
    // The tree commands need a current individual or family, but they name and act through
    // m_pCurrentRec.
    CGedRec* pFamilyTreeRec = pRec && (m_pGed->m_pCurrentIndi || m_pGed->m_pCurrentFam) ? pRec : nullptr;
    if (pRec && pRec->IsTaggable())
    {
        // The record's display name goes into the labels, so "&Tag %1" becomes "Tag" followed by
        // that name.
        QString const strName = pRec->DisplayText(GEDRECTEXT_NAME);
        m_pActionTag->setText(tr("&Tag %1").arg(strName));
        m_pActionUntag->setText(tr("&Untag %1").arg(strName));
        m_pActionTag->setEnabled(!pRec->IsTagged());
        m_pActionUntag->setEnabled(pRec->IsTagged());
    }
    else
    {
        m_pActionTag->setText(tr("&Tag"));
        m_pActionUntag->setText(tr("&Untag"));
        m_pActionTag->setEnabled(false);
        m_pActionUntag->setEnabled(false);
    }

    struct SFamilyTreeAction
    {
        QAction* pAction;
        QString strWithName;
        QString strWithout;
    };
    SFamilyTreeAction const aActions[] = {
        {m_pActionTagAncestors, tr("Tag &Ancestors of %1..."), tr("Tag &Ancestors...")},
        {m_pActionUntagAncestors, tr("Untag A&ncestors of %1..."), tr("Untag A&ncestors...")},
        {m_pActionTagDescendants, tr("Tag &Descendants of %1..."), tr("Tag &Descendants...")},
        {m_pActionUntagDescendants, tr("Untag D&escendants of %1..."), tr("Untag D&escendants...")},
        {m_pActionSetRecordTabs, tr("Set Displayed Tabs for %1..."), tr("Set Displayed Tabs...")},
        {m_pActionSetAncestorsRecordTabs, tr("Set Ancestor &Displayed Tabs for %1..."),
         tr("Set Ancestor &Displayed Tabs...")},
        {m_pActionSetDescendantsRecordTabs, tr("Set Descendant Dis&played Tabs for %1..."),
         tr("Set Descendant Dis&played Tabs...")},
    };
    QString const strName = pFamilyTreeRec ? pFamilyTreeRec->DisplayText(GEDRECTEXT_NAME) : QString();
    for (SFamilyTreeAction const& action : aActions)
    {
        action.pAction->setText(pFamilyTreeRec ? action.strWithName.arg(strName) : action.strWithout);
        action.pAction->setEnabled(pFamilyTreeRec != nullptr);
    }

    m_pActionUntagAll->setEnabled(fOpen && m_pGed->HasTaggedRecords());
    UpdateReportActions();
}

void CMainWindow::SetProgress(int nPercent)
{
    // The percentage is only stored here.
    m_nLoadProgress = nPercent;
}

// The busy count goes up once per load, however the view pairs its signals
// (a jump within a page may finish without having started).
void CMainWindow::StartLoading()
{
    if (m_fPageLoading)
        return;
    m_fPageLoading = true;
    CmnAdjustWaitCursor(1);
}

// The cursor count is lowered only when StartLoading raised it. The grab is attempted only after a
// successful load.
void CMainWindow::FinishLoading(bool fOK)
{
    if (m_fPageLoading)
    {
        m_fPageLoading = false;
        CmnAdjustWaitCursor(-1);
    }
    if (m_fClearHistoryAfterLoad)
    {
        m_fClearHistoryAfterLoad = false;
        m_pWebView->page()->history()->clear();
    }
    if (fOK)
        GrabWindowWhenShown();
}

void CMainWindow::GrabWindowWhenShown()
{
    if (m_strGrabPath.isEmpty() || !m_pGed)
        return;
    QString const strTarget =
        CGed::H_InternalTarget(m_strGrabPage.isEmpty() ? QStringLiteral("index") : m_strGrabPage);
    // URLs are compared fully encoded. If the view is not on the target page, that page is
    // requested once (m_fGrabPageAsked), and its own FinishLoading brings control back here. Later
    // mismatches just wait.
    if (m_pWebView->url().toString(QUrl::FullyEncoded) != QUrl(strTarget).toString(QUrl::FullyEncoded))
    {
        if (!m_fGrabPageAsked)
        {
            m_fGrabPageAsked = true;
            m_pWebView->setUrl(QUrl(strTarget));
        }
        return;
    }
    // The path is cleared before the deferred grab so that a later load cannot grab again.
    QString const strPath = m_strGrabPath;
    m_strGrabPath.clear();
    // Once the view has left its signal and painted the page.
    QTimer::singleShot(0, this, [this, strPath]() {
        // The window closes whether or not the picture could be saved.
        if (!grab().save(strPath, "PNG"))
            qWarning("Could not write the picture of the window to %s", qPrintable(strPath));
        close();
    });
}
