/*
 * Builds the three-tab CSV export dialog; each tab gets the address of one option member of the
 * dialog and edits it in place, and only the Format tab receives the csv-file flag.
 */
#include "app/export/ExportCSVDialog.h"

#include "app/export/ExportCSVFieldsTab.h"
#include "app/export/ExportCSVFormatTab.h"
#include "app/export/ExportIndividualsTab.h"

CExportCSVDialog::CExportCSVDialog(CGed* pGed, bool fCSVFile, QWidget* pParent)
    : CCmnTabDialog(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_pGed(pGed)
{
    m_pIndividualsTab = new CExportIndividualsTab(true, &m_IndividualsOptions, m_pGed, nullptr);
    m_pFieldsTab = new CExportCSVFieldsTab(&m_CSVFieldsOptions, nullptr);
    m_pFormatTab = new CExportCSVFormatTab(&m_CSVFormatOptions, fCSVFile, nullptr);
    AddTab(m_pIndividualsTab, tr("Individuals"));
    AddTab(m_pFieldsTab, tr("Fields"));
    AddTab(m_pFormatTab, tr("Format"));
    setWindowTitle(tr("Export Text/CSV"));
}
