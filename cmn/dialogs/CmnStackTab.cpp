#include "cmn/dialogs/CmnStackTab.h"

#include "cmn/dialogs/CmnStackPanel.h"

#include <QBoxLayout>

CCmnStackTab::CCmnStackTab(CCmnStack* pStack, QWidget* pParent)
    : CCmnPanelTab(pParent, Qt::Horizontal), m_pStack(pStack)
{
    // The stack panel gives each page its own accelerators.
    m_bAssignAccelerators = false;
}

void CCmnStackTab::CreateTabLayout()
{
    // The stack panel fills a vertical layout; the tab's own is horizontal.
    auto* pPanelLayout = new QVBoxLayout;
    m_pLayout->addLayout(pPanelLayout);
    SetPanel(new CCmnStackPanel(m_pStack, pPanelLayout, this));
    FinalizeLayout();
}
