/*
 * Builds the CSV Fields tab and moves its values to and from a CExportCSVFieldsOptions record held
 * by pointer. The constructor lays out eleven column check boxes in a two-column grid inside a
 * group box, then two full-width option check boxes and three case-conversion rows. DoDataExchange
 * pairs each control with one option field. Only the record's address is kept, so the record must
 * outlive the tab.
 */
#include "app/export/ExportCSVFieldsTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/ExportCSVFieldsOptions.h"

#include <QGridLayout>

CExportCSVFieldsTab::CExportCSVFieldsTab(CExportCSVFieldsOptions* pOptions, QWidget* pParent)
    : CExportTab(pParent), m_pOptions(pOptions)
{
    m_strHelpPage = QStringLiteral("CExportCSVFieldsTab.html");
    // Wraps NewCheckBox so each What's This key can be a plain char literal.
    auto checkBox = [this](QString const& strText, char const* pszKey) {
        return NewCheckBox(strText, QLatin1String(pszKey));
    };
    auto* pGrid = new QGridLayout;

    m_pColumnsGroupBox = new CCmnGroupBox(tr("Columns"), this);
    auto* pColumns = new QGridLayout(m_pColumnsGroupBox);
    m_pIDCheckBox = checkBox(tr("ID"), "ID");
    m_pNameCheckBox = checkBox(tr("Name"), "Name");
    m_pDOBCheckBox = checkBox(tr("Date of birth"), "DOB");
    m_pPOBCheckBox = checkBox(tr("Place of birth"), "POB");
    m_pDODCheckBox = checkBox(tr("Date of death"), "DOD");
    m_pPODCheckBox = checkBox(tr("Place of death"), "POD");
    m_pSpouseIDCheckBox = checkBox(tr("Spouse ID"), "SpouseID");
    m_pSpouseNameCheckBox = checkBox(tr("Spouse name"), "SpouseName");
    m_pDOMCheckBox = checkBox(tr("Date of marriage"), "DOM");
    m_pPOMCheckBox = checkBox(tr("Place of marriage"), "POM");
    m_pChildrenCheckBox = checkBox(tr("Children"), "Children");
    // The order of this array sets the grid order of the boxes.
    CCmnCheckBox* const apColumns[] = {m_pIDCheckBox,       m_pNameCheckBox,       m_pDOBCheckBox, m_pPOBCheckBox,
                                       m_pDODCheckBox,      m_pPODCheckBox,        m_pSpouseIDCheckBox,
                                       m_pSpouseNameCheckBox, m_pDOMCheckBox,      m_pPOMCheckBox,
                                       m_pChildrenCheckBox};
    int nColumn = 0;
    for (CCmnCheckBox* pBox : apColumns) {
        // Index n goes to row n/2, column n%2: ID (0) at 0,0, Name (1) at 0,1, down to Children
        // (10) at 5,0, so rows 0 to 5 are filled and the last one is half full.
        pColumns->addWidget(pBox, nColumn / 2, nColumn % 2);
        ++nColumn;
    }
    // Row 6 stays empty and takes the spare height below the boxes.
    pColumns->setRowStretch(6, 1);
    // The group box spans both columns of row 0.
    pGrid->addWidget(m_pColumnsGroupBox, 0, 0, 1, 2);

    m_pAllSpousesCheckBox = checkBox(tr("Include all marriages/spouses"), "IncludeAllSpouses");
    pGrid->addWidget(m_pAllSpousesCheckBox, 1, 0, 1, 2);
    m_pSplitNamesCheckBox = checkBox(tr("Split names into separate surname and forename columns"), "SplitNames");
    pGrid->addWidget(m_pSplitNamesCheckBox, 2, 0, 1, 2);

    // The case-conversion rows take rows 3 to 5, after the two check boxes in rows 1 and 2.
    AddCaseConversionRow(pGrid, 3, tr("Forename formatting:"), QStringLiteral("ForenameFormatting"), m_pForenameLabel,
                         m_pForenameComboBox);
    AddCaseConversionRow(pGrid, 4, tr("Surname formatting:"), QStringLiteral("SurnameFormatting"), m_pSurnameLabel,
                         m_pSurnameComboBox);
    AddCaseConversionRow(pGrid, 5, tr("Place name formatting:"), QStringLiteral("PlacenameFormatting"),
                         m_pPlacenameLabel, m_pPlacenameComboBox);

    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

// The direction of the exchange is set by pDX; the four spouse and marriage columns map to the
// FamAsSpouse fields.
bool CExportCSVFieldsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportCSVFieldsOptions& options = *m_pOptions;
    pDX->ExchangeCheck(options.m_bColID, m_pIDCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColName, m_pNameCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColDOB, m_pDOBCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColPOB, m_pPOBCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColDOD, m_pDODCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColPOD, m_pPODCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColFamAsSpouseSpouseID, m_pSpouseIDCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColFamAsSpouseSpouseName, m_pSpouseNameCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColFamAsSpouseDOM, m_pDOMCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColFamAsSpousePOM, m_pPOMCheckBox, QString());
    pDX->ExchangeCheck(options.m_bColChildren, m_pChildrenCheckBox, QString());
    pDX->ExchangeCheck(options.m_bAllSpouses, m_pAllSpousesCheckBox, QString());
    pDX->ExchangeCheck(options.m_bSplitNames, m_pSplitNamesCheckBox, QString());
    // These are exchanged by index, so the combo item order must line up with the stored
    // case-conversion values.
    pDX->ExchangeComboBoxIndex(options.m_nCaseConversionForenames, m_pForenameComboBox, ECmnDataExchangeFlags(),
                               QString());
    pDX->ExchangeComboBoxIndex(options.m_nCaseConversionSurnames, m_pSurnameComboBox, ECmnDataExchangeFlags(),
                               QString());
    pDX->ExchangeComboBoxIndex(options.m_nCaseConversionPlaceNames, m_pPlacenameComboBox, ECmnDataExchangeFlags(),
                               QString());
    // None of the exchanges above end this method early; the result comes only from
    // EndDataExchange.
    return EndDataExchange(pDX);
}
