#pragma once

// What a web site export shows (its "Data" tab).

#include "app/export/ExportDataTab.h"

class CExportWebFieldsOptions;

class CExportWebFieldsTab : public CExportDataTab
{
    Q_OBJECT
public:
    CExportWebFieldsTab(CExportWebFieldsOptions* pOptions, QWidget* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CExportWebFieldsOptions* m_pOptions;

private:
    CExportWebFieldsTab(CExportWebFieldsOptions* pOptions, QGridLayout* pGrid, QWidget* pParent);
};
