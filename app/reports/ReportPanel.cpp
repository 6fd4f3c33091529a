/*
 * Builds and drives the report form: the constructor lays out an eight-row grid of type,
 * numbering, ordering, generations, title, narrative, other elements and footnotes, and
 * DoDataExchange moves a CReport's fields to and from those controls. A load refills the type list
 * from the report's subject and rebuilds the numbering list for the loaded type. Meanwhile an
 * exchange depth counter and two rebuilding flags keep the slots from taking these programmatic
 * changes for the user's. Afterwards the slots keep the automatic title, the numbering list and
 * the enabled state of the narrative and element options in step as the user edits. Numbering is
 * never read from its combo box on store: three remembered indexes, one per family of types, carry
 * it.
 */
#include "app/reports/ReportPanel.h"

#include "app/prefs/PrefsHelpers.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnSpinBoxes.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/ReportStackElt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Keeps the panel's count of exchanges in progress right on every way out.
class CExchangeDepth
{
public:
    // The count goes up here and down in the destructor, so nested exchanges each add one and the
    // slots stay muted until the outermost one ends.
    explicit CExchangeDepth(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~CExchangeDepth() { --m_nDepth; }
    // Copying is deleted because a copy would lower the shared count a second time when destroyed.
    CExchangeDepth(CExchangeDepth const&) = delete;
    CExchangeDepth& operator=(CExchangeDepth const&) = delete;

private:
    int& m_nDepth;
};

// Returns a new combo box with the entries in the given order; the enum exchanges map the current
// index straight to a value, so that order matters.
CCmnComboBox* NewComboBox(QStringList const& listEntries)
{
    auto* pBox = new CCmnComboBox;
    pBox->addItems(listEntries);
    return pBox;
}

// The buddy makes the label's mnemonic, when it has one, move focus to the given control.
CCmnLabel* NewBuddyLabel(QString const& strText, QWidget* pBuddy)
{
    auto* pLabel = new CCmnLabel(strText);
    pLabel->setBuddy(pBuddy);
    return pLabel;
}

// The title each type gives a report whose title is automatic.
QString AutoTitle(int nType, QString const& strSubjectName)
{
    // Indexes follow the order DoDataExchange fills the type list: 0 all, 1 tagged, 2 ancestors, 3
    // ancestors with children, 4 descendants; 2 and 3 share one title. For index 2 and a subject
    // named X the result is "Ancestors of X"; index -1, from an empty combo box, gives an empty
    // string.
    switch (nType)
    {
    case 0: return QStringLiteral("All Individuals");
    case 1: return QStringLiteral("All Tagged Individuals");
    case 2:
    case 3: return QStringLiteral("Ancestors of %1").arg(strSubjectName);
    case 4: return QStringLiteral("Descendants of %1").arg(strSubjectName);
    default: return QString();
    }
}

// Builds the panel a stack element shows, editing that element's own settings in place under the
// organize dialog's help page.
CCmnPanel* CreateReportPanel(CCmnStdStackElt<CReport>* pElt, QVBoxLayout* pLayout, QObject* pParent)
{
    return new CReportPanel(QStringLiteral("CReportsDialog.html"), &pElt->m_settings, pLayout, pParent);
}

} // namespace

