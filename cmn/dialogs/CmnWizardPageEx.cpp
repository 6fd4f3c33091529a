/*
 * Connects a wizard page to the data exchange: the wizard loads it on entry, validatePage saves
 * and validates it. The base DoDataExchange only ends the exchange.
 */
#include "cmn/dialogs/CmnWizardPageEx.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnWizardEx.h"

#include <QAbstractButton>
#include <QVBoxLayout>

CCmnWizardPageEx::CCmnWizardPageEx(QWidget* pParent)
    : CCmnWizardPage(pParent), m_pLayout(new QVBoxLayout)
{
}

CCmnWizardPageEx::~CCmnWizardPageEx()
{
    // Deleted here only when FinalizePageLayout never gave it to the page.
    if (!m_pLayout->parent())
        delete m_pLayout;
}

void CCmnWizardPageEx::FinalizePageLayout()
{
    setLayout(m_pLayout);
}

CCmnWizardEx* CCmnWizardPageEx::Wizard() const
{
    // Null when the page is not in a CCmnWizardEx.
    return qobject_cast<CCmnWizardEx*>(wizard());
}

bool CCmnWizardPageEx::validatePage()
{
    CCmnDataExchange dx(true, Wizard(), this);
    return DoDataExchange(&dx);
}

void CCmnWizardPageEx::OnPageInitialized()
{
    // The Help button is enabled per page as it is entered.
    if (QWizard* pWizard = wizard())
        if (QAbstractButton* pHelp = pWizard->button(QWizard::HelpButton))
            pHelp->setEnabled(HasHelp());
    PlaceInitialFocus();
}

bool CCmnWizardPageEx::DoDataExchange(CCmnDataExchange* pDX)
{
    return EndDataExchange(pDX);
}

bool CCmnWizardPageEx::HasHelp()
{
    return !m_strHelpPage.isEmpty();
}

void CCmnWizardPageEx::InvokeHelp(QWidget* pParent)
{
    InvokeHelpPage(pParent);
}

void CCmnWizardPageEx::PlaceInitialFocus()
{
    PlaceInitialFocusOnce();
}
