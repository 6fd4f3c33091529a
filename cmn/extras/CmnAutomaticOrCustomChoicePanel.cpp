/*
 * Keeps the automatic-or-custom choice in step with the flag at m_pfAutomatic, then runs the base
 * panel's exchange.
 */
#include "cmn/extras/CmnAutomaticOrCustomChoicePanel.h"

#include "cmn/dialogs/CmnDataExchange.h"

#include <QVBoxLayout>
#include <QWidget>

bool CCmnAutomaticOrCustomChoicePanel::DoDataExchange(CCmnDataExchange* pDX)
{
    // A save reads the choice from the controls; a load takes the negated stored flag.
    const bool bCustom = pDX->m_bSaveAndValidate ? IsCustom() : !*m_pfAutomatic;
    if (!ExchangeChoice(pDX, bCustom))
        return false;
    return CCmnAutomaticOrCustomPanel::DoDataExchange(pDX);
}

void CCmnAutomaticOrCustomChoicePanel::OnCustomStateChanged(bool bCustom)
{
    // Leaving custom saves the entries first, with messages shown over the panel's window.
    if (!bCustom) {
        // An entry that is not valid shows its message and keeps the rest.
        CCmnDataExchange save(true);
        save.m_pMessageParent = m_pLayout->parentWidget() ? m_pLayout->parentWidget()->window() : nullptr;
        ExchangeChoice(&save, true);
    }
    CCmnDataExchange load(false);
    ExchangeChoice(&load, bCustom);
}
