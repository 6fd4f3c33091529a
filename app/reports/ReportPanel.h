#pragma once

// The form that edits one report, alone in the report dialog or as a page of
// the organize dialog. It keeps the report's rules: subject-based types only
// with a subject, one remembered numbering per family of types, the automatic
// title, and options enabled only where the narrative style gives them sense.

#include "cmn/dialogs/CmnPanel.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnDoubleSpinBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnSpinBox;
class CReport;

class CReportPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // The report is edited in place when the panel stores; it is not owned.
    CReportPanel(QString const& strHelpPage, CReport* pReport, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // Gives the report stack elements this panel; idempotent.
    static void InstallForStackElements();

    CReport* m_pReport;

    CCmnLabel* m_pTypeLabel;
    CCmnComboBox* m_pTypeComboBox;
    CCmnLabel* m_pNumberingLabel;
    CCmnComboBox* m_pNumberingComboBox;
    CCmnLabel* m_pOrderingLabel;
    CCmnComboBox* m_pOrderingComboBox;
    CCmnLabel* m_pGensLabel;
    CCmnSpinBox* m_pGensSpinBox;
    CCmnCheckBox* m_pIncludeOnMenuCheckBox;
    CCmnLabel* m_pTitleLabel;
    CCmnLineEdit* m_pTitleLineEdit;
    CCmnCheckBox* m_pAutoTitleCheckBox;

    CCmnComboBox* m_pNarrativeKindComboBox;
    CCmnCheckBox* m_pNarrativeIncludesSpouseInfoCheckBox;
    CCmnCheckBox* m_pNarrativeIncludesParentInfoCheckBox;
    CCmnCheckBox* m_pNarrativeSingleParaCheckBox;
    CCmnCheckBox* m_pNarrativeIncludesEventsCheckBox;
    CCmnCheckBox* m_pNarrativeIncludesChildSummaryCheckBox;
    CCmnCheckBox* m_pNarrativeIncludesFamilyRecordLinksCheckBox;
    CCmnCheckBox* m_pNarrativeIncludesIndividualRecordLinksCheckBox;

    CCmnCheckBox* m_pIncludeThumbnailCheckBox;
    CCmnDoubleSpinBox* m_pThumbnailWidthSpinBox;
    CCmnCheckBox* m_pIncludeChronologyCheckBox;
    CCmnCheckBox* m_pIncludeEventsCheckBox;
    CCmnCheckBox* m_pIncludeAttributesCheckBox;
    CCmnCheckBox* m_pIncludeLdsOrdinancesCheckBox;
    CCmnCheckBox* m_pIncludeFamilyChartAsAChildCheckBox;
    CCmnCheckBox* m_pIncludeFamilyChartsAsASpouseCheckBox;
    CCmnCheckBox* m_pIncludePedigreeChartCheckBox;
    CCmnCheckBox* m_pIncludeDescendantsChartCheckBox;
    CCmnCheckBox* m_pIncludeDetailsCheckBox;

    CCmnLabel* m_pFootnotesLabel;
    CCmnComboBox* m_pFootnotesComboBox;

    // The numbering chosen for each family of types, kept between load and
    // store so that switching the type back restores the earlier choice.
    int m_nAncestorNumbering = 0;
    int m_nDescendantNumbering = 0;
    int m_nOtherNumbering = 0;
    int m_nNumberingBuiltForType = -1;
    bool m_fRebuildingTypes = true;
    bool m_fRebuildingNumbering = true;
    // Exchanges in progress: loading must not look like the user's changes.
    int m_nExchangeDepth = 0;

public slots:
    void Slot_currentIndexChanged_Type(int nIndex);
    void Slot_stateChanged_AutoTitle(int nState);
    void Slot_currentIndexChanged_Numbering(int nIndex);
    void Slot_currentIndexChanged_NarrativeKind(int nIndex);
    void Slot_stateChanged_IncludeThumbnail(int nState);

private:
    void UpdateAutoTitle();
    void RebuildNumberingList();
    void RememberNumbering();
    void UpdateNarrativeControls();
    void UpdateThumbnailWidthEnabling();
};
