/*
 * Builds the application's main window and keeps its settings records. The constructor loads
 * settings, creates every command action, sets up the web view with its network manager, and then
 * builds the menus and toolbar. PersistAllSettings exchanges each record in its own named group,
 * comparing it with a freshly built record of defaults; both loading and saving go through it. The
 * destructor deletes the view before the document and balances a wait cursor left by an unfinished
 * page load.
 */
#include "app/MainWindow.h"

#include "app/web/MyNetworkAccessManager.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/widgets/CmnToolBar.h"
#include "cmn/widgets/CmnWaitCursor.h"
#include "ged/doc/Ged.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkProxyFactory>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSecurityOrigin>

namespace
{
// The records that persist through the default-constructed record as their
// defaults, exchanged in the group of that name.
template <typename T>
void PersistRecord(CCmnPersistExchange const& px, QString const& strGroup, T& record)
{
    // A default-constructed T supplies the default values, so T must be default-constructible and
    // provide PersistExchange taking a subgroup and a pointer to the defaults.
    T const defaults;
    record.PersistExchange(px.SubGroup(strGroup), &defaults);
}

void PersistRefsStyles(CCmnPersistExchange const& px, QString const& strGroup, CRefsStyles& record, int nKind)
{
    // The defaults of CRefsStyles depend on the kind, so a plain default-constructed record would
    // not serve. For example, the note styles compare against defaults set for KindNotes.
    CRefsStyles defaults;
    defaults.SetDefaultsForKind(nKind);
    record.PersistExchange(px.SubGroup(strGroup), &defaults);
}
} // namespace

