#pragma once

#include "cmn/mainwindow/CmnMainWindowEx.h"
#include "cmn/settings/CmnStack.h"
#include "cmn/widgets/CmnColorScheme.h"
#include "ged/settings/AncestorsSelection.h"
#include "ged/settings/DescChartSettings.h"
#include "ged/settings/DescendantsSelection.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/FamChronSettings.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/IndiChronSettings.h"
#include "ged/settings/MiscAdvSettings.h"
#include "ged/settings/MiscColors.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/MiscStyles.h"
#include "ged/settings/PedChartSettings.h"
#include "ged/settings/RecordTabs.h"
#include "ged/settings/RefsStyles.h"

#include <QString>

class CGed;
class CMyWebView;
// Exports
class CExportCSVDialog;
class CExportGEDCOMDialog;
class CExportWebDialog;
class QAction;
class QSettings;
class QWebFrame;

// The application's one window: the open document, the web view that shows
// its generated pages, the master copies of every settings record, and the
// commands on the document, its records, its reports and its exports.
//
// The commands are written in several files, one per area:
//   MainWindow.cpp         construction, menus, settings groups
//   MainWindowPages.cpp    opening a file, page refresh, loading and action state
//   MainWindowTags.cpp     tags and their storage
//   MainWindowPrint.cpp    printing, print preview, the inbuilt sample
//   MainWindowExport.cpp   the exports
//   MainWindowReports.cpp  the Report menu
//   MainWindowPrefs.cpp    preferences and the record-tab commands
class CMainWindow : public CCmnMainWindowEx
{
    Q_OBJECT

public:
    CMainWindow();
    ~CMainWindow() override;

    // Overrides of the base.
    void LoadPersistentSettings() override;
    void SavePersistentSettings() override;
    bool DoFileOpen(QString const& strPath, int nFlags) override;
    bool IsFileOpen() const override;
    void UpdateActions() override;
    QString ExtraAboutCreditsHTML() const override;

    // Open flag of DoFileOpen: the path names the inbuilt sample.
    static const int s_nOpenInbuiltSample = 0x1;

    CGed* Document() const { return m_pGed; }
    CMyWebView* WebView() const { return m_pWebView; }
    bool IsInbuiltSampleOpen() const;

    // Settings groups (MainWindow.cpp).
    void PersistAllSettings(bool fStore);
    void SetDefaultMainMenuItems();
    void ResetMainMenuItemsToDefaults();

    // Pages and action state (MainWindowPages.cpp).
    void CopySettingsToDocument();
    void RefreshPage(bool fGoToIndex);
    // Window: when the environment names a picture file (KINLOOM_GRAB_WINDOW,
    // optionally with a page key in KINLOOM_GRAB_PAGE), the window saves a
    // picture of itself once a file's page has loaded, and closes.
    void GrabWindowWhenShown();
    bool m_fPageLoading = false;
    QString m_strGrabPath;
    QString m_strGrabPage;
    bool m_fGrabPageAsked = false;

    // Tags (MainWindowTags.cpp).
    QSettings* OpenTagsSettings() const;
    void LoadTags();
    void StoreTags();
    void TagAncestors(bool fTag);
    void TagDescendants(bool fTag);
    void ShowRecordsAffectedMessage(int nCount);

    // Exports (MainWindowExport.cpp).
    void ExportWeb(bool fPage);
    bool ConfirmUntaggedExport(CExportIndividualsOptions const& options, QString const& strTitle);
    // Each works on a clone of the open document with the accepted dialog's
    // options and shows what went wrong.
    void DoExportGEDCOM(QString const& strPath, CExportGEDCOMDialog const& dialog);
    void DoExportCSV(QString const& strPath, CExportCSVDialog const& dialog);
    void DoExportWeb(QString const& strFolder, CExportWebDialog const& dialog, bool fPage);

