#pragma once

// Setting up a text or CSV export: the individuals, the columns and the file
// format, each on a tab that edits the dialog's working copy of its record.

#include "cmn/dialogs/CmnTabDialog.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"

class CExportCSVFieldsTab;
class CExportCSVFormatTab;
class CExportIndividualsTab;
class CGed;

class CExportCSVDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    // The csv-file flag presets comma separation and quotes.
    CExportCSVDialog(CGed* pGed, bool fCSVFile, QWidget* pParent);

    CExportIndividualsOptions m_IndividualsOptions;
    CExportCSVFieldsOptions m_CSVFieldsOptions;
    CExportCSVFormatOptions m_CSVFormatOptions;
    CGed* m_pGed;
    CExportIndividualsTab* m_pIndividualsTab;
    CExportCSVFieldsTab* m_pFieldsTab;
    CExportCSVFormatTab* m_pFormatTab;
};
