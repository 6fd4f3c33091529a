#pragma once

// The one dialog in which the user edits the display preferences. It holds
// a working copy and a default copy of every settings record: the tabs edit
// the working copies, "Reset All" copies the defaults over them. The caller
// fills the working copies before exec and reads them back after it; the
// dialog persists nothing itself.

#include "cmn/dialogs/CmnOptionsDialog.h"
#include "cmn/settings/CmnStack.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnColorScheme.h"
#include "ged/settings/DescChartSettings.h"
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
#include "ged/settings/SystemSettings.h"

class CCmnStackTab;
class CMiscSettingsTab;
class CRecordTabsTab;
class CSystemSettingsTab;

class CPreferencesDialog : public CCmnOptionsDialog
{
    Q_OBJECT
public:
    explicit CPreferencesDialog(QWidget* pParent);
    ~CPreferencesDialog() override;

    // Fills the Style and Advanced stacks from the working records, runs the
    // dialog and, after OK, takes the edited records back. 1 when accepted by
    // OK or by "Reset All", else 0. Called once.
    int exec() override;
    void ResetToDefaults() override;

    // Working copy first, then the default copy.
    CCmnStack m_mainMenuItems;
    CCmnStack m_defaultMainMenuItems; // the caller fills it
    CRecordTabs m_recordTabs;
    CRecordTabs m_defaultRecordTabs;
    CMiscSettings m_miscSettings;
    CMiscSettings m_defaultMiscSettings;
    CCmnSystemSettings m_cmnSystemSettings;
    CCmnSystemSettings m_defaultCmnSystemSettings;
    CSystemSettings m_systemSettings;
    CSystemSettings m_defaultSystemSettings;
    CMiscStyles m_miscStyles;
    CMiscStyles m_defaultMiscStyles;
    CRefsStyles m_noteStructureStyles;
    CRefsStyles m_defaultNoteStructureStyles;
    CRefsStyles m_multimediaLinkStyles;
    CRefsStyles m_defaultMultimediaLinkStyles;
    CRefsStyles m_sourceCitationStyles;
    CRefsStyles m_defaultSourceCitationStyles;
    CCmnColorScheme m_colorScheme;
    CCmnColorScheme m_defaultColorScheme;
    CMiscColors m_miscColors;
    CMiscColors m_defaultMiscColors;
    CFamilyChartSettings m_familyChartSettings;
    CFamilyChartSettings m_defaultFamilyChartSettings;
    CDescChartSettings m_descChartSettings;
    CDescChartSettings m_defaultDescChartSettings;
    CPedChartSettings m_pedChartSettings;
    CPedChartSettings m_defaultPedChartSettings;
    CMiscAdvSettings m_miscAdvSettings;
    CMiscAdvSettings m_defaultMiscAdvSettings;
    CIndiChronSettings m_indiChronSettings;
    CIndiChronSettings m_defaultIndiChronSettings;
    CFamChronSettings m_famChronSettings;
    CFamChronSettings m_defaultFamChronSettings;

    CCmnStack m_styleStack;
    CCmnStack m_advancedStack;

    // Owned by the tab widget.
    CCmnStackTab* m_pMainMenuTab = nullptr;
    CRecordTabsTab* m_pRecordTabsTab = nullptr;
    CCmnStackTab* m_pStyleTab = nullptr;
    CMiscSettingsTab* m_pMiscSettingsTab = nullptr;
    CCmnStackTab* m_pAdvancedTab = nullptr;
    CSystemSettingsTab* m_pSystemSettingsTab = nullptr;

private:
    void FillStacks();
    void TakeRecordsFromStacks();
};
