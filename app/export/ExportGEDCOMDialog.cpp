/*
 * Builds the three-tab GEDCOM export dialog. Each tab gets the address of one option member of the
 * dialog and edits it in place. The ampersands in the tab titles give each tab a keyboard
 * mnemonic.
 */
#include "app/export/ExportGEDCOMDialog.h"

#include "app/export/ExportGEDCOMFieldsTab.h"
#include "app/export/ExportGEDCOMFormatTab.h"
#include "app/export/ExportIndividualsTab.h"

CExportGEDCOMDialog::CExportGEDCOMDialog(CGed* pGed, QWidget* pParent)
    : CCmnTabDialog(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_pGed(pGed)
{
    m_pIndividualsTab = new CExportIndividualsTab(true, &m_IndividualsOptions, m_pGed, nullptr);
    m_pFieldsTab = new CExportGEDCOMFieldsTab(&m_GEDCOMFieldsOptions, nullptr);
    m_pFormatTab = new CExportGEDCOMFormatTab(&m_GEDCOMFormatOptions, nullptr);
    AddTab(m_pIndividualsTab, tr("&Individuals"));
    AddTab(m_pFieldsTab, tr("&Fields"));
    AddTab(m_pFormatTab, tr("For&mat"));
    setWindowTitle(tr("Export GEDCOM"));
}