CReportPanel::CReportPanel(QString const& strHelpPage, CReport* pReport, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pReport(pReport)
{
    // Set before the SetWhatsThis calls below, since the help page prefixes each control's
    // what's-this key.
    m_strHelpPage = strHelpPage;
    // Labels go in column 0 and controls or row layouts in column 1, rows 0 to 7 in screen order.
    auto* pGrid = new QGridLayout;

    // The one wide entry makes the layout reserve room for the longest title.
    m_pTypeComboBox = NewComboBox(
        {QStringLiteral("All Individuals BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH BLAH ")});
    m_pTypeLabel = NewBuddyLabel(QStringLiteral("Type:"), m_pTypeComboBox);
    pGrid->addWidget(m_pTypeLabel, 0, 0);
    pGrid->addWidget(m_pTypeComboBox, 0, 1);
    SetWhatsThis(m_pTypeComboBox, QStringLiteral("Type"));

    // Left empty here; RebuildNumberingList fills it for the current type at each load and each
    // type change.
    m_pNumberingComboBox = new CCmnComboBox;
    m_pNumberingLabel = NewBuddyLabel(QStringLiteral("Numbering style:"), m_pNumberingComboBox);
    pGrid->addWidget(m_pNumberingLabel, 1, 0);
    pGrid->addWidget(m_pNumberingComboBox, 1, 1);
    SetWhatsThis(m_pNumberingComboBox, QStringLiteral("Numbering"));

    m_pOrderingComboBox = NewComboBox({QStringLiteral("Automatic"), QStringLiteral("By name"),
                                       QStringLiteral("By date of birth"),
                                       QStringLiteral("By date of birth (reverse)")});
    m_pOrderingLabel = NewBuddyLabel(QStringLiteral("Ordering:"), m_pOrderingComboBox);
    pGrid->addWidget(m_pOrderingLabel, 2, 0);
    pGrid->addWidget(m_pOrderingComboBox, 2, 1);
    SetWhatsThis(m_pOrderingComboBox, QStringLiteral("Ordering"));

    // Generations range from 1 to 99; RebuildNumberingList enables the box and its label only for
    // the subject-based types.
    m_pGensSpinBox = CmnCreateSpinBox(1, 99);
    m_pIncludeOnMenuCheckBox = new CCmnCheckBox(QStringLiteral("Include on main menu"));
    m_pGensLabel = NewBuddyLabel(QStringLiteral("Generations:"), m_pGensSpinBox);
    auto* pGensRow = new QHBoxLayout;
    pGensRow->addWidget(m_pGensSpinBox);
    pGensRow->addWidget(m_pIncludeOnMenuCheckBox);
    pGensRow->addStretch(1);
    pGrid->addWidget(m_pGensLabel, 3, 0);
    pGrid->addLayout(pGensRow, 3, 1);
    SetWhatsThis(m_pGensSpinBox, QStringLiteral("Gens"));
    SetWhatsThis(m_pIncludeOnMenuCheckBox, QStringLiteral("IncludeOnMenu"));

    m_pTitleLineEdit = new CCmnLineEdit;
    // Expanding lets the title take the row's spare width, leaving the Auto title box at its
    // natural size.
    m_pTitleLineEdit->setSizePolicy(QSizePolicy::Expanding, m_pTitleLineEdit->sizePolicy().verticalPolicy());
    m_pAutoTitleCheckBox = new CCmnCheckBox(QStringLiteral("Auto title"));
    m_pTitleLabel = NewBuddyLabel(QStringLiteral("Title:"), m_pTitleLineEdit);
    auto* pTitleRow = new QHBoxLayout;
    pTitleRow->addWidget(m_pTitleLineEdit);
    pTitleRow->addWidget(m_pAutoTitleCheckBox);
    pGrid->addWidget(m_pTitleLabel, 4, 0);
    pGrid->addLayout(pTitleRow, 4, 1);
    SetWhatsThis(m_pTitleLineEdit, QStringLiteral("Title"));
    SetWhatsThis(m_pAutoTitleCheckBox, QStringLiteral("Title"));

    // Narrative.
    auto* pNarrativeGroup = new CCmnGroupBox;
    auto* pNarrativeGrid = new QGridLayout(pNarrativeGroup);
    m_pNarrativeKindComboBox = NewComboBox(
        {QStringLiteral("None"), QStringLiteral("Compact"), QStringLiteral("Normal"), QStringLiteral("All")});
    auto* pStyleRow = new QHBoxLayout;
    pStyleRow->addWidget(NewBuddyLabel(QStringLiteral("Style:"), m_pNarrativeKindComboBox));
    pStyleRow->addWidget(m_pNarrativeKindComboBox);
    pStyleRow->addStretch(1);
    pNarrativeGrid->addLayout(pStyleRow, 0, 0);
    SetWhatsThis(m_pNarrativeKindComboBox, QStringLiteral("NarrativeKind"));
    // Describes one check box: the member that receives the new pointer, its text, its help key
    // and its cell in the group's two-column grid.
    struct SCheck
    {
        CCmnCheckBox** ppCheckBox;
        const char* pszText;
        const char* pszKey;
        int nRow;
        int nColumn;
    };
    const SCheck aNarrativeChecks[] = {
        {&m_pNarrativeIncludesSpouseInfoCheckBox, "Include spouses", "NarrativeIncludesSpouseInfo", 1, 0},
        {&m_pNarrativeIncludesParentInfoCheckBox, "Include parents", "NarrativeIncludesParentInfo", 2, 0},
        {&m_pNarrativeSingleParaCheckBox, "Single paragraph", "NarrativeSinglePara", 3, 0},
        {&m_pNarrativeIncludesEventsCheckBox, "Include events/attributes", "NarrativeIncludesEvents", 0, 1},
        {&m_pNarrativeIncludesChildSummaryCheckBox, "Include child summary", "NarrativeIncludesChildSummary", 1, 1},
        {&m_pNarrativeIncludesFamilyRecordLinksCheckBox, "Include family record links",
         "NarrativeIncludesFamilyRecordLinks", 2, 1},
        {&m_pNarrativeIncludesIndividualRecordLinksCheckBox, "Include individual record links",
         "NarrativeIncludesIndividualRecordLinks", 3, 1},
    };
    // The members are set only by this loop, so the table must list every narrative check box or
    // its pointer stays unset.
    for (SCheck const& check : aNarrativeChecks)
    {
        *check.ppCheckBox = new CCmnCheckBox(QLatin1String(check.pszText));
        pNarrativeGrid->addWidget(*check.ppCheckBox, check.nRow, check.nColumn);
        SetWhatsThis(*check.ppCheckBox, QLatin1String(check.pszKey));
    }
    auto* pNarrativeLabel = new CCmnLabel(QStringLiteral("Narrative:"));
    // Top alignment keeps the label level with the group's first row rather than its centre.
    pGrid->addWidget(pNarrativeLabel, 5, 0, Qt::AlignLeft | Qt::AlignTop);
    pGrid->addWidget(pNarrativeGroup, 5, 1);

    // Other elements.
    const QString strOtherElements = QStringLiteral("OtherElements");
    auto* pOtherGroup = new CCmnGroupBox;
    auto* pOtherGrid = new QGridLayout(pOtherGroup);
    m_pIncludeThumbnailCheckBox = new CCmnCheckBox(QStringLiteral("Image, width"));
    m_pThumbnailWidthSpinBox = CmnCreateEmSpinBox(1, 0.1, 100.0, 0.1);
    auto* pImageRow = new QHBoxLayout;
    pImageRow->addWidget(m_pIncludeThumbnailCheckBox);
    pImageRow->addWidget(m_pThumbnailWidthSpinBox);
    pImageRow->addStretch(1);
    pOtherGrid->addLayout(pImageRow, 0, 0);
    SetWhatsThis(m_pIncludeThumbnailCheckBox, strOtherElements);
    SetWhatsThis(m_pIncludeThumbnailCheckBox, QStringLiteral("IncludeThumbnail"));
    SetWhatsThis(m_pThumbnailWidthSpinBox, strOtherElements);
    // These entries carry no key of their own; the loop below gives every box the shared
    // OtherElements key.
    const SCheck aOtherChecks[] = {
        {&m_pIncludeChronologyCheckBox, "Chronology table", nullptr, 1, 0},
        {&m_pIncludeEventsCheckBox, "Includes events table", nullptr, 2, 0},
        {&m_pIncludeAttributesCheckBox, "Attributes table", nullptr, 3, 0},
        {&m_pIncludeLdsOrdinancesCheckBox, "LDS ordinances table", nullptr, 4, 0},
        {&m_pIncludeFamilyChartAsAChildCheckBox, "Family chart (as a child)", nullptr, 0, 1},
        {&m_pIncludeFamilyChartsAsASpouseCheckBox, "Family charts (as a spouse)", nullptr, 1, 1},
        {&m_pIncludePedigreeChartCheckBox, "Pedigree chart", nullptr, 2, 1},
        {&m_pIncludeDescendantsChartCheckBox, "Descendant chart", nullptr, 3, 1},
        {&m_pIncludeDetailsCheckBox, "Details table", nullptr, 4, 1},
    };
    for (SCheck const& check : aOtherChecks)
    {
        *check.ppCheckBox = new CCmnCheckBox(QLatin1String(check.pszText));
        pOtherGrid->addWidget(*check.ppCheckBox, check.nRow, check.nColumn);
        SetWhatsThis(*check.ppCheckBox, strOtherElements);
    }
    auto* pOtherLabel = new CCmnLabel(QStringLiteral("Other elements:"));
    pGrid->addWidget(pOtherLabel, 6, 0, Qt::AlignLeft | Qt::AlignTop);
    pGrid->addWidget(pOtherGroup, 6, 1);

    m_pFootnotesComboBox = NewComboBox({QStringLiteral("None"), QStringLiteral("Separate Footnotes For Each Individual"),
                                        QStringLiteral("Combined Footnotes For All Individuals")});
    m_pFootnotesLabel = NewBuddyLabel(QStringLiteral("Footnotes:"), m_pFootnotesComboBox);
    pGrid->addWidget(m_pFootnotesLabel, 7, 0);
    pGrid->addWidget(m_pFootnotesComboBox, 7, 1);
    SetWhatsThis(m_pFootnotesComboBox, QStringLiteral("FootnotesKind"));

    // The trailing stretch keeps the form at the top of the surface's layout instead of spreading
    // its rows over extra height.
    auto* pOuter = new QVBoxLayout;
    pOuter->addLayout(pGrid);
    pOuter->addStretch(1);
    m_pLayout->addLayout(pOuter);

    // Connected only after every control is built, so construction fires none of these slots; the
    // header's flags, starting true, also hold the type and numbering slots off until the first
    // load.
    connect(m_pTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CReportPanel::Slot_currentIndexChanged_Type);
    connect(m_pAutoTitleCheckBox, &QCheckBox::stateChanged, this, &CReportPanel::Slot_stateChanged_AutoTitle);
    connect(m_pNumberingComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CReportPanel::Slot_currentIndexChanged_Numbering);
    connect(m_pNarrativeKindComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CReportPanel::Slot_currentIndexChanged_NarrativeKind);
    connect(m_pIncludeThumbnailCheckBox, &QCheckBox::stateChanged, this,
            &CReportPanel::Slot_stateChanged_IncludeThumbnail);
}

// Each call writes the same function into the stack element type's static creator, so repeating it
// changes nothing.
void CReportPanel::InstallForStackElements()
{
    CCmnStdStackElt<CReport>::s_pfnCreatePanel = &CreateReportPanel;
}

bool CReportPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    // Held for the whole exchange, so the slots ignore the signals that filling the controls
    // emits.
    CExchangeDepth depth(m_nExchangeDepth);
    // A load moves the report into the controls; a store validates the controls and writes the
    // report.
    bool const fLoad = !pDX->m_bSaveAndValidate;
    CReport& report = *m_pReport;

    // An empty title would make the report an empty slot, dropped at the next
    // load without a word, so the panel asks for one.
    if (!pDX->ExchangeLineEditText(report.m_strTitle, m_pTitleLineEdit,
                                   ECmnDataExchangeFlag::Trim | ECmnDataExchangeFlag::Required,
                                   QStringLiteral("Title")))
        return false;
    pDX->ExchangeCheck(report.m_fAutoTitle, m_pAutoTitleCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeOnMenu, m_pIncludeOnMenuCheckBox, QString());

    // The type list depends on the report: with a subject id it holds five entries naming the
    // subject, without one only the first two, so it is rebuilt at every load before the type
    // index is set.
    if (fLoad)
    {
        // Clearing and refilling emit currentIndexChanged; this flag, together with the exchange
        // depth, makes the type slot ignore them.
        m_fRebuildingTypes = true;
        m_pTypeComboBox->clear();
        m_pTypeComboBox->addItems({QStringLiteral("All Individuals"), QStringLiteral("All Tagged Individuals")});
        if (!report.m_strID.isEmpty())
        {
            m_pTypeComboBox->addItems({QStringLiteral("Ancestors of %1").arg(report.m_strSubjectName),
                                       QStringLiteral("Ancestors of %1 (with children)").arg(report.m_strSubjectName),
                                       QStringLiteral("Descendants of %1").arg(report.m_strSubjectName)});
        }
        else if (report.m_eType != EReportType::AllTaggedIndividuals)
        {
            // Without a subject only the first two types stand; a report of
            // the tagged individuals stays one.
            report.m_eType = EReportType::AllIndividuals;
        }
        m_fRebuildingTypes = false;
    }
    // Must follow the rebuild above, so the loaded index has an entry to land on, and precede
    // RebuildNumberingList, which reads the type's current index.
    PrefsExchangeEnumIndex(pDX, report.m_eType, m_pTypeComboBox);
    PrefsExchangeEnumIndex(pDX, report.m_eOrdering, m_pOrderingComboBox);

    if (fLoad)
    {
        // Set before the remembered indexes are replaced, so RebuildNumberingList skips
        // RememberNumbering, which would otherwise overwrite the freshly loaded value with
        // whatever the combo box showed before.
        m_fRebuildingNumbering = true;
        m_nAncestorNumbering = int(report.m_eAncestorNumbering);
        m_nDescendantNumbering = int(report.m_eDescendantNumbering);
        m_nOtherNumbering = int(report.m_eOtherNumbering);
        RebuildNumberingList();
    }
    else
    {
        // Slot_currentIndexChanged_Numbering has already written each user choice into its
        // family's index, so all three families are stored, including the two not on screen.
        report.m_eAncestorNumbering = EReportAncestorNumbering(m_nAncestorNumbering);
        report.m_eDescendantNumbering = EReportDescendantNumbering(m_nDescendantNumbering);
        report.m_eOtherNumbering = EReportOtherNumbering(m_nOtherNumbering);
    }

    pDX->ExchangeSpinBox(report.m_nGens, m_pGensSpinBox, QString());
    PrefsExchangeEnumIndex(pDX, report.m_eNarrativeKind, m_pNarrativeKindComboBox);

    pDX->ExchangeCheck(report.m_fNarrativeIncludesSpouseInfo, m_pNarrativeIncludesSpouseInfoCheckBox, QString());
    pDX->ExchangeCheck(report.m_fNarrativeIncludesParentInfo, m_pNarrativeIncludesParentInfoCheckBox, QString());
    pDX->ExchangeCheck(report.m_fNarrativeIncludesEvents, m_pNarrativeIncludesEventsCheckBox, QString());
    pDX->ExchangeCheck(report.m_fNarrativeIncludesChildSummary, m_pNarrativeIncludesChildSummaryCheckBox, QString());
    pDX->ExchangeCheck(report.m_fNarrativeIncludesFamilyRecordLinks, m_pNarrativeIncludesFamilyRecordLinksCheckBox,
                       QString());
    pDX->ExchangeCheck(report.m_fNarrativeIncludesIndividualRecordLinks,
                       m_pNarrativeIncludesIndividualRecordLinksCheckBox, QString());
    pDX->ExchangeCheck(report.m_fNarrativeSinglePara, m_pNarrativeSingleParaCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeThumbnail, m_pIncludeThumbnailCheckBox, QString());
    pDX->ExchangeDoubleSpinBox(report.m_cxThumbnailWidthEm, m_pThumbnailWidthSpinBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeChronology, m_pIncludeChronologyCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeEvents, m_pIncludeEventsCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeAttributes, m_pIncludeAttributesCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeLdsIndividualOrdinances, m_pIncludeLdsOrdinancesCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeFamilyChartAsAChild, m_pIncludeFamilyChartAsAChildCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeFamilyChartsAsASpouse, m_pIncludeFamilyChartsAsASpouseCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludePedigreeChart, m_pIncludePedigreeChartCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeDescendantsChart, m_pIncludeDescendantsChartCheckBox, QString());
    pDX->ExchangeCheck(report.m_fIncludeDetails, m_pIncludeDetailsCheckBox, QString());
    PrefsExchangeEnumIndex(pDX, report.m_eFootnotesKind, m_pFootnotesComboBox);

    // The slots were muted during the exchange, so their effects are applied here by hand;
    // UpdateAutoTitle runs after the check box is loaded and replaces the loaded title when Auto
    // title is on.
    if (fLoad)
    {
        m_pTitleLineEdit->setEnabled(!m_pAutoTitleCheckBox->isChecked());
        UpdateAutoTitle();
        UpdateNarrativeControls();
    }
    // A failed title check returns false earlier, before any other field is exchanged.
    return EndDataExchange(pDX);
}

