/*
 * Builds and runs a dialog in a fixed order. DoModal finishes the layout with a button box, adds
 * the context-help button when needed, loads control values through a loading CCmnDataExchange,
 * places focus and runs the modal loop through CCmnModalHooks. accept reads the values back
 * through a saving exchange and closes only when that exchange succeeds. Subclasses fill
 * m_pMainLayout and can override the layout hooks, DoDataExchange, HasHelp and the help and focus
 * methods.
 */
#include "cmn/dialogs/CmnDialogEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/widgets/CmnAccelerators.h"
#include "cmn/widgets/CmnDialogButtonBox.h"

#include <QBoxLayout>

CCmnDialogEx::CCmnDialogEx(QWidget* pParent, Qt::WindowFlags flags)
    : CCmnDialog(pParent, flags), m_pMainLayout(new QVBoxLayout)
{
    setWindowTitle(CmnAppInfo()->m_strApplicationTitle);
}

CCmnDialogEx::~CCmnDialogEx()
{
    // Not yet handed to the dialog when it never ran.
    if (!m_pMainLayout->parent())
        delete m_pMainLayout;
}

void CCmnDialogEx::FinalizeDialogLayout()
{
    QBoxLayout* pOuter = m_pMainLayout;
    // With vertical buttons, the main layout is wrapped in a horizontal layout so the button box
    // sits beside the content.
    if (m_eButtonOrientation == Qt::Vertical) {
        pOuter = new QHBoxLayout;
        pOuter->addLayout(m_pMainLayout);
    }
    OnPreFinalizeDialogLayout(pOuter);
    // HasHelp can only switch help on; m_bHasHelp set elsewhere stays true.
    if (HasHelp())
        m_bHasHelp = true;
    QDialogButtonBox::StandardButtons buttons = m_nStandardButtons;
    if (m_bHasHelp)
        buttons |= QDialogButtonBox::Help;
    m_pButtonBox = new CCmnDialogButtonBox(buttons, m_eButtonOrientation);
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &CCmnDialogEx::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &CCmnDialogEx::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &CCmnDialogEx::Slot_HelpRequested);
    pOuter->addWidget(m_pButtonBox);
    OnPostFinalizeDialogLayout(pOuter);
    // setLayout reparents the layouts to the dialog, which is why the destructor deletes
    // m_pMainLayout only when it has no parent.
    setLayout(pOuter);
    if (m_bAssignAccelerators)
        CmnAssignAutoAccelerators(this);
}

int CCmnDialogEx::DoModal()
{
    FinalizeDialogLayout();
    if (IsAnyWhatsThisSet())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
    CCmnDataExchange dx(false, this);
    DoDataExchange(&dx);
    PlaceInitialFocus();
    return CCmnModalHooks::Global()->ExecDialog(this);
}

void CCmnDialogEx::accept()
{
    CCmnDataExchange dx(true, this);
    // If the exchange fails, QDialog::accept is skipped and the dialog stays open.
    if (DoDataExchange(&dx))
        QDialog::accept();
}

void CCmnDialogEx::Slot_HelpRequested()
{
    InvokeHelp(this);
}

void CCmnDialogEx::OnPreFinalizeDialogLayout(QBoxLayout*)
{
}

void CCmnDialogEx::OnPostFinalizeDialogLayout(QBoxLayout*)
{
}

bool CCmnDialogEx::DoDataExchange(CCmnDataExchange* pDX)
{
    return EndDataExchange(pDX);
}

bool CCmnDialogEx::HasHelp()
{
    return !m_strHelpPage.isEmpty();
}

void CCmnDialogEx::InvokeHelp(QWidget* pParent)
{
    InvokeHelpPage(pParent);
}

void CCmnDialogEx::PlaceInitialFocus()
{
    PlaceInitialFocusOnce();
}
