/*
 * Shared base for the selection dialogs. DoModal creates the optional header label, footer label
 * and check box around the subclass's item controls. The layout hooks stack the header, the items
 * and the footer in one column before finalizing and add the check box afterwards. The data
 * exchange maps m_nSelectedValue to an entry index, through ExchangeSelectedIndex and the
 * subclass's SelectIndex.
 */
#include "cmn/dialogs/CmnEnumSelectDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnLabel.h"

#include <QBoxLayout>

namespace {

// Header and footer labels open their links in the system browser.
CCmnLabel* CreateTextLabel(QString const& strText, QWidget* pParent)
{
    auto* pLabel = new CCmnLabel(strText, pParent);
    // Only text that contains link markup gets external link opening.
    if (strText.contains(QLatin1String("<a href=")))
        pLabel->setOpenExternalLinks(true);
    return pLabel;
}

} // namespace

CCmnEnumSelectDialog::CCmnEnumSelectDialog(QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
{
}

// The labels and check box must exist before the base run, because its layout hooks are the ones
// that add them.
int CCmnEnumSelectDialog::DoModal()
{
    if (!m_strHeader.isEmpty())
        m_pHeaderLabel = CreateTextLabel(m_strHeader, this);
    CreateItemControls();
    if (!m_strFooter.isEmpty())
        m_pFooterLabel = CreateTextLabel(m_strFooter, this);
    if (!m_strCheckBoxText.isEmpty())
        m_pCheckBox = new CCmnCheckBox(m_strCheckBoxText, this);
    return CCmnDialogEx::DoModal();
}

int CCmnEnumSelectDialog::IndexOfValue(int nValue) const
{
    for (int i = 0; i < m_listEntries.size(); ++i)
        if (m_listEntries.at(i).second == nValue)
            return i;
    return -1;
}

void CCmnEnumSelectDialog::SelectedItemChanged(int, int)
{
}

void CCmnEnumSelectDialog::OnPreFinalizeDialogLayout(QBoxLayout* pLayout)
{
    auto* pChoices = new QVBoxLayout;
    if (m_pHeaderLabel)
        pChoices->addWidget(m_pHeaderLabel);
    LayoutItemControls(pChoices);
    if (m_pFooterLabel)
        pChoices->addWidget(m_pFooterLabel);
    pLayout->addLayout(pChoices);
}

void CCmnEnumSelectDialog::OnPostFinalizeDialogLayout(QBoxLayout* pLayout)
{
    if (m_pCheckBox)
        pLayout->addWidget(m_pCheckBox);
}

bool CCmnEnumSelectDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    if (m_pCheckBox)
        pDX->ExchangeCheck(m_bCheckBoxState, m_pCheckBox, QString());
    return EndDataExchange(pDX);
}

void CCmnEnumSelectDialog::ExchangeSelectedIndex(CCmnDataExchange* pDX, int nChosen)
{
    // On save, an index out of range, such as -1 when nothing is chosen, keeps the previous value.
    if (pDX->m_bSaveAndValidate) {
        if (nChosen >= 0 && nChosen < m_listEntries.size())
            m_nSelectedValue = m_listEntries.at(nChosen).second;
        return;
    }
    // On load, a value missing from the entries gives -1, which clears the selection and skips the
    // notification; with duplicate values the first entry wins.
    const int nIndex = IndexOfValue(m_nSelectedValue);
    SelectIndex(nIndex);
    if (nIndex >= 0)
        SelectedItemChanged(nIndex, m_nSelectedValue);
}
