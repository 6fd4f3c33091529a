/*
 * Registers, during static initialisation, the function through which stack elements reach a
 * panel's DoDataExchange. It also gives panels their plain behaviour: help from m_strHelpPage and
 * initial focus placed once.
 */
#include "cmn/dialogs/CmnPanel.h"

#include "cmn/settings/CmnStack.h"

namespace {

bool PanelDataExchange(CCmnPanel* pPanel, CCmnDataExchange* pDX)
{
    return pPanel->DoDataExchange(pDX);
}

// Stack elements reach their panels' exchange through this.
const bool s_bPanelExchangeRegistered = (CCmnStackElt::s_pfnPanelDataExchange = &PanelDataExchange, true);

} // namespace

CCmnPanel::CCmnPanel(QVBoxLayout* pLayout, QObject* pParent)
    : QObject(pParent), m_pLayout(pLayout)
{
    // This only silences an unused-variable warning; the registration happens when the static is
    // initialised.
    Q_UNUSED(s_bPanelExchangeRegistered);
}

bool CCmnPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    return EndDataExchange(pDX);
}

bool CCmnPanel::HasHelp()
{
    return !m_strHelpPage.isEmpty();
}

void CCmnPanel::InvokeHelp(QWidget* pParent)
{
    InvokeHelpPage(pParent);
}

void CCmnPanel::PlaceInitialFocus()
{
    PlaceInitialFocusOnce();
}
