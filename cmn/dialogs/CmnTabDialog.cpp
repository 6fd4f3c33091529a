/*
 * A tab dialog that builds everything in DoModal. It lays out each added tab, stacks the tab
 * widget over a button box, loads every tab's data, then picks and focuses the initial tab before
 * running through CCmnModalHooks. Accept saves the tabs in order and closes only if every tab
 * succeeds. Switching tabs calls SwitchingTo, places focus and enables Help for the current tab.
 * m_listTabs holds tabs and labels in the tab widget's order, so an index in one is an index in
 * the other.
 */
#include "cmn/dialogs/CmnTabDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTab.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnTabWidget.h"

#include <QBoxLayout>
#include <QPushButton>

CCmnTabDialog::CCmnTabDialog(QWidget* pParent, Qt::WindowFlags flags)
    : CCmnDialog(pParent, flags), m_pTabWidget(new CCmnTabWidget)
{
    m_pTabWidget->setUsesScrollButtons(false);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &CCmnTabDialog::Slot_currentChanged_TabWidget);
}

CCmnTabDialog::~CCmnTabDialog()
{
    // Not yet a child of the dialog when it never ran.
    if (!m_pTabWidget->parent())
        delete m_pTabWidget;
}

CCmnTab* CCmnTabDialog::TabAt(int nIndex) const
{
    // An index out of range, including -1 from an empty tab widget, gives null.
    return nIndex >= 0 && nIndex < m_listTabs.size() ? m_listTabs.at(nIndex).first : nullptr;
}

void CCmnTabDialog::AddTab(CCmnTab* pTab, QString const& strLabel)
{
    m_listTabs.append(qMakePair(pTab, strLabel));
    // Tabs must be added before DoModal, because only DoModal lays them out.
    m_pTabWidget->addTab(pTab, strLabel);
}

void CCmnTabDialog::SetCurrentTab(CCmnTab* pTab)
{
    m_pTabWidget->setCurrentWidget(pTab);
}

int CCmnTabDialog::DoModal()
{
    {
        // Building the layout and choosing the initial tab emit currentChanged; blocked slots keep
        // SwitchingTo and focus from running then, and the initial tab gets focus explicitly
        // below.
        const CCmnSlotBlocker blocker(this);
        FinalizeDialogLayout();
        ExchangeAllTabs(false);
        UpdateHelpButton();
        for (auto const& tab : qAsConst(m_listTabs)) {
            if (tab.first->IsAnyWhatsThisSet()) {
                setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
                break;
            }
        }
        // The initial tab is taken from the pointer first, then the index, then the first tab
        // whose label matches.
        CCmnTab* pInitial = m_pInitialTab;
        if (!pInitial && m_nInitialTabIndex >= 0)
            pInitial = TabAt(m_nInitialTabIndex);
        if (!pInitial && !m_strInitialTabLabel.isEmpty()) {
            for (auto const& tab : qAsConst(m_listTabs)) {
                if (tab.second == m_strInitialTabLabel) {
                    pInitial = tab.first;
                    break;
                }
            }
        }
        if (pInitial) {
            SetCurrentTab(pInitial);
            pInitial->PlaceInitialFocus();
        }
    }
    return CCmnModalHooks::Global()->ExecDialog(this);
}

void CCmnTabDialog::FinalizeDialogLayout()
{
    bool bAnyHelp = false;
    for (auto const& tab : qAsConst(m_listTabs)) {
        tab.first->CreateTabLayout();
        // Help is added to the buttons if any tab has help; UpdateHelpButton then enables it only
        // for a current tab that has help.
        if (tab.first->HasHelp())
            bAnyHelp = true;
    }
    auto* pLayout = new QVBoxLayout;
    pLayout->addWidget(m_pTabWidget);
    OnPreFinalizeDialogLayout(pLayout);
    QDialogButtonBox::StandardButtons buttons = m_nStandardButtons;
    if (bAnyHelp)
        buttons |= QDialogButtonBox::Help;
    m_pButtonBox = new CCmnDialogButtonBox(buttons, Qt::Horizontal);
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &CCmnTabDialog::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &CCmnTabDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &CCmnTabDialog::Slot_HelpRequested);
    pLayout->addWidget(m_pButtonBox);
    // The post hook runs after the button box exists, so subclasses can add their own buttons to
    // it.
    OnPostFinalizeDialogLayout(pLayout);
    setLayout(pLayout);
    UpdateHelpButton();
}

void CCmnTabDialog::UpdateHelpButton()
{
    QPushButton* pHelp = m_pButtonBox ? m_pButtonBox->button(QDialogButtonBox::Help) : nullptr;
    if (!pHelp)
        return;
    CCmnTab* pTab = TabAt(m_pTabWidget->currentIndex());
    pHelp->setEnabled(pTab && pTab->HasHelp());
}

bool CCmnTabDialog::ExchangeAllTabs(bool bSave)
{
    for (auto const& tab : qAsConst(m_listTabs)) {
        // Each tab gets its own exchange object. The loop stops at the first failing tab, so tabs
        // before it have already been exchanged and tabs after it have not.
        CCmnDataExchange dx(bSave, this, tab.first);
        if (!tab.first->DoDataExchange(&dx))
            return false;
    }
    return true;
}

void CCmnTabDialog::accept()
{
    // When a tab fails to save, the dialog stays open.
    if (ExchangeAllTabs(true))
        QDialog::accept();
}

void CCmnTabDialog::Slot_currentChanged_TabWidget(int nIndex)
{
    if (AreSlotsBlocked())
        return;
    if (CCmnTab* pTab = TabAt(nIndex)) {
        OnTabSwitchedTo(pTab);
        pTab->PlaceInitialFocus();
    }
    UpdateHelpButton();
}

void CCmnTabDialog::OnTabSwitchedTo(CCmnTab* pTab)
{
    pTab->SwitchingTo();
}

void CCmnTabDialog::OnPreFinalizeDialogLayout(QBoxLayout*)
{
}

void CCmnTabDialog::OnPostFinalizeDialogLayout(QBoxLayout*)
{
}

void CCmnTabDialog::Slot_HelpRequested()
{
    if (CCmnTab* pTab = TabAt(m_pTabWidget->currentIndex()))
        pTab->InvokeHelp(this);
}
