#pragma once

// Setting up a GEDCOM export: the individuals, the fields and the file format,
// each on a tab that edits the dialog's working copy of its option record.

#include "cmn/dialogs/CmnTabDialog.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"

class CExportGEDCOMFieldsTab;
class CExportGEDCOMFormatTab;
class CExportIndividualsTab;
class CGed;

class CExportGEDCOMDialog : public CCmnTabDialog
{
    Q_OBJECT
public:
    CExportGEDCOMDialog(CGed* pGed, QWidget* pParent);

    CExportIndividualsOptions m_IndividualsOptions;
    CExportGEDCOMFieldsOptions m_GEDCOMFieldsOptions;
    CExportGEDCOMFormatOptions m_GEDCOMFormatOptions;
    CGed* m_pGed;
    CExportIndividualsTab* m_pIndividualsTab;
    CExportGEDCOMFieldsTab* m_pFieldsTab;
    CExportGEDCOMFormatTab* m_pFormatTab;
};
