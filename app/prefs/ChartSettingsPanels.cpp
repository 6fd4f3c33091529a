/*
 * Builds the pedigree, descendant and family chart preference forms, and moves their values to and
 * from the settings objects. Each constructor first binds every row object to its label and
 * settings field(s) with Init, then lays the rows' controls into one grid with CreateControls, and
 * finally hands the grid to FinishForm. So for each row, Init runs before CreateControls.
 * DoDataExchange walks the same rows, head first and footnotes last, and stops at the first
 * exchange that fails. The unnamed-namespace helpers hold the pieces the three forms share: a
 * count spin box row, the "Box gaps:" label and the closing steps.
 */
#include "app/prefs/ChartSettingsPanels.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnSpinBoxes.h"
#include "ged/settings/DescChartSettings.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/PedChartSettings.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// Bounds passed to CmnCreateSpinBox by AddCountRow, so the descendant form's generation count and
// the family form's children-per-row count share one range.
const int s_nMinCount = 3;
const int s_nMaxCount = 20;
// Flags for the box layout that wraps a lone control before it goes into a grid cell; the same
// value is used for the spin boxes and for the descendant form's pair of check boxes.
const int s_nBoxFlags = ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch;

// A count from 3 to 20 with its label, in columns 0 and 1 of the row.
CCmnSpinBox* AddCountRow(CCmnPanel* pPanel, QGridLayout* pGrid, int nRow, QString const& strLabel,
                         QString const& strKey, CCmnLabel*& pLabel)
{
    // The spin box is created before the label because setBuddy needs it; with a buddy set, the
    // label's mnemonic moves focus to the spin box.
    CCmnSpinBox* pSpinBox = CmnCreateSpinBox(s_nMinCount, s_nMaxCount);
    pPanel->SetWhatsThis(pSpinBox, strKey);
    // The label goes back through the pLabel reference so the caller can keep it as a member
    // beside the returned spin box.
    pLabel = new CCmnLabel(strLabel);
    pLabel->setBuddy(pSpinBox);
    pGrid->addWidget(pLabel, nRow, 0);
    // Only columns 0 and 1 are used here, which leaves column 2 of the same row free for the
    // caller, as the descendant form does with its check boxes.
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, pSpinBox), nRow, 1);
    return pSpinBox;
}

// Only the label, in column 0: the size rows placed afterwards on the same grid row supply the
// controls, starting at column 1.
CCmnLabel* AddBoxGapsLabel(QGridLayout* pGrid, int nRow)
{
    auto* pLabel = new CCmnLabel(QStringLiteral("Box gaps:"));
    pGrid->addWidget(pLabel, nRow, 0);
    return pLabel;
}

// Closes each form the same way. The filled grid joins the panel's vertical layout, and a stretch
// of factor 1 below it takes any extra height so the rows stay packed at the top. Initial focus
// goes to the head's font edit, which m_head.CreateControls has to have created by then.
void FinishForm(CCmnPanel* pPanel, QGridLayout* pGrid, CChartSettingsHeadControls const& head)
{
    pPanel->m_pLayout->addLayout(pGrid);
    pPanel->m_pLayout->addStretch(1);
    pPanel->m_pInitialFocusWidget = head.m_pFontEdit;
}

} // namespace

