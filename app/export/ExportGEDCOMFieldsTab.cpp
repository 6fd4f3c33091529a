/*
 * Edits the GEDCOM export's field options: the data rows shared with other export tabs, plus
 * case-conversion boxes for forenames, surnames and place names. The public constructor builds one
 * grid and hands it both to the base tab and to the private constructor. The private constructor
 * appends its rows to that grid and finishes the layout, and DoDataExchange moves every option
 * between record and widgets in one pass.
 */
#include "app/export/ExportGEDCOMFieldsTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"

#include <QGridLayout>

// Delegating lets the grid exist before the base is built and still be reachable in the
// constructor body.
CExportGEDCOMFieldsTab::CExportGEDCOMFieldsTab(CExportGEDCOMFieldsOptions* pOptions, QWidget* pParent)
    : CExportGEDCOMFieldsTab(pOptions, new QGridLayout, pParent)
{
}

CExportGEDCOMFieldsTab::CExportGEDCOMFieldsTab(CExportGEDCOMFieldsOptions* pOptions, QGridLayout* pGrid,
                                               QWidget* pParent)
    : CExportDataTab(QStringLiteral("CExportGEDCOMFieldsTab.html"), pGrid, pParent), m_pOptions(pOptions)
{
    // Rows are fixed at 5, 6 and 7 of the grid also handed to the base; the label and box pointers
    // reach the members through the reference parameters.
    AddCaseConversionRow(pGrid, 5, tr("Forename formatting:"), QStringLiteral("CaseConversionForenames"),
                         m_pForenamesLabel, m_pForenamesComboBox);
    AddCaseConversionRow(pGrid, 6, tr("Surname formatting:"), QStringLiteral("CaseConversionSurnames"),
                         m_pSurnamesLabel, m_pSurnamesComboBox);
    AddCaseConversionRow(pGrid, 7, tr("Place name formatting:"), QStringLiteral("CaseConversionPlacenames"),
                         m_pPlacenamesLabel, m_pPlacenamesComboBox);
    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

bool CExportGEDCOMFieldsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportGEDCOMFieldsOptions& options = *m_pOptions;
    ExchangeDataRows(pDX, options.m_bIncludeAllData, options.m_bIncludeNoteStructures, options.m_bIncludeSourceCitations,
                     options.m_bIncludeMultimediaLinks, options.m_nIncludeEvents);
    // No flags are set, so each integer option pairs with the item's position in its box: value 2
    // selects the third item, and reordering the case-conversion items would change what stored
    // values mean.
    ECmnDataExchangeFlags const byPosition;
    pDX->ExchangeComboBoxIndex(options.m_nCaseConversionForenames, m_pForenamesComboBox, byPosition, QString());
    pDX->ExchangeComboBoxIndex(options.m_nCaseConversionSurnames, m_pSurnamesComboBox, byPosition, QString());
    pDX->ExchangeComboBoxIndex(options.m_nCaseConversionPlaceNames, m_pPlacenamesComboBox, byPosition, QString());
    return EndDataExchange(pDX);
}
