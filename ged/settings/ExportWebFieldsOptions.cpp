/*
 * Passes the web export's data choices through a persist exchange, each member under its key with
 * the default object's value beside it.
 */
#include "ged/settings/ExportWebFieldsOptions.h"

#include "cmn/settings/CmnPersistExchange.h"

void CExportWebFieldsOptions::PersistExchange(CCmnPersistExchange const& px, CExportWebFieldsOptions const* pDefaults)
{
    px.ExchangeBool(QStringLiteral("alldata"), m_bAllData, pDefaults->m_bAllData);
    px.ExchangeBool(QStringLiteral("notestructures"), m_bNoteStructures, pDefaults->m_bNoteStructures);
    px.ExchangeBool(QStringLiteral("sourcecitations"), m_bSourceCitations, pDefaults->m_bSourceCitations);
    px.ExchangeBool(QStringLiteral("multimedialinks"), m_bMultimediaLinks, pDefaults->m_bMultimediaLinks);
    // The bounds 0 and 2 match the three event levels that m_nEvents can take.
    px.ExchangeIntInRange(QStringLiteral("events"), m_nEvents, pDefaults->m_nEvents, 0, 2);
}
