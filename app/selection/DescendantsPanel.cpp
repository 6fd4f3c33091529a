/*
 * Builds the shared selection form for descendants and exchanges the generations, include-self and
 * include-spouses controls with a descendants selection. No slot is connected, so changing the
 * spouses box never touches the self box.
 */
#include "app/selection/DescendantsPanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/settings/DescendantsSelection.h"

CDescendantsPanel::CDescendantsPanel(QString const& strHelpPage, CDescendantsSelection* pSelection,
                                     bool fSubjectIsIndividual, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pSelection(pSelection), m_fSubjectIsIndividual(fSubjectIsIndividual)
{
    m_strHelpPage = strHelpPage;
    m_form = BuildSelectionForm(pLayout, this, QStringLiteral("Include spouses"), QStringLiteral("IncludeSpouses"));
    m_pInitialFocusWidget = m_form.pGenerationsSpinBox;
}

bool CDescendantsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    // Stops at the first failed exchange and returns false.
    if (!pDX->ExchangeSpinBox(m_pSelection->m_nGenerations, m_form.pGenerationsSpinBox, QString()))
        return false;
    if (!pDX->ExchangeCheck(m_pSelection->m_bIncludeSelf, m_form.pIncludeSelfCheckBox, QString()))
        return false;
    if (!pDX->ExchangeCheck(m_pSelection->m_bIncludeSpouses, m_form.pThirdCheckBox, QString()))
        return false;
    // Applies only when filling the controls for a family subject. For an individual, the self box
    // is left as loaded.
    if (!pDX->m_bSaveAndValidate && !m_fSubjectIsIndividual)
    {
        m_form.pIncludeSelfCheckBox->setChecked(false);
        m_form.pIncludeSelfCheckBox->setEnabled(false);
    }
    return EndDataExchange(pDX);
}
