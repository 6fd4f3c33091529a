/*
 * Declares the tab for CSV column choices and the case of names and places; all its widgets are
 * built in the constructor, so CreateTabLayout is empty.
 */
#pragma once

// The columns of a CSV export and the case of its names and places.

#include "app/export/ExportTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnGroupBox;
class CCmnLabel;
class CExportCSVFieldsOptions;

class CExportCSVFieldsTab : public CExportTab
{
    Q_OBJECT
public:
    // pOptions is kept as a pointer, not copied, and must stay valid while the tab exchanges data.
    CExportCSVFieldsTab(CExportCSVFieldsOptions* pOptions, QWidget* pParent);

    void CreateTabLayout() override {}
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CExportCSVFieldsOptions* m_pOptions;
    CCmnGroupBox* m_pColumnsGroupBox;
    CCmnCheckBox* m_pIDCheckBox;
    CCmnCheckBox* m_pNameCheckBox;
    CCmnCheckBox* m_pDOBCheckBox;
    CCmnCheckBox* m_pPOBCheckBox;
    CCmnCheckBox* m_pDODCheckBox;
    CCmnCheckBox* m_pPODCheckBox;
    CCmnCheckBox* m_pSpouseIDCheckBox;
    CCmnCheckBox* m_pSpouseNameCheckBox;
    CCmnCheckBox* m_pDOMCheckBox;
    CCmnCheckBox* m_pPOMCheckBox;
    CCmnCheckBox* m_pChildrenCheckBox;
    CCmnCheckBox* m_pAllSpousesCheckBox;
    CCmnCheckBox* m_pSplitNamesCheckBox;
    CCmnLabel* m_pForenameLabel;
    CCmnComboBox* m_pForenameComboBox;
    CCmnLabel* m_pSurnameLabel;
    CCmnComboBox* m_pSurnameComboBox;
    CCmnLabel* m_pPlacenameLabel;
    CCmnComboBox* m_pPlacenameComboBox;
};
