/*
 * Exchanges which parts of the data a GEDCOM export includes and how names and places are cased.
 * The four inclusion choices are bools, while the events choice and the three case conversions are
 * ints bounded to fixed ranges, with every fallback taken from the non-null pDefaults.
 */
#include "ged/settings/ExportGEDCOMFieldsOptions.h"

#include "cmn/settings/CmnPersistExchange.h"

namespace {

// Highest case-conversion code accepted, as in the CSV export options.
const int s_nLastCaseConversion = 4;
// Highest events choice accepted, so the valid codes are 0, 1 and 2.
const int s_nLastEventsChoice = 2;

} // namespace

void CExportGEDCOMFieldsOptions::PersistExchange(CCmnPersistExchange const& px,
                                                 CExportGEDCOMFieldsOptions const* pDefaults)
{
    px.ExchangeBool(QStringLiteral("includealldata"), m_bIncludeAllData, pDefaults->m_bIncludeAllData);
    px.ExchangeBool(QStringLiteral("includenotestructures"), m_bIncludeNoteStructures,
                    pDefaults->m_bIncludeNoteStructures);
    px.ExchangeBool(QStringLiteral("includesourcecitations"), m_bIncludeSourceCitations,
                    pDefaults->m_bIncludeSourceCitations);
    px.ExchangeBool(QStringLiteral("includemultimedialinks"), m_bIncludeMultimediaLinks,
                    pDefaults->m_bIncludeMultimediaLinks);
    // The events choice is bounded to 0 through s_nLastEventsChoice, separately from the case
    // conversions below.
    px.ExchangeIntInRange(QStringLiteral("includeevents"), m_nIncludeEvents, pDefaults->m_nIncludeEvents, 0,
                          s_nLastEventsChoice);
    px.ExchangeIntInRange(QStringLiteral("caseconversion_forenames"), m_nCaseConversionForenames,
                          pDefaults->m_nCaseConversionForenames, 0, s_nLastCaseConversion);
    px.ExchangeIntInRange(QStringLiteral("caseconversion_surnames"), m_nCaseConversionSurnames,
                          pDefaults->m_nCaseConversionSurnames, 0, s_nLastCaseConversion);
    px.ExchangeIntInRange(QStringLiteral("caseconversion_placenames"), m_nCaseConversionPlaceNames,
                          pDefaults->m_nCaseConversionPlaceNames, 0, s_nLastCaseConversion);
}