CMainWindow::CMainWindow()
{
    // The scheme is registered before any page loads, so pages under it are treated as local
    // content.
    QWebSecurityOrigin::addLocalScheme(QStringLiteral("myp"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    // The defaults must exist before loading, because PersistAllSettings exchanges m_mainMenuItems
    // against m_defaultMainMenuItems.
    ResetMainMenuItemsToDefaults();
    // Settings are loaded before the actions and menus exist, so UpdateActions and RebuildMenus
    // below see the stored values.
    LoadPersistentSettings();

    // Commands, in the order the menus and the Welcome dialog expect them.
    CreateFileOpenAction(tr("&Open GEDCOM..."), tr("Open a GEDCOM file"), tr("Open GEDCOM"), QString());
    // Each action is parented to the window, which owns it, and is connected to the given member
    // slot. The caller keeps the pointer.
    auto const newAction = [this](QString const& strText, QString const& strTip, void (CMainWindow::*pSlot)()) {
        QAction* pAction = new QAction(strText, this);
        pAction->setStatusTip(strTip);
        connect(pAction, &QAction::triggered, this, pSlot);
        return pAction;
    };
    m_pActionOpenInternalGEDCOM = newAction(tr("Open Sample GEDCOM"), tr("Views a sample (inbuilt) GEDCOM file"),
                                            &CMainWindow::Action_App_OpenInternalGEDCOM_Triggered);
    // The text given here is what the Welcome dialog lists for this action.
    AddFileOpenActionAlternative(m_pActionOpenInternalGEDCOM, tr("Open a sample (inbuilt) GEDCOM file"));
    m_pActionExportGEDCOM = newAction(tr("Export &GEDCOM..."), tr("Export as a new GEDCOM file"),
                                      &CMainWindow::Action_App_ExportGEDCOM_Triggered);
    // The export actions go into the base's file-action list rather than into a menu here.
    m_listFileActions.append(m_pActionExportGEDCOM);
    m_pActionExportCSV = newAction(tr("Export &Text File (CSV)..."), tr("Export as a text (CSV) file"),
                                   &CMainWindow::Action_App_ExportCSV_Triggered);
    m_pActionExportCSV->setShortcuts(QKeySequence::SaveAs);
    m_listFileActions.append(m_pActionExportCSV);
    m_pActionExportWebSite = newAction(tr("Export &Web Site..."), tr("Export as a web site"),
                                       &CMainWindow::Action_App_ExportWebSite_Triggered);
    m_listFileActions.append(m_pActionExportWebSite);
    m_pActionPrint = newAction(tr("&Print..."), tr("Print the displayed page"), &CMainWindow::Action_App_Print_Triggered);
    m_pActionPrint->setShortcuts(QKeySequence::Print);
    m_pActionPrintPreview = newAction(tr("P&rint Preview..."), tr("Preview how the displayed page will print"),
                                      &CMainWindow::Action_App_PrintPreview_Triggered);
    m_pActionDisplayOptions =
        newAction(tr("Preferences..."), tr("View/modify preferences"), &CMainWindow::Action_App_DisplayOptions_Triggered);
    m_pActionDisplayOptions->setShortcuts(QKeySequence::Preferences);
    m_pActionCreateReport =
        newAction(tr("Create Report..."), tr("Create a report based on the currently displayed record"),
                  &CMainWindow::Action_App_CreateReport_Triggered);
    m_pActionOrganizeReports =
        newAction(tr("Organize Reports..."),
                  tr("Organize the reports on the Report menu and alter individual report details"),
                  &CMainWindow::Action_App_OrganizeReports_Triggered);
    m_pActionDeleteReport = newAction(tr("Delete Report..."), tr("Deletes the displayed report"),
                                      &CMainWindow::Action_App_DeleteReport_Triggered);
    m_pActionReportProperties = newAction(tr("Report Properties..."), tr("Alter the displayed report"),
                                          &CMainWindow::Action_App_ReportProperties_Triggered);
    m_pActionExportReportAsWebPage =
        newAction(tr("Export Report as Web Page..."), tr("Exports the displayed report as a web page"),
                  &CMainWindow::Action_App_ExportReportAsWebPage_Triggered);
    m_pActionUntagAll =
        newAction(tr("Untag All Records"), tr("Untags every tagged record"), &CMainWindow::Action_App_UntagAll_Triggered);
    // The array slots are filled in place through the reference. All the report actions start
    // hidden and checkable and share DisplayReport.
    for (QAction*& pAction : m_apActionReports)
    {
        pAction = newAction(QString(), QString(), &CMainWindow::DisplayReport);
        pAction->setVisible(false);
        pAction->setCheckable(true);
    }
    // The record commands are created without menu text.
    m_pActionTag = newAction(QString(), tr("Tag the selected record"), &CMainWindow::Action_Rec_Tag_Triggered);
    m_pActionUntag = newAction(QString(), tr("Untags the selected record"), &CMainWindow::Action_Rec_Untag_Triggered);
    m_pActionTagAncestors = newAction(QString(), tr("Tag ancestors of this record..."),
                                      &CMainWindow::Action_IndiOrFam_TagAncestors_Triggered);
    m_pActionTagDescendants = newAction(QString(), tr("Tag descendants of this record..."),
                                        &CMainWindow::Action_IndiOrFam_TagDescendants_Triggered);
    m_pActionUntagAncestors = newAction(QString(), tr("Untags ancestors of this record..."),
                                        &CMainWindow::Action_IndiOrFam_UntagAncestors_Triggered);
    m_pActionUntagDescendants = newAction(QString(), tr("Untags descendants of this record..."),
                                          &CMainWindow::Action_IndiOrFam_UntagDescendants_Triggered);
    m_pActionSetRecordTabs = newAction(QString(), tr("Set the displayed record details tabs for this record..."),
                                       &CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered);
    m_pActionSetAncestorsRecordTabs =
        newAction(QString(), tr("Select the record details tabs to be shown for ancestors of this record..."),
                  &CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered);
    m_pActionSetDescendantsRecordTabs =
        newAction(QString(), tr("Select the record details tabs to be shown for descendants of this record..."),
                  &CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered);

    // The view and the manager that serves it.
    m_pWebView = new CMyWebView(this);
    m_pWebView->setObjectName(QStringLiteral("webView"));
    // The loading signals drive the progress display, StartLoading and FinishLoading.
    // FinishLoading is the counterpart of the m_fPageLoading check in the destructor.
    connect(m_pWebView, &QWebView::loadProgress, this, &CMainWindow::SetProgress);
    connect(m_pWebView, &QWebView::loadStarted, this, &CMainWindow::StartLoading);
    connect(m_pWebView, &QWebView::loadFinished, this, &CMainWindow::FinishLoading);
    connect(m_pWebView->page(), &QWebPage::printRequested, this, &CMainWindow::PrintRequested);
    connect(m_pWebView, &CMyWebView::SignalFileNameDropped, this, &CCmnMainWindowEx::Slot_FileName_Dropped);
    QWebPage* pPage = m_pWebView->page();
    // The custom manager wraps the page's existing manager and is owned by the window.
    pPage->setNetworkAccessManager(new CMyNetworkAccessManager(pPage->networkAccessManager(), this));
    // The view starts on the internal index page before any document is open.
    m_pWebView->setUrl(QUrl(CGed::H_InternalTarget(QStringLiteral("index"))));
    setCentralWidget(m_pWebView);
    setWindowIcon(QIcon(CmnAppInfo()->m_strIconResource));

    // Menus: File (the base's, with printing and preferences), Record, Report, Help.
    QMenu* pFileMenu = FileMenu();
    // A separator is added only when the menu already has items, so it never leads the menu. After
    // the print actions the menu is never empty, so the second separator is always added.
    if (!pFileMenu->isEmpty())
        pFileMenu->addSeparator();
    pFileMenu->addAction(m_pActionPrint);
    pFileMenu->addAction(m_pActionPrintPreview);
    if (!pFileMenu->isEmpty())
        pFileMenu->addSeparator();
    pFileMenu->addAction(m_pActionDisplayOptions);
    // This runs after the window's own File items have been added.
    FinishFileMenu();

    QMenu* pRecordMenu = menuBar()->addMenu(tr("&Record"));
    pRecordMenu->addAction(m_pActionTag);
    pRecordMenu->addAction(m_pActionTagAncestors);
    pRecordMenu->addAction(m_pActionTagDescendants);
    pRecordMenu->addSeparator();
    pRecordMenu->addAction(m_pActionUntag);
    pRecordMenu->addAction(m_pActionUntagAncestors);
    pRecordMenu->addAction(m_pActionUntagDescendants);
    pRecordMenu->addAction(m_pActionUntagAll);
    pRecordMenu->addSeparator();
    pRecordMenu->addAction(m_pActionSetRecordTabs);
    pRecordMenu->addAction(m_pActionSetAncestorsRecordTabs);
    pRecordMenu->addAction(m_pActionSetDescendantsRecordTabs);

    QMenu* pReportMenu = menuBar()->addMenu(tr("&Report"));
    pReportMenu->addAction(m_pActionCreateReport);
    pReportMenu->addAction(m_pActionOrganizeReports);
    pReportMenu->addAction(m_pActionDeleteReport);
    pReportMenu->addAction(m_pActionReportProperties);
    pReportMenu->addAction(m_pActionExportReportAsWebPage);
    // The separator is kept so that the list of reports can be handled apart from the fixed Report
    // commands above it.
    m_pActionReportListSeparator = pReportMenu->addSeparator();
    for (QAction* pAction : m_apActionReports)
        pReportMenu->addAction(pAction);
    // This runs only after all 20 report actions are in the menu.
    UpdateReportActions();

    BuildHelpMenu();

    CCmnToolBar* pToolBar = new CCmnToolBar(tr("Navigation"), this);
    pToolBar->setObjectName(QStringLiteral("navigationToolBar"));
    pToolBar->addAction(m_pWebView->pageAction(QWebPage::Back));
    pToolBar->addAction(m_pWebView->pageAction(QWebPage::Forward));
    addToolBar(pToolBar);

    UpdateActions();
    // RestoreWindowState runs after the toolbar exists, since the toolbar has an object name.
    RestoreWindowState();
    SetTitleFilename(QString());
    setUnifiedTitleAndToolBarOnMac(true);
    RebuildMenus();

    // Both are empty when the variables are unset.
    m_strGrabPath = QString::fromLocal8Bit(qgetenv("KINLOOM_GRAB_WINDOW"));
    m_strGrabPage = QString::fromLocal8Bit(qgetenv("KINLOOM_GRAB_PAGE"));
}

CMainWindow::~CMainWindow()
{
    // The view goes first, so that no page is asked of a document on its way
    // out; a load cut short gives back its share of the busy count.
    m_pWebView->disconnect(this);
    // The page's connections, such as printRequested, are cut as well as the view's.
    m_pWebView->page()->disconnect(this);
    delete m_pWebView;
    m_pWebView = nullptr;
    if (m_fPageLoading)
        CmnAdjustWaitCursor(-1);
    // The document is deleted only after the view is gone.
    delete m_pGed;
    m_pGed = nullptr;
}

// Loading and saving both go through PersistAllSettings, so the groups and their order cannot
// drift apart.
void CMainWindow::LoadPersistentSettings()
{
    PersistAllSettings(false);
}

void CMainWindow::SavePersistentSettings()
{
    PersistAllSettings(true);
}

void CMainWindow::PersistAllSettings(bool fStore)
{
    // Each group name is the key under which a record is stored. Renaming one makes the previously
    // stored values unreachable.
    CCmnPersistExchange const px(fStore);
    PersistRecord(px, QStringLiteral("ancestors"), m_ancestorsSelection);
    PersistRecord(px, QStringLiteral("descendants"), m_descendantsSelection);
    PersistRecord(px, QStringLiteral("exportindividuals"), m_exportIndividualsOptions);
    PersistRecord(px, QStringLiteral("exportcsvfields"), m_exportCSVFieldsOptions);
    PersistRecord(px, QStringLiteral("exportcsvformat"), m_exportCSVFormatOptions);
    PersistRecord(px, QStringLiteral("exportgedcomfields"), m_exportGEDCOMFieldsOptions);
    PersistRecord(px, QStringLiteral("exportgedcomformat"), m_exportGEDCOMFormatOptions);
    PersistRecord(px, QStringLiteral("exportweboptions"), m_exportWebOptions);
    PersistRecord(px, QStringLiteral("exportwebfields"), m_exportWebFieldsOptions);
    // The menu items are exchanged against m_defaultMainMenuItems, which
    // ResetMainMenuItemsToDefaults fills before the first load.
    m_mainMenuItems.PersistExchange(px.SubGroup(QStringLiteral("mainmenuitems")), m_defaultMainMenuItems);
    PersistRecord(px, QStringLiteral("globalrecordtabs"), m_recordTabs);
    PersistRecord(px, QStringLiteral("miscsettings"), m_miscSettings);
    PersistRecord(px, QStringLiteral("miscstyles"), m_miscStyles);
    PersistRefsStyles(px, QStringLiteral("notestructurestyles"), m_noteStructureStyles, CRefsStyles::KindNotes);
    PersistRefsStyles(px, QStringLiteral("multimedialinkstyles"), m_multimediaLinkStyles, CRefsStyles::KindMultimedia);
    PersistRefsStyles(px, QStringLiteral("sourcecitationstyles"), m_sourceCitationStyles, CRefsStyles::KindCitations);
    PersistRecord(px, QStringLiteral("colourscheme"), m_colorScheme);
    PersistRecord(px, QStringLiteral("misccolours"), m_miscColors);
    PersistRecord(px, QStringLiteral("familychartsettings"), m_familyChartSettings);
    PersistRecord(px, QStringLiteral("descchartsettings"), m_descChartSettings);
    PersistRecord(px, QStringLiteral("pedchartsettings"), m_pedChartSettings);
    PersistRecord(px, QStringLiteral("miscadvsettings"), m_miscAdvSettings);
    PersistRecord(px, QStringLiteral("indichronsettings"), m_indiChronSettings);
    PersistRecord(px, QStringLiteral("famchronsettings"), m_famChronSettings);
    // The static flag is copied after the exchange, so after loading it follows the stored
    // setting.
    s_bLDSSpecificsEnabled = m_miscSettings.m_bEnableLdsSpecifics;
}

void CMainWindow::SetDefaultMainMenuItems()
{
    GedSetDefaultMainMenuItems(m_defaultMainMenuItems);
}

void CMainWindow::ResetMainMenuItemsToDefaults()
{
    SetDefaultMainMenuItems();
    // The stack is cleared first, so after CopyFrom it holds exactly the defaults and no leftover
    // items.
    m_mainMenuItems.Clear();
    m_mainMenuItems.CopyFrom(m_defaultMainMenuItems);
}

QString CMainWindow::ExtraAboutCreditsHTML() const
{
    return tr("<br>- WebKit HTML rendering library, licensed under the GNU Lesser GPL.")
        + tr(" Its source code is available from the QtWebKit project; you may use a modified version of the"
             " library in its place.");
}

bool CMainWindow::IsInbuiltSampleOpen() const
{
    // Returns false when no document is open.
    return m_pGed && m_pGed->m_fIsSample;
}
