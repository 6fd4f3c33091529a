/*
 * Lays out the Miscellaneous preferences tab as a grid of labelled rows followed by check boxes,
 * and moves values between those controls and a CMiscSettings record. The constructor only keeps
 * the record pointer and sets the help page. The controls exist only after CreateTabLayout has
 * run, and DoDataExchange reads the member pointers that it fills. Each exchange call pairs one
 * settings field with the control built for it, and the chain stops at the first call that returns
 * false.
 */
#include "app/prefs/MiscSettingsTab.h"

#include "app/prefs/OptionComboBoxes.h"
#include "app/prefs/PrefsHelpers.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnSpinBoxes.h"
#include "ged/settings/MiscSettings.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// Upper bound of both thumbnail extent spin boxes, whose lower bound is 0.
const int s_nMaxThumbnailExtent = 2000;

} // namespace

CMiscSettingsTab::CMiscSettingsTab(CMiscSettings* pSettings, QWidget* pParent)
    : CCmnTab(pParent, Qt::Vertical), m_pSettings(pSettings)
{
    m_strHelpPage = QStringLiteral("CMiscPreferencesTab.html");
}

void CMiscSettingsTab::CreateTabLayout()
{
    auto* pGrid = new QGridLayout;
    int nRow = 0;
    // The created label is stored into the caller's member through the reference. nRow advances
    // after every row, so the rows follow the order of the calls.
    auto addRow = [&](CCmnLabel*& pLabel, QString const& strLabel, QWidget* pControl, QLayout* pCell,
                      QString const& strKey) {
        pLabel = PrefsAddLabelledRow(this, pGrid, nRow++, strLabel, pControl, strKey, pCell);
    };

    // false picks the item texts without the name prefix, since the row's label already says what
    // is affixed.
    m_pIndexTargetLifeSpanComboBox = GedCreateNameLifeSpanComboBox(false, nullptr);
    addRow(m_pIndexTargetLifeSpanLabel, tr("Affix individual index entries with:"), m_pIndexTargetLifeSpanComboBox,
           nullptr, QStringLiteral("IncludeLifeSpanInIndexTargets"));
    m_pRecordNameLifeSpanComboBox = GedCreateNameLifeSpanComboBox(false, nullptr);
    addRow(m_pRecordNameLifeSpanLabel, tr("Affix individual names with:"), m_pRecordNameLifeSpanComboBox, nullptr,
           QStringLiteral("IncludeLifeSpanInRecordNames"));
    m_pLifeStartAlternateEventsEdit = new CCmnLineEdit;
    addRow(m_pLifeStartAlternateEventsLabel,
           tr("Alternate GEDCOM events (to BIRT) to use when determining the birth date:"),
           m_pLifeStartAlternateEventsEdit, nullptr, QStringLiteral("LifeStartAlternateEvents"));
    m_pLifeEndAlternateEventsEdit = new CCmnLineEdit;
    addRow(m_pLifeEndAlternateEventsLabel,
           tr("Alternate GEDCOM events (to DEAT) to use when determining the death date:"),
           m_pLifeEndAlternateEventsEdit, nullptr, QStringLiteral("LifeEndAlternateEvents"));
    m_pFamilyStartAlternateEventsEdit = new CCmnLineEdit;
    addRow(m_pFamilyStartAlternateEventsLabel,
           tr("Alternate GEDCOM events (to MARR) to use when determining the date of a marriage:"),
           m_pFamilyStartAlternateEventsEdit, nullptr, QStringLiteral("FamilyStartAlternateEvents"));

    // Each thumbnail spin box sits in a horizontal box with a trailing stretch, so it keeps its
    // own width instead of filling the control column.
    const int nFlags = ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch;
    m_pSmallThumbnailSpinBox = CmnCreateSpinBox(0, s_nMaxThumbnailExtent);
    addRow(m_pSmallThumbnailLabel, QStringLiteral("Small thumbnail resize extent:"), m_pSmallThumbnailSpinBox,
           CmnCreateBoxLayout(nFlags, m_pSmallThumbnailSpinBox), QStringLiteral("ThumbnailResizeExtents"));
    m_pLargeThumbnailSpinBox = CmnCreateSpinBox(0, s_nMaxThumbnailExtent);
    addRow(m_pLargeThumbnailLabel, QStringLiteral("Large thumbnail resize extent:"), m_pLargeThumbnailSpinBox,
           CmnCreateBoxLayout(nFlags, m_pLargeThumbnailSpinBox), QStringLiteral("ThumbnailResizeExtents"));

    // A check box carries its own text, so it gets no separate label and spans columns 0 and 1 of
    // its row.
    auto addCheckBox = [&](CCmnCheckBox*& pCheckBox, QString const& strText, QString const& strKey) {
        pCheckBox = new CCmnCheckBox(strText);
        SetWhatsThis(pCheckBox, strKey);
        pGrid->addWidget(pCheckBox, nRow, 0, 1, 2);
        ++nRow;
    };
    addCheckBox(m_pEnableLdsSpecificsCheckBox, QStringLiteral("Enable LDS specific features"),
                QStringLiteral("EnableLdsSpecifics"));
    addCheckBox(m_pHierarchicalPlaceNamesCheckBox,
                QStringLiteral("Include hierarchical placename entries in place name indexes"),
                QStringLiteral("IncludeHierarchicalPlacenameIndexEntries"));
    addCheckBox(m_pFullPersonalNameStructuresCheckBox, QStringLiteral("Display full personal name structures"),
                QStringLiteral("DisplayFullPersonalNameStructures"));

    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    // Focus starts on the first row's combo box. FinalizeLayout runs last, after every control and
    // the focus widget are in place.
    m_pInitialFocusWidget = m_pIndexTargetLifeSpanComboBox;
    FinalizeLayout();
}