CPedChartSettingsPanel::CPedChartSettingsPanel(QString const& strHelpPage, CPedChartSettings* pSettings,
                                               QVBoxLayout* pLayout, QObject* pParent)
    : CChartSettingsPanel(pLayout, pParent), m_pSettings(pSettings)
{
    m_strHelpPage = strHelpPage;
    CPedChartSettings& s = *pSettings;
    m_head.Init(&s);
    m_detailsRow.Init(QStringLiteral("Details:"), &s.m_details);
    m_ancestorMetricsRow.Init(QStringLiteral("Ancestor box metrics:"), &s.m_ancestorBoxGeometry);
    m_subjectMetricsRow.Init(QStringLiteral("Subject box metrics:"), &s.m_rootBoxGeometry);
    // Empty label, because the shared "Box gaps:" label in column 0 of the same grid row names
    // this row; it is placed from column 1 to sit beside that label.
    m_boxGapRow.Init(QString(), &s.m_sizeBoxGap, true);
    m_subjectBoxRow.Init(QStringLiteral("Subject box:"), &s.m_rootColours, &s.m_rootBorder);
    m_maleBoxRow.Init(QStringLiteral("Male ancestor boxes:"), &s.m_maleColours, &s.m_maleBorder);
    m_femaleBoxRow.Init(QStringLiteral("Female ancestor boxes:"), &s.m_femaleColours, &s.m_femaleBorder);

    auto* pGrid = new QGridLayout;
    // The form's own rows start at grid row 2, after the head's controls.
    m_head.CreateControls(this, pGrid);
    // For each CreateControls call, the fourth argument is the grid row and the fifth the first
    // column. Rows that carry their own label start at 0; gap rows start at 1 or 2 beside the
    // shared label.
    m_detailsRow.CreateControls(this, QStringLiteral("Details"), pGrid, 2, 0);
    m_ancestorMetricsRow.CreateControls(this, QStringLiteral("AncestorMetrics"), pGrid, 3, 0);
    m_subjectMetricsRow.CreateControls(this, QStringLiteral("SubjectMetrics"), pGrid, 4, 0);
    m_pBoxGapsLabel = AddBoxGapsLabel(pGrid, 5);
    m_boxGapRow.CreateControls(this, QStringLiteral("Boxgap"), pGrid, 5, 1);
    m_subjectBoxRow.CreateControls(this, QStringLiteral("SubjectBox"), pGrid, 6, 0);
    m_maleBoxRow.CreateControls(this, QStringLiteral("MaleBoxes"), pGrid, 7, 0);
    m_femaleBoxRow.CreateControls(this, QStringLiteral("FemaleBoxes"), pGrid, 8, 0);
    // The footnotes control takes the row just after the last style row, row 9 here, and is
    // exchanged last in DoDataExchange as well.
    m_head.CreateFootnotesControl(this, pGrid, 9);
    FinishForm(this, pGrid, m_head);
}

bool CPedChartSettingsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    // The || chain runs left to right and stops at the first exchange that returns false. The
    // remaining rows are then skipped and EndDataExchange is not called.
    if (!m_head.DoDataExchange(pDX) || !m_detailsRow.DoDataExchange(pDX)
        || !m_ancestorMetricsRow.DoDataExchange(pDX) || !m_subjectMetricsRow.DoDataExchange(pDX)
        || !m_boxGapRow.DoDataExchange(pDX) || !m_subjectBoxRow.DoDataExchange(pDX)
        || !m_maleBoxRow.DoDataExchange(pDX) || !m_femaleBoxRow.DoDataExchange(pDX)
        || !m_head.ExchangeFootnotes(pDX))
        return false;
    // Reached only when every row's exchange returned true.
    return EndDataExchange(pDX);
}

