// The preferences command and the commands that set the displayed record
// tabs of one record or of a person's ancestors or descendants.

#include "app/MainWindow.h"

#include "app/prefs/AncestorsRecordTabsDialog.h"
#include "app/prefs/PreferencesDialog.h"
#include "app/prefs/RecordTabsPanel.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

namespace {

// Gives the record shown and its ancestors or descendants, as far as the
// user chooses, the record tabs chosen in the dialog, reloads the page and
// says how many records changed. The choice of how far is remembered.
template <typename TDialog, typename TSelection, typename FIndiWalk, typename FFamWalk>
void SetFamilyTreeRecordTabs(CMainWindow* pWindow, TSelection& selection, FIndiWalk fnIndiWalk, FFamWalk fnFamWalk)
{
    // An individual takes precedence: a family is used only when there is no current individual.
    CGed* pGed = pWindow->m_pGed;
    if (!pGed)
        return;
    auto* pIndi = dynamic_cast<CGedIndiRec*>(pGed->m_pCurrentIndi);
    auto* pFam = pIndi ? nullptr : dynamic_cast<CGedFamRec*>(pGed->m_pCurrentFam);
    if (!pIndi && !pFam)
        return;

    TDialog dlg(pIndi != nullptr, pWindow);
    dlg.m_recordTabs = pIndi ? pIndi->RecordTabs() : pFam->RecordTabs();
    // The remembered selection presets the dialog. It is replaced at the end, and only after the
    // dialog is accepted.
    dlg.m_selection = selection;
    if (dlg.DoModal() != QDialog::Accepted)
        return;

    int nCount = 0;
    if (pIndi) {
        // The record itself counts only when it is included and its tabs actually differ. The
        // walk's count is added on top; for example, the record plus four changed ancestors
        // reports 5.
        if (dlg.m_selection.m_bIncludeSelf && pIndi->RecordTabs() != dlg.m_recordTabs) {
            pIndi->SetRecordTabs(dlg.m_recordTabs);
            nCount = 1;
        }
        nCount += fnIndiWalk(pIndi, dlg.m_selection, dlg.m_recordTabs);
    } else {
        // A family walk includes the family itself.
        nCount = fnFamWalk(pFam, dlg.m_selection, dlg.m_recordTabs);
    }
    // With false, a record page is reloaded in place when its tab still has content.
    pWindow->RefreshPage(false);
    pWindow->ShowRecordsAffectedMessage(nCount);
    selection = dlg.m_selection;
}

} // namespace

// Every window setting is copied into the dialog, and so are the two global system settings
// objects when they exist. exec returning 1 means accepted.
void CMainWindow::Action_App_DisplayOptions_Triggered()
{
    CPreferencesDialog dlg(this);
    // The menu item stacks are copied by Clear and CopyFrom, not by assignment.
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
    // Both globals are set from the dialog on every accept. Where a global did not exist before,
    // the value set is whatever the dialog held from its own construction.
    CCmnSystemSettings::SetGlobal(dlg.m_cmnSystemSettings);
    CSystemSettings::SetGlobal(dlg.m_systemSettings);

    // Without a document, the new settings reach the next document through CopySettingsToDocument
    // when it is opened.
    if (m_pGed) {
        CopySettingsToDocument();
        RefreshPage(false);
    }
    s_bLDSSpecificsEnabled = m_miscSettings.m_bEnableLdsSpecifics;
}

void CMainWindow::Action_IndiOrFam_SetRecordTabs_Triggered()
{
    // The same conditions are tested again after the dialog closes. The tabs are written only when
    // they differ, and the page is refreshed either way.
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

void CMainWindow::Action_IndiOrFam_SetAncestorsRecordTabs_Triggered()
{
    // The ancestor walks take the number of generations and whether ancestor families are
    // included. The descendant walks take the generations and whether spouses are included.
    SetFamilyTreeRecordTabs<CAncestorsRecordTabsDialog>(
        this, m_ancestorsSelection,
        [](CGedIndiRec* pIndi, CAncestorsSelection const& sel, CRecordTabs const& tabs) {
            return pIndi->SetAncestorsRecordTabs(sel.m_nGenerations, sel.m_bIncludeAncestorFamilies, tabs);
        },
        [](CGedFamRec* pFam, CAncestorsSelection const& sel, CRecordTabs const& tabs) {
            return pFam->SetAncestorsRecordTabs(sel.m_nGenerations, sel.m_bIncludeAncestorFamilies, tabs);
        });
}

void CMainWindow::Action_IndiOrFam_SetDescendantsRecordTabs_Triggered()
{
    SetFamilyTreeRecordTabs<CDescendantsRecordTabsDialog>(
        this, m_descendantsSelection,
        [](CGedIndiRec* pIndi, CDescendantsSelection const& sel, CRecordTabs const& tabs) {
            return pIndi->SetDescendantsRecordTabs(sel.m_nGenerations, sel.m_bIncludeSpouses, tabs);
        },
        [](CGedFamRec* pFam, CDescendantsSelection const& sel, CRecordTabs const& tabs) {
            return pFam->SetDescendantsRecordTabs(sel.m_nGenerations, sel.m_bIncludeSpouses, tabs);
        });
}
