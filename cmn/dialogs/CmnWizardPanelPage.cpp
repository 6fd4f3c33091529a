/*
 * Only hands the parent on to the TCmnPanelHost base.
 */
#include "cmn/dialogs/CmnWizardPanelPage.h"

CCmnWizardPanelPage::CCmnWizardPanelPage(QWidget* pParent)
    : TCmnPanelHost<CCmnWizardPageEx>(pParent)
{
}
