/*
 * Builds the web export dialog's three tabs, each bound to one of the dialog's own options
 * records; tagged-only is allowed only when the dialog is not for a report page, while the options
 * tab receives the flag unchanged.
 */
#include "app/export/ExportWebDialog.h"

#include "app/export/ExportIndividualsTab.h"
#include "app/export/ExportWebFieldsTab.h"
#include "app/export/ExportWebOptionsTab.h"

CExportWebDialog::CExportWebDialog(bool fReportPage, CGed* pGed, QWidget* pParent)
    : CCmnTabDialog(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_pGed(pGed)
{
    m_pIndividualsTab = new CExportIndividualsTab(!fReportPage, &m_IndividualsOptions, m_pGed, nullptr);
    m_pFieldsTab = new CExportWebFieldsTab(&m_WebFieldsOptions, nullptr);
    m_pOptionsTab = new CExportWebOptionsTab(fReportPage, &m_WebOptions, nullptr);
    AddTab(m_pIndividualsTab, tr("Individuals"));
    AddTab(m_pFieldsTab, tr("Data"));
    AddTab(m_pOptionsTab, tr("Options"));
    setWindowTitle(tr("Export Web"));
}
