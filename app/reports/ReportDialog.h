#pragma once

// The dialog of "Create Report..." and "Report Properties...": one report
// panel over the dialog's own copy of a report, which the caller fills before
// the run and reads after an accepted one.

#include "cmn/dialogs/CmnPanelDialog.h"
#include "ged/settings/Report.h"

class CReportPanel;

class CReportDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    explicit CReportDialog(QWidget* pParent);

    CReportPanel* Panel() const;

    CReport m_report;
};
