/*
 * Builds the dialog's single report panel over its own m_report, and returns that panel as a
 * CReportPanel.
 */
#include "app/reports/ReportDialog.h"

#include "app/reports/ReportPanel.h"

CReportDialog::CReportDialog(QWidget* pParent)
    : CCmnPanelDialog(pParent)
{
    SetPanel(new CReportPanel(QStringLiteral("CReportDialog.html"), &m_report, m_pMainLayout, this));
}

CReportPanel* CReportDialog::Panel() const
{
    return static_cast<CReportPanel*>(m_pPanel.data());
}