    // Reports (MainWindowReports.cpp).
    void CreateSampleReports();

public slots:
    void SetProgress(int nPercent);
    void StartLoading();
    void FinishLoading(bool fOK);
    void PrintRequested(QWebFrame* pFrame);
    void Action_App_OpenInternalGEDCOM_Triggered();
    void Action_App_ExportGEDCOM_Triggered();
    void Action_App_ExportCSV_Triggered();
    void Action_App_ExportWebSite_Triggered();
    void Action_App_DisplayOptions_Triggered();
    void Action_App_PrintPreview_Triggered();
    void Action_App_Print_Triggered();
    void Action_App_CreateReport_Triggered();
    void Action_App_OrganizeReports_Triggered();
    void Action_App_DeleteReport_Triggered();
    void Action_App_ReportProperties_Triggered();
    void DisplayReport();
    void UpdateReportActions();
    void SetReportsFileName(QString const& strFileName);
    void LoadReports();
    void StoreReports();
    void Action_Rec_Tag_Triggered();
    void Action_Rec_Untag_Triggered();
    void Action_App_UntagAll_Triggered();
    void Action_IndiOrFam_TagAncestors_Triggered();
    void Action_IndiOrFam_UntagAncestors_Triggered();
    void Action_IndiOrFam_TagDescendants_Triggered();
    void Action_IndiOrFam_UntagDescendants_Triggered();
    void Action_IndiOrFam_SetRecordTabs_Triggered();
    void Action_IndiOrFam_SetAncestorsRecordTabs_Triggered();
    void Action_IndiOrFam_SetDescendantsRecordTabs_Triggered();
    void Action_App_ExportReportAsWebPage_Triggered();
    void SetTagsFileName(QString const& strFileName);

public:
    CGed* m_pGed = nullptr;
    CMyWebView* m_pWebView = nullptr;
    int m_nLoadProgress = 0;
    bool m_fClearHistoryAfterLoad = false;

    QAction* m_pActionOpenInternalGEDCOM = nullptr;
    QAction* m_pActionExportGEDCOM = nullptr;
    QAction* m_pActionExportCSV = nullptr;
    QAction* m_pActionExportWebSite = nullptr;
    QAction* m_pActionDisplayOptions = nullptr;
    QAction* m_pActionPrint = nullptr;
    QAction* m_pActionPrintPreview = nullptr;
    QAction* m_pActionUntagAll = nullptr;
    QAction* m_pActionExportReportAsWebPage = nullptr;
    QAction* m_pActionTag = nullptr;
    QAction* m_pActionUntag = nullptr;
    QAction* m_pActionTagAncestors = nullptr;
    QAction* m_pActionUntagAncestors = nullptr;
    QAction* m_pActionTagDescendants = nullptr;
    QAction* m_pActionUntagDescendants = nullptr;
    QAction* m_pActionSetRecordTabs = nullptr;
    QAction* m_pActionSetAncestorsRecordTabs = nullptr;
    QAction* m_pActionSetDescendantsRecordTabs = nullptr;

    // Master copies of the settings records; the document holds copies of
    // the display settings.
    CAncestorsSelection m_ancestorsSelection;
    CDescendantsSelection m_descendantsSelection;
    CExportIndividualsOptions m_exportIndividualsOptions;
    CExportCSVFieldsOptions m_exportCSVFieldsOptions;
    CExportCSVFormatOptions m_exportCSVFormatOptions;
    CExportGEDCOMFieldsOptions m_exportGEDCOMFieldsOptions;
    CExportGEDCOMFormatOptions m_exportGEDCOMFormatOptions;
    CExportWebOptions m_exportWebOptions;
    CExportWebFieldsOptions m_exportWebFieldsOptions;
    CRecordTabs m_recordTabs;
    CCmnStack m_mainMenuItems;
    CCmnStack m_defaultMainMenuItems;
    CCmnColorScheme m_colorScheme;
    CMiscColors m_miscColors;
    CMiscStyles m_miscStyles;
    CRefsStyles m_noteStructureStyles;
    CRefsStyles m_multimediaLinkStyles;
    CRefsStyles m_sourceCitationStyles;
    CMiscSettings m_miscSettings;
    CIndiChronSettings m_indiChronSettings;
    CFamChronSettings m_famChronSettings;
    CMiscAdvSettings m_miscAdvSettings;
    CFamilyChartSettings m_familyChartSettings;
    CDescChartSettings m_descChartSettings;
    CPedChartSettings m_pedChartSettings;

    QAction* m_pActionCreateReport = nullptr;
    QAction* m_pActionOrganizeReports = nullptr;
    QAction* m_pActionDeleteReport = nullptr;
    QAction* m_pActionReportProperties = nullptr;
    QAction* m_apActionReports[20] = {};
    QAction* m_pActionReportListSeparator = nullptr;
    QString m_strReportsFileName;
    QString m_strTagsFileName;
};
