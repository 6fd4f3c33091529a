/*
 * Declares the pedigree, descendant and family chart preference panels, each derived from
 * CChartSettingsPanel. Each holds one row object per group of controls and pointers to the extra
 * labels and widgets its constructor creates. Every member is public: the constructor fills them
 * and DoDataExchange reads them back.
 */
#pragma once

// The "Pedigree Charts", "Descendant Charts" and "Family Charts" entries of
// the preferences' Style tab.

#include "app/prefs/ChartSettingsPanel.h"

class CCmnSpinBox;
class CDescChartSettings;
class CFamilyChartSettings;
class CPedChartSettings;

// Pedigree form: head, one details row, two box geometry rows, one gap row and three box style
// rows.
class CPedChartSettingsPanel : public CChartSettingsPanel
{
    Q_OBJECT
public:
    CPedChartSettingsPanel(QString const& strHelpPage, CPedChartSettings* pSettings, QVBoxLayout* pLayout,
                           QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // The row objects keep pointers into this settings object from Init, so it has to stay valid
    // for as long as DoDataExchange can run.
    CPedChartSettings* m_pSettings;
    CChartSettingsHeadControls m_head;
    CChartBoxDetailsRow m_detailsRow;
    CChartBoxGeometryRow m_subjectMetricsRow;
    CChartBoxGeometryRow m_ancestorMetricsRow;
    // Set by the constructor to the shared label of the gap row; null until then.
    CCmnLabel* m_pBoxGapsLabel = nullptr;
    CChartSizeRow m_boxGapRow;
    CChartBoxStyleRow m_maleBoxRow;
    CChartBoxStyleRow m_femaleBoxRow;
    CChartBoxStyleRow m_subjectBoxRow;
};

// Descendant form: like the pedigree form, plus a generation count, two spouse check boxes and two
// gaps.
class CDescChartSettingsPanel : public CChartSettingsPanel
{
    Q_OBJECT
public:
    CDescChartSettingsPanel(QString const& strHelpPage, CDescChartSettings* pSettings, QVBoxLayout* pLayout,
                            QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CDescChartSettings* m_pSettings;
    CChartSettingsHeadControls m_head;
    // Filled through AddCountRow's reference parameter while the spin box below is returned.
    CCmnLabel* m_pMaxGensLabel = nullptr;
    CCmnSpinBox* m_pMaxGensSpinBox = nullptr;
    // These two check boxes are exchanged directly in DoDataExchange rather than through a row
    // object.
    CCmnCheckBox* m_pIncludesSpousesCheckBox = nullptr;
    CCmnCheckBox* m_pIncludesSpousesWithNoIssueCheckBox = nullptr;
    CChartBoxDetailsRow m_spouseDetailsRow;
    CChartBoxDetailsRow m_descendantDetailsRow;
    CChartBoxGeometryRow m_descendantMetricsRow;
    CChartBoxGeometryRow m_spouseMetricsRow;
    CCmnLabel* m_pBoxGapsLabel = nullptr;
    CChartSizeRow m_descendantGapRow;
    CChartSizeRow m_spouseGapRow;
    CChartBoxStyleRow m_maleBoxRow;
    CChartBoxStyleRow m_femaleBoxRow;
    CChartBoxStyleRow m_unknownSexBoxRow;
    CChartBoxStyleRow m_spouseBoxRow;
    CChartBoxStyleRow m_subjectBoxRow;
    CChartBoxStyleRow m_duplicateBoxRow;
};

// Family form: a children-per-row count, parent and child rows, two gaps and four box style rows.
class CFamilyChartSettingsPanel : public CChartSettingsPanel
{
    Q_OBJECT
public:
    CFamilyChartSettingsPanel(QString const& strHelpPage, CFamilyChartSettings* pSettings, QVBoxLayout* pLayout,
                              QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CFamilyChartSettings* m_pSettings;
    CChartSettingsHeadControls m_head;
    // Filled through AddCountRow's reference parameter, like the descendant form's count label.
    CCmnLabel* m_pMaxChildrenLabel = nullptr;
    CCmnSpinBox* m_pMaxChildrenSpinBox = nullptr;
    CChartBoxDetailsRow m_parentDetailsRow;
    CChartBoxDetailsRow m_childDetailsRow;
    CChartBoxGeometryRow m_parentMetricsRow;
    CChartBoxGeometryRow m_childMetricsRow;
    CCmnLabel* m_pBoxGapsLabel = nullptr;
    CChartSizeRow m_parentsGapRow;
    CChartSizeRow m_childrenGapRow;
    CChartBoxStyleRow m_maleBoxRow;
    CChartBoxStyleRow m_femaleBoxRow;
    CChartBoxStyleRow m_unknownSexBoxRow;
    CChartBoxStyleRow m_highlightBoxRow;
};
