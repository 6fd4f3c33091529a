#pragma once

// The options of a web export: page extension and line endings, the site's
// title and body attributes, files inserted into the pages, how record pages
// are named, copies of pictures, a self-contained report page, the quick
// links bar and tagged records.

#include "app/export/ExportTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnPushButton;
class CExportWebOptions;

class CExportWebOptionsTab : public CExportTab
{
    Q_OBJECT
public:
    // The report-page flag adds the self-contained box.
    CExportWebOptionsTab(bool fReportPage, CExportWebOptions* pOptions, QWidget* pParent);

    void CreateTabLayout() override {}
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // Asks for a file to insert, starting from the edit's path.
    void BrowseInsertFile(CCmnLineEdit* pEdit);

    bool m_fReportPage;
    CExportWebOptions* m_pOptions;
    CCmnLabel* m_pExtensionLabel;
    CCmnLineEdit* m_pExtensionLineEdit;
    CCmnLabel* m_pLineEndingLabel;
    CCmnComboBox* m_pLineEndingComboBox;
    CCmnLabel* m_pTitleLabel;
    CCmnLineEdit* m_pTitleLineEdit;
    CCmnLabel* m_pBodyAttributesLabel;
    CCmnLineEdit* m_pBodyAttributesLineEdit;
    CCmnLabel* m_pHeadInsertFileLabel;
    CCmnLineEdit* m_pHeadInsertFileLineEdit;
    CCmnPushButton* m_pHeadInsertFileButton;
    CCmnLabel* m_pBodyStartInsertFileLabel;
    CCmnLineEdit* m_pBodyStartInsertFileLineEdit;
    CCmnPushButton* m_pBodyStartInsertFileButton;
    CCmnLabel* m_pBodyEndInsertFileLabel;
    CCmnLineEdit* m_pBodyEndInsertFileLineEdit;
    CCmnPushButton* m_pBodyEndInsertFileButton;
    CCmnLabel* m_pIndexContentInsertFileLabel;
    CCmnLineEdit* m_pIndexContentInsertFileLineEdit;
    CCmnPushButton* m_pIndexContentInsertFileButton;
    CCmnLabel* m_pNonIndexContentInsertFileLabel;
    CCmnLineEdit* m_pNonIndexContentInsertFileLineEdit;
    CCmnPushButton* m_pNonIndexContentInsertFileButton;
    CCmnLabel* m_pEIDLabel;
    CCmnComboBox* m_pEIDTypeComboBox;
    CCmnLineEdit* m_pEIDTagLineEdit;
    CCmnCheckBox* m_pCopyLocalFilesCheckBox;
    CCmnCheckBox* m_pSelfContainedCheckBox = nullptr;
    CCmnCheckBox* m_pIncludeQuickLinksBarCheckBox;
    CCmnCheckBox* m_pShowTaggedRecordsCheckBox;

public slots:
    void Slot_clicked_HeadInsertFile();
    void Slot_clicked_BodyStartInsertFile();
    void Slot_clicked_BodyEndInsertFile();
    void Slot_clicked_IndexContentInsertFile();
    void Slot_clicked_NonIndexContentInsertFile();
};
