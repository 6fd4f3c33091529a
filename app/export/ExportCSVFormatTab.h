#pragma once

// How a CSV file is written: character set, line endings, date format,
// separator, quotation, byte-order mark and header line.

#include "app/export/ExportTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnRadioButton;
class CExportCSVFormatOptions;

class CExportCSVFormatTab : public CExportTab
{
    Q_OBJECT
public:
    // For a ".csv" file the record is preset to commas and double quotes,
    // else to tabs without quotes; the caller may assign its own after.
    CExportCSVFormatTab(CExportCSVFormatOptions* pOptions, bool fCSVFile, QWidget* pParent);

    void CreateTabLayout() override {}
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CExportCSVFormatOptions* m_pOptions;
    bool m_fCSVFile;
    CCmnLabel* m_pCharacterSetLabel;
    CCmnComboBox* m_pCharacterSetComboBox;
    CCmnLabel* m_pLineEndingLabel;
    CCmnComboBox* m_pLineEndingComboBox;
    CCmnLabel* m_pDateFormatLabel;
    CCmnComboBox* m_pDateFormatComboBox;
    CCmnLabel* m_pSeparatorLabel;
    CCmnLineEdit* m_pSeparatorLineEdit;
    CCmnLabel* m_pQuoteLabel;
    CCmnLineEdit* m_pQuoteLineEdit;
    CCmnLabel* m_pLiteralQuotesLabel;
    CCmnRadioButton* m_pDoublingRadioButton;
    CCmnRadioButton* m_pEscapingRadioButton;
    CCmnCheckBox* m_pBOMCheckBox;
    CCmnCheckBox* m_pHeaderLineCheckBox;
};