void CReportPanel::UpdateAutoTitle()
{
    // Only an automatic title is overwritten; the subject name comes from the report, not from the
    // combo box text.
    if (m_pAutoTitleCheckBox->isChecked())
        m_pTitleLineEdit->setText(AutoTitle(m_pTypeComboBox->currentIndex(), m_pReport->m_strSubjectName));
}

void CReportPanel::RememberNumbering()
{
    // Files the choice under the type the list was built for, not the type now selected, because a
    // type change calls this before rebuilding. Types 0 and 1 share one value, 2 and 3 another;
    // -1, before the first build, files nothing.
    int const nIndex = m_pNumberingComboBox->currentIndex();
    switch (m_nNumberingBuiltForType)
    {
    case 0:
    case 1: m_nOtherNumbering = nIndex; break;
    case 2:
    case 3: m_nAncestorNumbering = nIndex; break;
    case 4: m_nDescendantNumbering = nIndex; break;
    default: break;
    }
}

void CReportPanel::RebuildNumberingList()
{
    // On a type change the old list's choice is saved first; during a load the flag is already set
    // so the loaded values are kept, and an empty list has nothing to save.
    if (!m_fRebuildingNumbering && m_pNumberingComboBox->count() > 0)
        RememberNumbering();
    // Clearing and refilling below emit currentIndexChanged, which the numbering slot must not
    // take for a user choice.
    m_fRebuildingNumbering = true;
    m_pNumberingComboBox->clear();
    int const nType = m_pTypeComboBox->currentIndex();
    // Recorded so the next RememberNumbering files the choice under this type's family.
    m_nNumberingBuiltForType = nType;
    // With type 2 and Ahnentafel chosen, switching to type 4 first saves 2 as the ancestor
    // numbering, then shows the descendant styles at the descendant index; switching back shows
    // Ahnentafel again.
    switch (nType)
    {
    case 0:
    case 1:
        m_pNumberingComboBox->addItems({QStringLiteral("None"), QStringLiteral("Simple")});
        m_pNumberingComboBox->setCurrentIndex(m_nOtherNumbering);
        break;
    case 4:
        m_pNumberingComboBox->addItems({QStringLiteral("None"), QStringLiteral("Simple"), QStringLiteral("Register"),
                                        QStringLiteral("Record"), QStringLiteral("Henry"),
                                        QStringLiteral("Modified Henry"), QStringLiteral("D'Aboville"),
                                        QStringLiteral("De Villiers/Pama")});
        m_pNumberingComboBox->setCurrentIndex(m_nDescendantNumbering);
        break;
    case 2:
    case 3:
        m_pNumberingComboBox->addItems({QStringLiteral("None"), QStringLiteral("Simple"), QStringLiteral("Ahnentafel")});
        m_pNumberingComboBox->setCurrentIndex(m_nAncestorNumbering);
        break;
    default: break;
    }
    // Generations apply only to the subject-based types, indexes 2 to 4.
    bool const fGens = nType >= 2 && nType <= 4;
    m_pGensLabel->setEnabled(fGens);
    m_pGensSpinBox->setEnabled(fGens);
    m_fRebuildingNumbering = false;
}