bool CMiscSettingsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    // Trim applies only to the three alternate-event strings; the other exchanges take no flags.
    const ECmnDataExchangeFlags trim = ECmnDataExchangeFlag::Trim;
    CMiscSettings& s = *m_pSettings;
    // Each life-span combo box's position is exchanged as an enum value, so its items must stay in
    // the enum's order. If any call fails, the later fields are left unexchanged and false is
    // returned.
    if (!PrefsExchangeEnumIndex(pDX, s.m_eIndexTargetLifeSpan, m_pIndexTargetLifeSpanComboBox)
        || !PrefsExchangeEnumIndex(pDX, s.m_eRecordNameLifeSpan, m_pRecordNameLifeSpanComboBox)
        || !pDX->ExchangeLineEditText(s.m_strLifeStartAlternateEvents, m_pLifeStartAlternateEventsEdit, trim,
                                      QString())
        || !pDX->ExchangeLineEditText(s.m_strLifeEndAlternateEvents, m_pLifeEndAlternateEventsEdit, trim, QString())
        || !pDX->ExchangeLineEditText(s.m_strFamilyStartAlternateEvents, m_pFamilyStartAlternateEventsEdit, trim,
                                      QString())
        || !pDX->ExchangeSpinBox(s.m_nSmallThumbnailPixelExtent, m_pSmallThumbnailSpinBox, QString())
        || !pDX->ExchangeSpinBox(s.m_nLargeThumbnailPixelExtent, m_pLargeThumbnailSpinBox, QString())
        || !pDX->ExchangeCheck(s.m_bEnableLdsSpecifics, m_pEnableLdsSpecificsCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bIncludeHierarchicalPlaceNameIndexEntries, m_pHierarchicalPlaceNamesCheckBox,
                               QString())
        || !pDX->ExchangeCheck(s.m_bDisplayFullPersonalNameStructures, m_pFullPersonalNameStructuresCheckBox,
                               QString()))
        return false;
    return EndDataExchange(pDX);
}
