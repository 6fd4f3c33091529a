#pragma once

// How a GEDCOM file is written: character set, line endings, byte-order
// mark, indentation and the lines the program does not understand.

#include "app/export/ExportTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CExportGEDCOMFormatOptions;

class CExportGEDCOMFormatTab : public CExportTab
{
    Q_OBJECT
public:
    CExportGEDCOMFormatTab(CExportGEDCOMFormatOptions* pOptions, QWidget* pParent);

    void CreateTabLayout() override {}
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CExportGEDCOMFormatOptions* m_pOptions;
    CCmnLabel* m_pCodecLabel;
    CCmnComboBox* m_pCodecComboBox;
    CCmnLabel* m_pLineEndingLabel;
    CCmnComboBox* m_pLineEndingComboBox;
    CCmnCheckBox* m_pWriteBOMCheckBox;
    CCmnCheckBox* m_pWithIndentationCheckBox;
    CCmnCheckBox* m_pExportUnexpectedTagsCheckBox;
    CCmnCheckBox* m_pExportNonStandardTagsCheckBox;
};
