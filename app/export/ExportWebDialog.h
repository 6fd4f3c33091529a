#pragma once

// Setting up a web site export, or one report's page: the individuals, the
// data shown and the page options, each on a tab that edits the dialog's
// working copy of its record.

#include "cmn/dialogs/CmnTabDialog.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"

class CExportIndividualsTab;
class CExportWebFieldsTab;
class CExportWebOptionsTab;
class CGed;

class CExportWebDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    // For one report's page the tagged-only choice is not offered and the
    // page may be made self-contained.
    CExportWebDialog(bool fReportPage, CGed* pGed, QWidget* pParent);

    CExportIndividualsOptions m_IndividualsOptions;
    CExportWebOptions m_WebOptions;
    CExportWebFieldsOptions m_WebFieldsOptions;
    CGed* m_pGed;
    CExportIndividualsTab* m_pIndividualsTab;
    CExportWebOptionsTab* m_pOptionsTab;
    CExportWebFieldsTab* m_pFieldsTab;
};
