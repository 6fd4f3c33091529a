/*
 * Builds the panel that edits one main-menu item and exchanges it with the item's CMainMenuItem.
 * Two fixed rows hold the menu and quick-links flags with their titles. Below them the constructor
 * appends one section picked by the item's ID: index options, summary-table columns, terms for
 * other pages, or nothing for GEDCOMINDEX. DoDataExchange exchanges only the controls that exist,
 * telling sections apart by null pointers and an empty list. Every section widget is kept in
 * m_listSectionWidgets, so that UpdateEnabling and the two slots can grey out the whole item when
 * it leaves the main menu.
 */
#include "app/reports/MainMenuItemPanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnSpinBoxes.h"
#include "ged/settings/IndexNavStyle.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Every line edit of the panel is exchanged with this trimming flag.
const ECmnDataExchangeFlags s_trim = ECmnDataExchangeFlag::Trim;

// The summary table's flags in the order of its settings, which is also the
// order of the check boxes: the ten columns row by row, then the options.
bool CGedSummaryTableConfig::* const s_apSummaryFlags[] = {
    &CGedSummaryTableConfig::m_bColID,          &CGedSummaryTableConfig::m_bColThumbnails,
    &CGedSummaryTableConfig::m_bColLink,        &CGedSummaryTableConfig::m_bColDOB,
    &CGedSummaryTableConfig::m_bColPOB,         &CGedSummaryTableConfig::m_bColDOD,
    &CGedSummaryTableConfig::m_bColSpouse,      &CGedSummaryTableConfig::m_bColDOM,
    &CGedSummaryTableConfig::m_bColPOM,         &CGedSummaryTableConfig::m_bColChildren,
    &CGedSummaryTableConfig::m_bHasAllSpouses,  &CGedSummaryTableConfig::m_bHasSplitNames,
    &CGedSummaryTableConfig::m_bHasReverseOrderSorting,
};

CCmnPanel* CreateMainMenuItemPanel(CCmnStdStackElt<CMainMenuItem>* pElt, QVBoxLayout* pLayout, QObject* pParent)
{
    // A stack element of another class still gets a panel over its record, only without a help
    // page.
    auto* pItemElt = dynamic_cast<CMainMenuItemStackElt*>(pElt);
    return new CMainMenuItemPanel(pItemElt ? pItemElt->m_strHelpPage : QString(), &pElt->m_settings, pLayout,
                                  pParent);
}

} // namespace

