/*
 * Declares the GEDCOM fields tab, which adds three labelled case-conversion boxes to the base data
 * tab; the public constructor delegates to the private one that receives the grid shared with the
 * base.
 */
#pragma once

// What a GEDCOM export carries, and the case of its names and places.

#include "app/export/ExportDataTab.h"

class CExportGEDCOMFieldsOptions;

class CExportGEDCOMFieldsTab : public CExportDataTab
{
    Q_OBJECT
public:
    CExportGEDCOMFieldsTab(CExportGEDCOMFieldsOptions* pOptions, QWidget* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CExportGEDCOMFieldsOptions* m_pOptions;
    CCmnLabel* m_pForenamesLabel;
    CCmnComboBox* m_pForenamesComboBox;
    CCmnLabel* m_pSurnamesLabel;
    CCmnComboBox* m_pSurnamesComboBox;
    CCmnLabel* m_pPlacenamesLabel;
    CCmnComboBox* m_pPlacenamesComboBox;

private:
    explicit CExportGEDCOMFieldsTab(CExportGEDCOMFieldsOptions* pOptions, QGridLayout* pGrid, QWidget* pParent);
};