CDescChartSettingsPanel::CDescChartSettingsPanel(QString const& strHelpPage, CDescChartSettings* pSettings,
                                                 QVBoxLayout* pLayout, QObject* pParent)
    : CChartSettingsPanel(pLayout, pParent), m_pSettings(pSettings)
{
    m_strHelpPage = strHelpPage;
    CDescChartSettings& s = *pSettings;
    m_head.Init(&s);
    m_spouseDetailsRow.Init(QStringLiteral("Spouse details:"), &s.m_indiSpouse);
    m_descendantDetailsRow.Init(QStringLiteral("Descendant details:"), &s.m_indiDescendant);
    m_spouseMetricsRow.Init(QStringLiteral("Spouse box metrics:"), &s.m_spouseBoxGeometry);
    m_descendantMetricsRow.Init(QStringLiteral("Descendant box metrics:"), &s.m_descendantBoxGeometry);
    // The two gap rows carry their own short labels because they share grid row 7 with the single
    // "Box gaps:" label.
    m_descendantGapRow.Init(QStringLiteral("Descendants:"), &s.m_sizeDescendantGap, true);
    m_spouseGapRow.Init(QStringLiteral("Spouses:"), &s.m_sizeSpouseGap, true);
    m_maleBoxRow.Init(QStringLiteral("Male boxes:"), &s.m_maleColours, &s.m_maleBorder);
    m_femaleBoxRow.Init(QStringLiteral("Female boxes:"), &s.m_femaleColours, &s.m_femaleBorder);
    m_unknownSexBoxRow.Init(QStringLiteral("Unknown sex boxes:"), &s.m_unknownSexColours, &s.m_unknownSexBorder);
    m_spouseBoxRow.Init(QStringLiteral("Spouse boxes:"), &s.m_spouseColours, &s.m_spouseBorder);
    m_subjectBoxRow.Init(QStringLiteral("Subject box:"), &s.m_subjectColours, &s.m_subjectBorder);
    m_duplicateBoxRow.Init(QStringLiteral("Duplicate boxes:"), &s.m_duplicateColours, &s.m_duplicateBorder);

    auto* pGrid = new QGridLayout;
    m_head.CreateControls(this, pGrid);
    // Row 2 holds the generation count in columns 0 and 1, and the two spouse check boxes in
    // column 2.
    m_pMaxGensSpinBox = AddCountRow(this, pGrid, 2, QStringLiteral("Max #generations:"), QStringLiteral("MaxGens"),
                                    m_pMaxGensLabel);
    m_pIncludesSpousesCheckBox = new CCmnCheckBox(QStringLiteral("Includes spouses"));
    SetWhatsThis(m_pIncludesSpousesCheckBox, QStringLiteral("IncludesSpouses"));
    m_pIncludesSpousesWithNoIssueCheckBox = new CCmnCheckBox(QStringLiteral("Includes spouses without issue"));
    SetWhatsThis(m_pIncludesSpousesWithNoIssueCheckBox, QStringLiteral("IncludesSpousesWithNoIssue"));
    // Both check boxes share one box layout, so they sit side by side in the single cell at row 2,
    // column 2.
    pGrid->addLayout(
        CmnCreateBoxLayout(s_nBoxFlags, m_pIncludesSpousesCheckBox, m_pIncludesSpousesWithNoIssueCheckBox), 2, 2);
    m_spouseDetailsRow.CreateControls(this, QStringLiteral("SpouseDetails"), pGrid, 3, 0);
    m_descendantDetailsRow.CreateControls(this, QStringLiteral("DescendantDetails"), pGrid, 4, 0);
    m_spouseMetricsRow.CreateControls(this, QStringLiteral("SpouseMetrics"), pGrid, 5, 0);
    m_descendantMetricsRow.CreateControls(this, QStringLiteral("DescendantMetrics"), pGrid, 6, 0);
    m_pBoxGapsLabel = AddBoxGapsLabel(pGrid, 7);
    // Descendants gap in column 1 and spouses gap in column 2, both on row 7 after the label in
    // column 0.
    m_descendantGapRow.CreateControls(this, QStringLiteral("DescendantsBoxgap"), pGrid, 7, 1);
    m_spouseGapRow.CreateControls(this, QStringLiteral("SpousesBoxgap"), pGrid, 7, 2);
    m_maleBoxRow.CreateControls(this, QStringLiteral("MaleBoxes"), pGrid, 8, 0);
    m_femaleBoxRow.CreateControls(this, QStringLiteral("FemaleBoxes"), pGrid, 9, 0);
    m_unknownSexBoxRow.CreateControls(this, QStringLiteral("UnknownsexBoxes"), pGrid, 10, 0);
    m_spouseBoxRow.CreateControls(this, QStringLiteral("SpouseBoxes"), pGrid, 11, 0);
    m_subjectBoxRow.CreateControls(this, QStringLiteral("SubjectBox"), pGrid, 12, 0);
    m_duplicateBoxRow.CreateControls(this, QStringLiteral("DuplicateBoxes"), pGrid, 13, 0);
    // The footnotes control goes on row 14, after the duplicate box row on 13.
    m_head.CreateFootnotesControl(this, pGrid, 14);
    FinishForm(this, pGrid, m_head);
}

bool CDescChartSettingsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CDescChartSettings& s = *m_pSettings;
    // The count and the two check boxes are exchanged directly through pDX, with an empty string
    // as last argument, right after the head to match their place on row 2. The metrics rows are
    // exchanged descendant first, then spouse, the reverse of their grid order.
    if (!m_head.DoDataExchange(pDX) || !pDX->ExchangeSpinBox(s.m_nMaxGens, m_pMaxGensSpinBox, QString())
        || !pDX->ExchangeCheck(s.m_bIncludesSpouses, m_pIncludesSpousesCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bIncludesSpousesWithNoIssue, m_pIncludesSpousesWithNoIssueCheckBox, QString())
        || !m_spouseDetailsRow.DoDataExchange(pDX) || !m_descendantDetailsRow.DoDataExchange(pDX)
        || !m_descendantMetricsRow.DoDataExchange(pDX) || !m_spouseMetricsRow.DoDataExchange(pDX)
        || !m_descendantGapRow.DoDataExchange(pDX) || !m_spouseGapRow.DoDataExchange(pDX)
        || !m_maleBoxRow.DoDataExchange(pDX) || !m_femaleBoxRow.DoDataExchange(pDX)
        || !m_unknownSexBoxRow.DoDataExchange(pDX) || !m_spouseBoxRow.DoDataExchange(pDX)
        || !m_subjectBoxRow.DoDataExchange(pDX) || !m_duplicateBoxRow.DoDataExchange(pDX)
        || !m_head.ExchangeFootnotes(pDX))
        return false;
    return EndDataExchange(pDX);
}

