/*
 * Builds the ancestors dialog around a panel that edits the dialog's own selection in place.
 */
#include "app/selection/AncestorsDialog.h"

#include "app/selection/AncestorsPanel.h"

CAncestorsDialog::CAncestorsDialog(QString const& strHelpPage, bool fSubjectIsIndividual, QWidget* pParent)
    : CCmnPanelDialog(pParent)
{
    SetPanel(new CAncestorsPanel(strHelpPage, &m_selection, fSubjectIsIndividual, m_pMainLayout, this));
}
