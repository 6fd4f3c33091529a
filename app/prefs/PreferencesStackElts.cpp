/*
 * Installs, for each settings record type shown in the preferences' stacks, the function that
 * builds an element's editing panel, by setting the static s_pfnCreatePanel hook of
 * CCmnStdStackElt for that type. Each hook is shared by every element of its type, so a second
 * call only writes the same functions again. Most types go through RegisterPanel. The reference
 * styles and the colour scheme are set by hand because their panels take other arguments.
 */
#include "app/prefs/PreferencesStackElts.h"

#include "app/prefs/ChartSettingsPanels.h"
#include "app/prefs/IndiChronSettingsPanel.h"
#include "app/prefs/MiscColorsPanel.h"
#include "app/prefs/MiscStylesPanel.h"
#include "app/prefs/RefsStylesPanel.h"
#include "app/reports/MainMenuItemPanel.h"
#include "cmn/settings/CmnColorSchemeStackElt.h"
#include "cmn/widgets/CmnColorSchemePanel.h"
#include "ged/settings/SettingsStackElt.h"

namespace {

// Each element class is the only one over its record type, so the element
// handed in is always of that class.
template <typename Elt, typename Panel>
void RegisterPanel()
{
    using Settings = decltype(Elt::m_settings);
    // Settings is taken from the element's m_settings member, so the hook that is set belongs to
    // the base the element class derives from.
    CCmnStdStackElt<Settings>::s_pfnCreatePanel = [](CCmnStdStackElt<Settings>* pElt, QVBoxLayout* pLayout,
                                                     QObject* pParent) -> CCmnPanel* {
        auto* pOwn = static_cast<Elt*>(pElt);
        // The panel edits the element's own record in place and opens the element's help page.
        return new Panel(pOwn->m_strHelpPage, &pOwn->m_settings, pLayout, pParent);
    };
}

} // namespace

void PrefsRegisterStackEltPanels()
{
    // The "Main Menu" tab edits the items of the home page.
    CMainMenuItemPanel::InstallForStackElements();
    RegisterPanel<CMiscStylesStackElt, CMiscStylesPanel>();
    RegisterPanel<CMiscColorsStackElt, CMiscColorsPanel>();
    RegisterPanel<CFamilyChartSettingsStackElt, CFamilyChartSettingsPanel>();
    RegisterPanel<CDescChartSettingsStackElt, CDescChartSettingsPanel>();
    RegisterPanel<CPedChartSettingsStackElt, CPedChartSettingsPanel>();
    RegisterPanel<CIndiChronSettingsStackElt, CIndiChronSettingsPanel>();
    RegisterPanel<CFamChronSettingsStackElt, CFamChronSettingsPanel>();
    CCmnStdStackElt<CRefsStyles>::s_pfnCreatePanel = [](CCmnStdStackElt<CRefsStyles>* pElt, QVBoxLayout* pLayout,
                                                        QObject* pParent) -> CCmnPanel* {
        auto* pOwn = static_cast<CRefsStylesStackElt*>(pElt);
        return new CRefsStylesPanel(pOwn->m_strHelpPage, &pOwn->m_settings, pOwn->m_nKind, pLayout, pParent);
    };
    // The colour scheme's panel carries its own help page.
    CCmnStdStackElt<CCmnColorScheme>::s_pfnCreatePanel = [](CCmnStdStackElt<CCmnColorScheme>* pElt,
                                                            QVBoxLayout* pLayout, QObject* pParent) -> CCmnPanel* {
        return new CCmnColorSchemePanel(&pElt->m_settings, pLayout, pParent);
    };
}
