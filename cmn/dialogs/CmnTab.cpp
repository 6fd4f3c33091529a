/*
 * A base tab whose box layout is created in the constructor but installed only by FinalizeLayout,
 * which a deriving CreateTabLayout calls last. Help comes from m_strHelpPage, and What's This
 * clicks are handled before normal event processing.
 */
#include "cmn/dialogs/CmnTab.h"

#include "cmn/dialogs/CmnDialog.h"
#include "cmn/widgets/CmnAccelerators.h"

#include <QBoxLayout>

CCmnTab::CCmnTab(QWidget* pParent, Qt::Orientation eOrientation)
    : CCmnWidget(pParent)
    , m_pLayout(eOrientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                             : static_cast<QBoxLayout*>(new QHBoxLayout))
{
}

CCmnTab::~CCmnTab()
{
    // Not yet installed when the tab never laid itself out.
    if (!m_pLayout->parent())
        delete m_pLayout;
}

void CCmnTab::FinalizeLayout()
{
    setLayout(m_pLayout);
    // Accelerators are assigned only after setLayout, when the tab's controls exist.
    if (m_bAssignAccelerators)
        CmnAssignAutoAccelerators(this);
}

bool CCmnTab::DoDataExchange(CCmnDataExchange* pDX)
{
    return EndDataExchange(pDX);
}

bool CCmnTab::HasHelp()
{
    return !m_strHelpPage.isEmpty();
}

void CCmnTab::InvokeHelp(QWidget* pParent)
{
    InvokeHelpPage(pParent);
}

void CCmnTab::PlaceInitialFocus()
{
    PlaceInitialFocusOnce();
}

void CCmnTab::SwitchingTo()
{
}

bool CCmnTab::event(QEvent* pEvent)
{
    // When CmnHandleWhatsThisClicked returns true, the event counts as handled and the base class
    // never sees it.
    return CmnHandleWhatsThisClicked(this, pEvent) || CCmnWidget::event(pEvent);
}