// m_pGrid is made in the initializer list because the build helpers below all add to it before it
// joins the panel's layout.
CMainMenuItemPanel::CMainMenuItemPanel(QString const& strHelpPage, CMainMenuItem* pItem, QVBoxLayout* pLayout,
                                       QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pItem(pItem), m_pGrid(new QGridLayout)
{
    m_strHelpPage = strHelpPage;

    m_pEnabledCheckBox = new CCmnCheckBox(QStringLiteral("Include in main menu, Title:"));
    m_pTitleLineEdit = new CCmnLineEdit;
    m_pGrid->addWidget(m_pEnabledCheckBox, 0, 0);
    m_pGrid->addWidget(m_pTitleLineEdit, 0, 1);
    SetWhatsThis(m_pEnabledCheckBox, QStringLiteral("EnabledAndTitle"));
    SetWhatsThis(m_pTitleLineEdit, QStringLiteral("EnabledAndTitle"));

    m_pIncludeInJumpBarCheckBox = new CCmnCheckBox(QStringLiteral("Include in quick links bar, Title:"));
    m_pJumpBarTitleLineEdit = new CCmnLineEdit;
    m_pGrid->addWidget(m_pIncludeInJumpBarCheckBox, 1, 0);
    m_pGrid->addWidget(m_pJumpBarTitleLineEdit, 1, 1);
    SetWhatsThis(m_pIncludeInJumpBarCheckBox, QStringLiteral("JumpBarEnabledAndTitle"));
    SetWhatsThis(m_pJumpBarTitleLineEdit, QStringLiteral("JumpBarEnabledAndTitle"));
    // Rows 0 and 1 are the fixed rows; every section helper appends from row 2 on.
    m_nNextRow = 2;

    // Ticking either box at run time updates the enabling at once; the state set on loading is
    // handled by DoDataExchange.
    connect(m_pEnabledCheckBox, &QCheckBox::stateChanged, this,
            &CMainMenuItemPanel::Slot_stateChanged_CheckBox_Enabled);
    connect(m_pIncludeInJumpBarCheckBox, &QCheckBox::stateChanged, this,
            &CMainMenuItemPanel::Slot_stateChanged_CheckBox_IncludeInJumpBar);

    QString const& strID = m_pItem->m_strID;
    // The ID alone picks the section. String and date indexes share one, the individual summary
    // has its own, GEDCOMINDEX gets none, and every other ID gets the two term rows.
    if (CMainMenuItem::IsStringIndexID(strID) || CMainMenuItem::IsDateIndexID(strID))
        BuildIndexSection();
    else if (CMainMenuItem::IsIndiSummaryID(strID))
        BuildSummarySection();
    else if (strID != QLatin1String("GEDCOMINDEX"))
        BuildOtherSection();

    // The stretch under the grid keeps the rows at the top of the panel.
    auto* pOuter = new QVBoxLayout;
    pOuter->addLayout(m_pGrid);
    pOuter->addStretch(1);
    m_pLayout->addLayout(pOuter);
}

void CMainMenuItemPanel::InstallForStackElements()
{
    // This replaces whatever panel function was set for CMainMenuItem elements.
    CCmnStdStackElt<CMainMenuItem>::s_pfnCreatePanel = &CreateMainMenuItemPanel;
}

CCmnLineEdit* CMainMenuItemPanel::AddTermRow(QString const& strLabel, QString const& strWhatsThisKey)
{
    auto* pEdit = new CCmnLineEdit;
    auto* pLabel = new CCmnLabel(strLabel);
    pLabel->setBuddy(pEdit);
    m_pGrid->addWidget(pLabel, m_nNextRow, 0);
    m_pGrid->addWidget(pEdit, m_nNextRow, 1);
    ++m_nNextRow;
    SetWhatsThis(pEdit, strWhatsThisKey);
    // The row is listed so that UpdateEnabling greys it with the item.
    m_listSectionWidgets << pLabel << pEdit;
    return pEdit;
}

CCmnCheckBox* CMainMenuItemPanel::AddCheckRow(QString const& strText, QString const& strWhatsThisKey)
{
    auto* pCheckBox = new CCmnCheckBox(strText);
    // Check rows span both columns, since they have no separate label.
    m_pGrid->addWidget(pCheckBox, m_nNextRow++, 0, 1, 2);
    SetWhatsThis(pCheckBox, strWhatsThisKey);
    m_listSectionWidgets << pCheckBox;
    return pCheckBox;
}

void CMainMenuItemPanel::BuildIndexSection()
{
    m_pIndexStyleComboBox = new CCmnComboBox;
    auto* pStyleLabel = new CCmnLabel(QStringLiteral("Index style:"));
    pStyleLabel->setBuddy(m_pIndexStyleComboBox);
    // The style label and its box each take a whole row, label above box, so the box has the full
    // width of both columns.
    m_pGrid->addWidget(pStyleLabel, m_nNextRow++, 0, 1, 2);
    m_pGrid->addWidget(m_pIndexStyleComboBox, m_nNextRow++, 0, 1, 2);
    SetWhatsThis(m_pIndexStyleComboBox, QStringLiteral("IndexStyle"));
    m_listSectionWidgets << pStyleLabel << m_pIndexStyleComboBox;
    QStringList listKeys;
    QStringList listTitles;
    if (CMainMenuItem::IsStringIndexID(m_pItem->m_strID))
        GedStringIndexStyleChoices(listKeys, listTitles);
    else
        GedDateIndexStyleChoices(listKeys, listTitles);
    // Each item shows a title and carries its key as item data. String and date indexes offer
    // different key sets.
    for (int i = 0; i < listKeys.size(); ++i)
        m_pIndexStyleComboBox->addItem(listTitles.at(i), listKeys.at(i));

    m_pTargetSingularLineEdit =
        AddTermRow(QStringLiteral("Term for target item, singular:"), QStringLiteral("IndexTargetSingular"));
    m_pTargetPluralLineEdit =
        AddTermRow(QStringLiteral("Term for target item, plural:"), QStringLiteral("IndexTargetPlural"));
    m_pEntrySingularLineEdit =
        AddTermRow(QStringLiteral("Term for unique index entry, singular:"), QStringLiteral("IndexEntrySingular"));
    m_pEntryPluralLineEdit =
        AddTermRow(QStringLiteral("Term for unique index entry, plural:"), QStringLiteral("IndexEntryPlural"));
    m_pHasCountsCheckBox = AddCheckRow(QStringLiteral("Index includes counts"), QStringLiteral("IndexHasCounts"));
    m_pIncludesMissingCheckBox = AddCheckRow(QStringLiteral("Include missing items in index jumps"),
                                             QStringLiteral("IndexIncludesMissingItemsInSimpleJumpTables"));
    m_pTargetsBeneathEntriesCheckBox = AddCheckRow(QStringLiteral("Include target items beneath index entries"),
                                                   QStringLiteral("TargetsBeneathEntries"));

    // The spin box limits the column count to 1 through 5.
    m_pNumColumnsSpinBox = CmnCreateSpinBox(1, 5);
    auto* pColumnsLabel = new CCmnLabel(QStringLiteral("Number of columns:"));
    pColumnsLabel->setBuddy(m_pNumColumnsSpinBox);
    auto* pColumnsRow = new QHBoxLayout;
    pColumnsRow->addWidget(m_pNumColumnsSpinBox);
    // The stretch keeps the spin box at its own width in column 1. Only the widgets, not this row
    // layout, go into the section list.
    pColumnsRow->addStretch(1);
    m_pGrid->addWidget(pColumnsLabel, m_nNextRow, 0);
    m_pGrid->addLayout(pColumnsRow, m_nNextRow++, 1);
    SetWhatsThis(m_pNumColumnsSpinBox, QStringLiteral("NumColumns"));
    m_listSectionWidgets << pColumnsLabel << m_pNumColumnsSpinBox;
}

void CMainMenuItemPanel::BuildSummarySection()
{
    // Ten columns, each a label and a help key, in the order of the first ten entries of
    // s_apSummaryFlags.
    static const char* const s_apszColumns[][2] = {
        {"GEDCOM Record ID", "SummaryColID"}, {"Thumbnails", "SummaryColThumbnails"},
        {"Link", "SummaryColLink"},           {"Date of birth", "SummaryColDOB"},
        {"Place of birth", "SummaryColPOB"},  {"Date of death", "SummaryColDOD"},
        {"Spouse", "SummaryColSpouse"},       {"Date of marriage", "SummaryColDOM"},
        {"Place of marriage", "SummaryColPOM"}, {"Children", "SummaryColChildren"},
    };
    m_pColumnsGroupBox = new CCmnGroupBox(QStringLiteral("Columns"));
    auto* pColumnsGrid = new QGridLayout(m_pColumnsGroupBox);
    m_listSectionWidgets << m_pColumnsGroupBox;
    int i = 0;
    for (auto const& apszColumn : s_apszColumns)
    {
        auto* pCheckBox = new CCmnCheckBox(QLatin1String(apszColumn[0]));
        // The boxes go two per row inside the group box: i = 6, Spouse, lands on row 3, column 0.
        pColumnsGrid->addWidget(pCheckBox, i / 2, i % 2);
        SetWhatsThis(pCheckBox, QLatin1String(apszColumn[1]));
        m_listSummaryCheckBoxes << pCheckBox;
        m_listSectionWidgets << pCheckBox;
        ++i;
    }
    // The whole group box takes a single row of the outer grid across both columns.
    m_pGrid->addWidget(m_pColumnsGroupBox, m_nNextRow++, 0, 1, 2);
    // These three boxes follow the ten column boxes in m_listSummaryCheckBoxes as indexes 10 to
    // 12. s_apSummaryFlags maps those indexes to all spouses, split names and reverse-order
    // sorting.
    m_listSummaryCheckBoxes << AddCheckRow(QStringLiteral("List all spouses"), QStringLiteral("SummaryHasAllSpouses"));
    m_listSummaryCheckBoxes << AddCheckRow(QStringLiteral("Split names into separate surname and forename columns"),
                                           QStringLiteral("SummaryHasSplitNames"));
    m_listSummaryCheckBoxes << AddCheckRow(QStringLiteral("Enable column sorting"),
                                           QStringLiteral("SummaryHasReverseOrderSorting"));
}

void CMainMenuItemPanel::BuildOtherSection()
{
    // Only pages of other kinds get these two terms, and their line edits also mark this section
    // in DoDataExchange.
    m_pOtherSingularLineEdit =
        AddTermRow(QStringLiteral("Term for item on this page, singular:"), QStringLiteral("OtherItemSingular"));
    m_pOtherPluralLineEdit =
        AddTermRow(QStringLiteral("Term for item on this page, plural:"), QStringLiteral("OtherItemPlural"));
}

bool CMainMenuItemPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CMainMenuItem& item = *m_pItem;
    bool const fLoad = !pDX->m_bSaveAndValidate;
    // The four common controls are exchanged for every item, whatever its section.
    pDX->ExchangeCheck(item.m_bEnabled, m_pEnabledCheckBox, QString());
    pDX->ExchangeLineEditText(item.m_strTitle, m_pTitleLineEdit, s_trim, QString());
    pDX->ExchangeCheck(item.m_bIncludeInScreenJumpBar, m_pIncludeInJumpBarCheckBox, QString());
    pDX->ExchangeLineEditText(item.m_strJumpBarTitle, m_pJumpBarTitleLineEdit, s_trim, QString());

    // m_pIndexStyleComboBox is set only by BuildIndexSection, so its presence marks an index item.
    if (m_pIndexStyleComboBox)
    {
        CGedIndexConfig& config = item.m_indexConfig;
        if (fLoad)
        {
            // A style of the other kind, or none, would leave the box without
            // a selection: the item takes its kind's default.
            bool const fString = CMainMenuItem::IsStringIndexID(item.m_strID);
            if (fString && !GedIsStringIndexStyle(config.m_strStyle))
                config.m_strStyle = GedDefaultStringIndexStyle();
            else if (!fString && !GedIsDateIndexStyle(config.m_strStyle))
                config.m_strStyle = GedDefaultDateIndexStyle();
        }
        // The style is exchanged with the ByItemData flag, against the keys the box was filled
        // with as item data.
        pDX->ExchangeComboBoxText(config.m_strStyle, m_pIndexStyleComboBox, ECmnDataExchangeFlag::ByItemData,
                                  QString());
        pDX->ExchangeLineEditText(config.m_strTargetSingular, m_pTargetSingularLineEdit, s_trim, QString());
        pDX->ExchangeLineEditText(config.m_strTargetPlural, m_pTargetPluralLineEdit, s_trim, QString());
        pDX->ExchangeLineEditText(config.m_strEntrySingular, m_pEntrySingularLineEdit, s_trim, QString());
        pDX->ExchangeLineEditText(config.m_strEntryPlural, m_pEntryPluralLineEdit, s_trim, QString());
        pDX->ExchangeCheck(config.m_bHasCounts, m_pHasCountsCheckBox, QString());
        pDX->ExchangeCheck(config.m_bIncludesMissingStemsInSimpleJumpTables, m_pIncludesMissingCheckBox, QString());
        pDX->ExchangeCheck(config.m_bTargetsBeneathEntries, m_pTargetsBeneathEntriesCheckBox, QString());
        pDX->ExchangeSpinBox(config.m_nNumColumns, m_pNumColumnsSpinBox, QString());
    }
    // i indexes both the boxes and the flag table, whose orders match. For items without a summary
    // section the list is empty and the loop does nothing.
    for (int i = 0; i < m_listSummaryCheckBoxes.size(); ++i)
        pDX->ExchangeCheck(item.m_summaryTableConfig.*s_apSummaryFlags[i], m_listSummaryCheckBoxes.at(i), QString());
    // Only BuildOtherSection sets this line edit, and it sets the plural one with it.
    if (m_pOtherSingularLineEdit)
    {
        pDX->ExchangeLineEditText(item.m_strOtherItemSingular, m_pOtherSingularLineEdit, s_trim, QString());
        pDX->ExchangeLineEditText(item.m_strOtherItemPlural, m_pOtherPluralLineEdit, s_trim, QString());
    }

    // Setting a check box to the state it already has emits no stateChanged. The enabling is
    // therefore set here after every load, not left to the slots.
    if (fLoad)
        UpdateEnabling(item.m_bEnabled);
    return EndDataExchange(pDX);
}

// The jump-bar title needs both boxes ticked. The section widgets and the jump-bar box follow only
// the main-menu flag, so unticking it greys the whole item while the controls keep their values.
void CMainMenuItemPanel::UpdateEnabling(bool fIncluded)
{
    m_pTitleLineEdit->setEnabled(fIncluded);
    m_pIncludeInJumpBarCheckBox->setEnabled(fIncluded);
    m_pJumpBarTitleLineEdit->setEnabled(fIncluded && m_pIncludeInJumpBarCheckBox->isChecked());
    for (QWidget* pWidget : qAsConst(m_listSectionWidgets))
        pWidget->setEnabled(fIncluded);
}

void CMainMenuItemPanel::Slot_stateChanged_CheckBox_Enabled(int)
{
    UpdateEnabling(m_pEnabledCheckBox->isChecked());
}

void CMainMenuItemPanel::Slot_stateChanged_CheckBox_IncludeInJumpBar(int)
{
    // This follows the same rule as UpdateEnabling; only the jump-bar title depends on this box.
    m_pJumpBarTitleLineEdit->setEnabled(m_pEnabledCheckBox->isChecked() && m_pIncludeInJumpBarCheckBox->isChecked());
}
