/*
 * Builds the descendants dialog around a panel that reads and writes the dialog's own selection
 * member.
 */
#include "app/selection/DescendantsDialog.h"

#include "app/selection/DescendantsPanel.h"

CDescendantsDialog::CDescendantsDialog(QString const& strHelpPage, bool fSubjectIsIndividual, QWidget* pParent)
    : CCmnPanelDialog(pParent)
{
    SetPanel(new CDescendantsPanel(strHelpPage, &m_selection, fSubjectIsIndividual, m_pMainLayout, this));
}
