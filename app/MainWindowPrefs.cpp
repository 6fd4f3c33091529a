// The preferences command and the commands that set the displayed record
// tabs of one record or of a person's ancestors or descendants.

#include "app/MainWindow.h"

#include "app/prefs/PreferencesDialog.h"
#include "app/prefs/RecordTabsPanel.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedRec.h"

void CMainWindow::Action_App_DisplayOptions_Triggered()
{
    CPreferencesDialog dlg(this);
    dlg.m_mainMenuItems.Clear();
    dlg.m_mainMenuItems.CopyFrom(m_mainMenuItems);
    dlg.m_defaultMainMenuItems.Clear();
    dlg.m_defaultMainMenuItems.CopyFrom(m_defaultMainMenuItems);
    dlg.m_recordTabs = m_recordTabs;
    dlg.m_miscSettings = m_miscSettings;
    dlg.m_miscStyles = m_miscStyles;
    dlg.m_noteStructureStyles = m_noteStructureStyles;
    dlg.m_multimediaLinkStyles = m_multimediaLinkStyles;
    dlg.m_sourceCitationStyles = m_sourceCitationStyles;
    dlg.m_colorScheme = m_colorScheme;
    dlg.m_miscColors = m_miscColors;
    dlg.m_familyChartSettings = m_familyChartSettings;
    dlg.m_descChartSettings = m_descChartSettings;
    dlg.m_pedChartSettings = m_pedChartSettings;
    dlg.m_indiChronSettings = m_indiChronSettings;
    dlg.m_famChronSettings = m_famChronSettings;
    if (CCmnSystemSettings const* pCmnSystemSettings = CCmnSystemSettings::Global())
        dlg.m_cmnSystemSettings = *pCmnSystemSettings;
    if (CSystemSettings const* pSystemSettings = CSystemSettings::Global())
        dlg.m_systemSettings = *pSystemSettings;

    if (dlg.exec() != 1)
        return;

    // Everything is copied back, changed or not; the default main-menu items
    // were only read.
    m_mainMenuItems.Clear();
    m_mainMenuItems.CopyFrom(dlg.m_mainMenuItems);
    m_recordTabs = dlg.m_recordTabs;
    m_miscSettings = dlg.m_miscSettings;
    m_miscStyles = dlg.m_miscStyles;
    m_noteStructureStyles = dlg.m_noteStructureStyles;
    m_multimediaLinkStyles = dlg.m_multimediaLinkStyles;
    m_sourceCitationStyles = dlg.m_sourceCitationStyles;
    m_colorScheme = dlg.m_colorScheme;
    m_miscColors = dlg.m_miscColors;
    m_familyChartSettings = dlg.m_familyChartSettings;
    m_descChartSettings = dlg.m_descChartSettings;
    m_pedChartSettings = dlg.m_pedChartSettings;
    m_indiChronSettings = dlg.m_indiChronSettings;
    m_famChronSettings = dlg.m_famChronSettings;
    CCmnSystemSettings::SetGlobal(dlg.m_cmnSystemSettings);
    CSystemSettings::SetGlobal(dlg.m_systemSettings);

    if (m_pGed) {
        CopySettingsToDocument();
        RefreshPage(false);
    }
    s_bLDSSpecificsEnabled = m_miscSettings.m_bEnableLdsSpecifics;
}

void CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered()
{
    if (!m_pGed || (!m_pGed->m_pCurrentIndi && !m_pGed->m_pCurrentFam) || !m_pGed->m_pCurrentRec)
        return;

    CRecordTabsDialog dlg(this);
    dlg.m_recordTabs = m_pGed->m_pCurrentRec->RecordTabs();
    if (dlg.DoModal() != 1)
        return;

    if (m_pGed && (m_pGed->m_pCurrentIndi || m_pGed->m_pCurrentFam) && m_pGed->m_pCurrentRec
        && m_pGed->m_pCurrentRec->RecordTabs() != dlg.m_recordTabs)
        m_pGed->m_pCurrentRec->SetRecordTabs(dlg.m_recordTabs);
    RefreshPage(false);
}

// Written once the selection panels are in.
void CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered() {}
void CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered() {}