CFamilyChartSettingsPanel::CFamilyChartSettingsPanel(QString const& strHelpPage, CFamilyChartSettings* pSettings,
                                                     QVBoxLayout* pLayout, QObject* pParent)
    : CChartSettingsPanel(pLayout, pParent), m_pSettings(pSettings)
{
    m_strHelpPage = strHelpPage;
    CFamilyChartSettings& s = *pSettings;
    m_head.Init(&s);
    m_parentDetailsRow.Init(QStringLiteral("Parent details:"), &s.m_parentsDetails);
    m_childDetailsRow.Init(QStringLiteral("Child details:"), &s.m_childrenDetails);
    m_parentMetricsRow.Init(QStringLiteral("Parent box metrics:"), &s.m_parentBoxGeometry);
    m_childMetricsRow.Init(QStringLiteral("Child box metrics:"), &s.m_childBoxGeometry);
    m_parentsGapRow.Init(QStringLiteral("Parents:"), &s.m_sizeParentsGap, true);
    m_childrenGapRow.Init(QStringLiteral("Children:"), &s.m_sizeChildrenGap, true);
    m_maleBoxRow.Init(QStringLiteral("Male boxes:"), &s.m_maleColours, &s.m_maleBorder);
    m_femaleBoxRow.Init(QStringLiteral("Female boxes:"), &s.m_femaleColours, &s.m_femaleBorder);
    m_unknownSexBoxRow.Init(QStringLiteral("Unknown sex boxes:"), &s.m_unknownSexColours, &s.m_unknownSexBorder);
    m_highlightBoxRow.Init(QStringLiteral("Highlighted individual box:"), &s.m_highlightColours,
                           &s.m_highlightBorder);

    auto* pGrid = new QGridLayout;
    m_head.CreateControls(this, pGrid);
    // Row 2 holds only the children count, so column 2 of that row stays empty in this form.
    m_pMaxChildrenSpinBox = AddCountRow(this, pGrid, 2, QStringLiteral("Max #children in a single row:"),
                                        QStringLiteral("MaxChildrenPerRow"), m_pMaxChildrenLabel);
    m_parentDetailsRow.CreateControls(this, QStringLiteral("ParentDetails"), pGrid, 3, 0);
    m_childDetailsRow.CreateControls(this, QStringLiteral("ChildDetails"), pGrid, 4, 0);
    m_parentMetricsRow.CreateControls(this, QStringLiteral("ParentMetrics"), pGrid, 5, 0);
    m_childMetricsRow.CreateControls(this, QStringLiteral("ChildMetrics"), pGrid, 6, 0);
    m_pBoxGapsLabel = AddBoxGapsLabel(pGrid, 7);
    // Parents gap in column 1 and children gap in column 2, both beside the shared label on row 7.
    m_parentsGapRow.CreateControls(this, QStringLiteral("ParentsBoxgap"), pGrid, 7, 1);
    m_childrenGapRow.CreateControls(this, QStringLiteral("ChildrenBoxgap"), pGrid, 7, 2);
    m_maleBoxRow.CreateControls(this, QStringLiteral("MaleBoxes"), pGrid, 8, 0);
    m_femaleBoxRow.CreateControls(this, QStringLiteral("FemaleBoxes"), pGrid, 9, 0);
    m_unknownSexBoxRow.CreateControls(this, QStringLiteral("UnknownsexBoxes"), pGrid, 10, 0);
    m_highlightBoxRow.CreateControls(this, QStringLiteral("HighlightedindividualBoxes"), pGrid, 11, 0);
    // The footnotes control goes on row 12, after the highlight box row on 11.
    m_head.CreateFootnotesControl(this, pGrid, 12);
    FinishForm(this, pGrid, m_head);
}

bool CFamilyChartSettingsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CFamilyChartSettings& s = *m_pSettings;
    // The children count is exchanged directly through pDX right after the head, before any row
    // object.
    if (!m_head.DoDataExchange(pDX)
        || !pDX->ExchangeSpinBox(s.m_nMaxSingleRowChildren, m_pMaxChildrenSpinBox, QString())
        || !m_parentDetailsRow.DoDataExchange(pDX) || !m_childDetailsRow.DoDataExchange(pDX)
        || !m_parentMetricsRow.DoDataExchange(pDX) || !m_childMetricsRow.DoDataExchange(pDX)
        || !m_parentsGapRow.DoDataExchange(pDX) || !m_childrenGapRow.DoDataExchange(pDX)
        || !m_maleBoxRow.DoDataExchange(pDX) || !m_femaleBoxRow.DoDataExchange(pDX)
        || !m_unknownSexBoxRow.DoDataExchange(pDX) || !m_highlightBoxRow.DoDataExchange(pDX)
        || !m_head.ExchangeFootnotes(pDX))
        return false;
    return EndDataExchange(pDX);
}
