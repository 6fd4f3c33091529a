/*
 * Runs the preferences dialog over a set of member settings records. The constructor builds six
 * tabs. The main-menu, record-tabs, miscellaneous and system tabs are handed member records
 * directly, and the style and advanced tabs show stacks. exec fills both stacks with one element
 * per entry, shows the dialog modally and, on acceptance without a reset request, reads each
 * element's record back into its member by position. ResetToDefaults overwrites every live record
 * with its stored default.
 */
#include "app/prefs/PreferencesDialog.h"

#include "app/prefs/MiscSettingsTab.h"
#include "app/prefs/PreferencesStackElts.h"
#include "app/prefs/RecordTabsPanel.h"
#include "app/prefs/SystemSettingsTab.h"
#include "cmn/dialogs/CmnStackTab.h"
#include "cmn/settings/CmnColorSchemeStackElt.h"
#include "ged/settings/SettingsStackElt.h"

namespace {

// The element at nIndex must be of type Elt for the cast; the enums below supply the indices.
template <typename Elt>
auto const& RecordOf(CCmnStack const& stack, int nIndex)
{
    return static_cast<Elt const*>(stack.At(nIndex))->m_settings;
}

// Values follow the order of the Add calls in FillStacks, from StyleGeneral at 0 to
// StylePedigreeCharts at 8. Adding, removing or moving an entry there needs the same change here.
enum EStyleEntry
{
    StyleGeneral,
    StyleNotes,
    StyleMultimedia,
    StyleCitations,
    StyleColorScheme,
    StyleLinkColors,
    StyleFamilyCharts,
    StyleDescendantCharts,
    StylePedigreeCharts,
};

// Follows the two Add calls to m_advancedStack: individual chronology at 0, family chronology at
// 1.
enum EAdvancedEntry
{
    AdvancedIndividualChronology,
    AdvancedFamilyChronology,
};

} // namespace

CPreferencesDialog::CPreferencesDialog(QWidget* pParent)
    : CCmnOptionsDialog(pParent)
{
    // The three reference-style defaults are set by kind, so notes, multimedia and citations each
    // get their own default values.
    m_defaultNoteStructureStyles.SetDefaultsForKind(CRefsStyles::KindNotes);
    m_defaultMultimediaLinkStyles.SetDefaultsForKind(CRefsStyles::KindMultimedia);
    m_defaultSourceCitationStyles.SetDefaultsForKind(CRefsStyles::KindCitations);
    PrefsRegisterStackEltPanels();

    m_pMainMenuTab = new CCmnStackTab(&m_mainMenuItems, nullptr);
    m_pStyleTab = new CCmnStackTab(&m_styleStack, nullptr);
    m_pRecordTabsTab =
        new CRecordTabsTab(QStringLiteral("CDefaultRecordTabsPreferencesTab.html"), &m_recordTabs, nullptr);
    m_pMiscSettingsTab = new CMiscSettingsTab(&m_miscSettings, nullptr);
    m_pAdvancedTab = new CCmnStackTab(&m_advancedStack, nullptr);
    m_pSystemSettingsTab = new CSystemSettingsTab(&m_systemSettings, &m_cmnSystemSettings, nullptr);
    AddTab(m_pMainMenuTab, QStringLiteral("Main Menu"));
    AddTab(m_pStyleTab, QStringLiteral("Style"));
    AddTab(m_pRecordTabsTab, QStringLiteral("Default Record Tabs"));
    AddTab(m_pMiscSettingsTab, QStringLiteral("Miscellaneous"));
    AddTab(m_pAdvancedTab, QStringLiteral("Advanced"));
    AddTab(m_pSystemSettingsTab, QStringLiteral("System"));
}

CPreferencesDialog::~CPreferencesDialog() = default;

int CPreferencesDialog::exec()
{
    FillStacks();
    const int nResult = DoModal();
    // A reset request leaves the stack records unread even on acceptance. Any other result skips
    // the copy, so the members keep their earlier values.
    if (nResult == QDialog::Accepted && !m_bResetRequested)
        TakeRecordsFromStacks();
    // Reduced to 1 for accepted and 0 for any other result.
    return nResult == QDialog::Accepted ? 1 : 0;
}

