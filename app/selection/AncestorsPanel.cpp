/*
 * Builds the shared selection form for ancestors and exchanges its three controls with an
 * ancestors selection, keeping "Include self" consistent with the other choices. The constructor
 * builds the form and connects the families box. DoDataExchange fills or reads the controls, and
 * applies that rule when it fills them. The slot applies the rule again whenever the families box
 * changes, unless slots are blocked.
 */
#include "app/selection/AncestorsPanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/settings/AncestorsSelection.h"

CAncestorsPanel::CAncestorsPanel(QString const& strHelpPage, CAncestorsSelection* pSelection,
                                 bool fSubjectIsIndividual, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pSelection(pSelection), m_fSubjectIsIndividual(fSubjectIsIndividual)
{
    m_strHelpPage = strHelpPage;
    m_form = BuildSelectionForm(pLayout, this, QStringLiteral("Include families of ancestors"),
                                QStringLiteral("IncludeFamilies"));
    m_pInitialFocusWidget = m_form.pGenerationsSpinBox;
    connect(m_form.pThirdCheckBox, &QCheckBox::stateChanged, this,
            &CAncestorsPanel::Slot_stateChanged_IncludeAncestorFamilies);
}

bool CAncestorsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    // The first failed exchange returns false at once, and the later controls are not exchanged.
    if (!pDX->ExchangeSpinBox(m_pSelection->m_nGenerations, m_form.pGenerationsSpinBox, QString()))
        return false;
    if (!pDX->ExchangeCheck(m_pSelection->m_bIncludeSelf, m_form.pIncludeSelfCheckBox, QString()))
        return false;
    if (!pDX->ExchangeCheck(m_pSelection->m_bIncludeAncestorFamilies, m_form.pThirdCheckBox, QString()))
        return false;
    // Runs only when filling the controls, and after the families box has its value, so the rule
    // works from the loaded state.
    if (!pDX->m_bSaveAndValidate)
        AdjustIncludeSelf();
    return EndDataExchange(pDX);
}

void CAncestorsPanel::Slot_stateChanged_IncludeAncestorFamilies(int)
{
    if (AreSlotsBlocked())
        return;
    AdjustIncludeSelf();
}

void CAncestorsPanel::AdjustIncludeSelf()
{
    CCmnCheckBox* pSelf = m_form.pIncludeSelfCheckBox;
    // A family subject gives a box that is unchecked and disabled. An individual with families
    // included gives checked and disabled. Otherwise the box is enabled and keeps its value.
    if (!m_fSubjectIsIndividual)
    {
        pSelf->setChecked(false);
        pSelf->setEnabled(false);
    }
    else if (m_form.pThirdCheckBox->isChecked())
    {
        pSelf->setChecked(true);
        pSelf->setEnabled(false);
    }
    else
        pSelf->setEnabled(true);
}
