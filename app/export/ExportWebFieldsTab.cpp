/*
 * Web export's data tab: it adds no rows of its own, only placing the grid shared with the base
 * data tab into the layout, and exchanges the base rows against the web fields options.
 */
#include "app/export/ExportWebFieldsTab.h"

#include "ged/settings/ExportWebFieldsOptions.h"

#include <QGridLayout>

CExportWebFieldsTab::CExportWebFieldsTab(CExportWebFieldsOptions* pOptions, QWidget* pParent)
    : CExportWebFieldsTab(pOptions, new QGridLayout, pParent)
{
}

CExportWebFieldsTab::CExportWebFieldsTab(CExportWebFieldsOptions* pOptions, QGridLayout* pGrid, QWidget* pParent)
    : CExportDataTab(QStringLiteral("CExportWebFieldsTab.html"), pGrid, pParent), m_pOptions(pOptions)
{
    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

bool CExportWebFieldsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportWebFieldsOptions& options = *m_pOptions;
    ExchangeDataRows(pDX, options.m_bAllData, options.m_bNoteStructures, options.m_bSourceCitations,
                     options.m_bMultimediaLinks, options.m_nEvents);
    return EndDataExchange(pDX);
}