void CReportPanel::UpdateNarrativeControls()
{
    // Kinds follow the list order None 0, Compact 1, Normal 2, All 3: spouse info needs Compact or
    // Normal; parent, event and child summary options need Normal; record links any kind but None;
    // a single paragraph Normal or All.
    int const nKind = m_pNarrativeKindComboBox->currentIndex();
    m_pNarrativeIncludesSpouseInfoCheckBox->setEnabled(nKind == 1 || nKind == 2);
    m_pNarrativeIncludesParentInfoCheckBox->setEnabled(nKind == 2);
    m_pNarrativeIncludesEventsCheckBox->setEnabled(nKind == 2);
    m_pNarrativeIncludesChildSummaryCheckBox->setEnabled(nKind == 2);
    m_pNarrativeIncludesFamilyRecordLinksCheckBox->setEnabled(nKind != 0);
    m_pNarrativeIncludesIndividualRecordLinksCheckBox->setEnabled(nKind != 0);
    m_pNarrativeSingleParaCheckBox->setEnabled(nKind == 2 || nKind == 3);
    // The compact form is one paragraph per person: no tables, charts or picture.
    bool const fElements = nKind != 1;
    for (CCmnCheckBox* pCheckBox :
         {m_pIncludeThumbnailCheckBox, m_pIncludeChronologyCheckBox, m_pIncludeEventsCheckBox,
          m_pIncludeAttributesCheckBox, m_pIncludeFamilyChartAsAChildCheckBox, m_pIncludeFamilyChartsAsASpouseCheckBox,
          m_pIncludePedigreeChartCheckBox, m_pIncludeDescendantsChartCheckBox, m_pIncludeDetailsCheckBox})
        pCheckBox->setEnabled(fElements);
    // LDS ordinances also need the static LDS switch on, whatever the narrative kind.
    m_pIncludeLdsOrdinancesCheckBox->setEnabled(fElements && s_bLDSSpecificsEnabled);
    // Run last so the width box follows the same kind test as the image check box just updated.
    UpdateThumbnailWidthEnabling();
}