void CPreferencesDialog::FillStacks()
{
    // The order of these Add calls fixes the indices that TakeRecordsFromStacks reads through
    // EStyleEntry and EAdvancedEntry.
    m_styleStack.Add(new CMiscStylesStackElt(QStringLiteral("CStylePreferencesTab_GeneralSettingsPanel.html"),
                                             QStringLiteral("General"), m_miscStyles));
    m_styleStack.Add(new CRefsStylesStackElt(QStringLiteral("CStylePreferencesTab_NotesPanel.html"),
                                             QStringLiteral("Notes"), m_noteStructureStyles, CRefsStyles::KindNotes));
    m_styleStack.Add(new CRefsStylesStackElt(QStringLiteral("CStylePreferencesTab_MultimediaPanel.html"),
                                             QStringLiteral("Multimedia"), m_multimediaLinkStyles,
                                             CRefsStyles::KindMultimedia));
    m_styleStack.Add(new CRefsStylesStackElt(QStringLiteral("CStylePreferencesTab_CitationsPanel.html"),
                                             QStringLiteral("Citations"), m_sourceCitationStyles,
                                             CRefsStyles::KindCitations));
    // The only entry added without a help page.
    m_styleStack.Add(new CCmnColorSchemeStackElt(QStringLiteral("Color Scheme"), m_colorScheme));
    m_styleStack.Add(new CMiscColorsStackElt(QStringLiteral("CStylePreferencesTab_LinkColorsPanel.html"),
                                             QStringLiteral("Link Colors"), m_miscColors));
    m_styleStack.Add(
        new CFamilyChartSettingsStackElt(QStringLiteral("CStylePreferencesTab_FamilyChartSettingsPanel.html"),
                                         QStringLiteral("Family Charts"), m_familyChartSettings));
    m_styleStack.Add(new CDescChartSettingsStackElt(QStringLiteral("CStylePreferencesTab_DescChartSettingsPanel.html"),
                                                    QStringLiteral("Descendant Charts"), m_descChartSettings));
    m_styleStack.Add(new CPedChartSettingsStackElt(QStringLiteral("CStylePreferencesTab_PedChartSettingsPanel.html"),
                                                   QStringLiteral("Pedigree Charts"), m_pedChartSettings));

    m_advancedStack.Add(
        new CIndiChronSettingsStackElt(QStringLiteral("CStylePreferencesTab_IndiChronSettingsPanel.html"),
                                       QStringLiteral("Individual Chronology"), m_indiChronSettings));
    m_advancedStack.Add(new CFamChronSettingsStackElt(QStringLiteral("CStylePreferencesTab_FamChronSettingsPanel.html"),
                                                      QStringLiteral("Family Chronology"), m_famChronSettings));
}

void CPreferencesDialog::TakeRecordsFromStacks()
{
    // The style entries are not reorderable, so their positions are those
    // in which FillStacks added them.
    m_miscStyles = RecordOf<CMiscStylesStackElt>(m_styleStack, StyleGeneral);
    m_noteStructureStyles = RecordOf<CRefsStylesStackElt>(m_styleStack, StyleNotes);
    m_multimediaLinkStyles = RecordOf<CRefsStylesStackElt>(m_styleStack, StyleMultimedia);
    m_sourceCitationStyles = RecordOf<CRefsStylesStackElt>(m_styleStack, StyleCitations);
    m_colorScheme = RecordOf<CCmnColorSchemeStackElt>(m_styleStack, StyleColorScheme);
    m_miscColors = RecordOf<CMiscColorsStackElt>(m_styleStack, StyleLinkColors);
    m_familyChartSettings = RecordOf<CFamilyChartSettingsStackElt>(m_styleStack, StyleFamilyCharts);
    m_descChartSettings = RecordOf<CDescChartSettingsStackElt>(m_styleStack, StyleDescendantCharts);
    m_pedChartSettings = RecordOf<CPedChartSettingsStackElt>(m_styleStack, StylePedigreeCharts);
    m_indiChronSettings = RecordOf<CIndiChronSettingsStackElt>(m_advancedStack, AdvancedIndividualChronology);
    m_famChronSettings = RecordOf<CFamChronSettingsStackElt>(m_advancedStack, AdvancedFamilyChronology);
}

void CPreferencesDialog::ResetToDefaults()
{
    // The main menu items are cleared and then copied from the defaults, while every other record
    // is replaced by assignment.
    m_mainMenuItems.Clear();
    m_mainMenuItems.CopyFrom(m_defaultMainMenuItems);
    m_recordTabs = m_defaultRecordTabs;
    m_miscSettings = m_defaultMiscSettings;
    m_cmnSystemSettings = m_defaultCmnSystemSettings;
    m_systemSettings = m_defaultSystemSettings;
    m_miscStyles = m_defaultMiscStyles;
    m_noteStructureStyles = m_defaultNoteStructureStyles;
    m_multimediaLinkStyles = m_defaultMultimediaLinkStyles;
    m_sourceCitationStyles = m_defaultSourceCitationStyles;
    m_colorScheme = m_defaultColorScheme;
    m_miscColors = m_defaultMiscColors;
    m_familyChartSettings = m_defaultFamilyChartSettings;
    m_descChartSettings = m_defaultDescChartSettings;
    m_pedChartSettings = m_defaultPedChartSettings;
    m_indiChronSettings = m_defaultIndiChronSettings;
    m_famChronSettings = m_defaultFamChronSettings;
}