void CReportPanel::UpdateThumbnailWidthEnabling()
{
    // A width box stays off beside a disabled "Image, width".
    m_pThumbnailWidthSpinBox->setEnabled(m_pNarrativeKindComboBox->currentIndex() != 1
                                         && m_pIncludeThumbnailCheckBox->isChecked());
}

void CReportPanel::Slot_currentIndexChanged_Type(int)
{
    // Otherwise the title follows the new type and the numbering list is rebuilt for it, after the
    // old type's choice is saved.
    if (m_nExchangeDepth > 0 || m_fRebuildingTypes)
        return;
    UpdateAutoTitle();
    RebuildNumberingList();
}

void CReportPanel::Slot_stateChanged_AutoTitle(int)
{
    if (m_nExchangeDepth > 0)
        return;
    // A typed title is editable only while Auto title is off; turning it on replaces the text at
    // once.
    m_pTitleLineEdit->setEnabled(!m_pAutoTitleCheckBox->isChecked());
    UpdateAutoTitle();
}

void CReportPanel::Slot_currentIndexChanged_Numbering(int)
{
    // Ignores the signals from clearing and refilling the list, including the -1 a clear leaves; a
    // real choice is remembered at once for the current family, which is what the store reads.
    if (m_fRebuildingNumbering || m_pNumberingComboBox->count() == 0)
        return;
    RememberNumbering();
}

void CReportPanel::Slot_currentIndexChanged_NarrativeKind(int)
{
    // Loading applies the enabling itself once the exchange ends.
    if (m_nExchangeDepth > 0)
        return;
    UpdateNarrativeControls();
}

void CReportPanel::Slot_stateChanged_IncludeThumbnail(int)
{
    // Loading sets the width box's state itself once the exchange ends.
    if (m_nExchangeDepth > 0)
        return;
    UpdateThumbnailWidthEnabling();
}
