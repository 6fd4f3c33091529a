/*
 * Exchanges which CSV columns are written and how names and places are cased. Every column and
 * spouse or name choice is a bool under its own key. The three case conversions are ints bounded
 * to one shared range, with fallbacks from the non-null pDefaults.
 */
#include "ged/settings/ExportCSVFieldsOptions.h"

#include "cmn/settings/CmnPersistExchange.h"

namespace {

// Highest case-conversion code accepted. The defaults 2, 3 and 4 from the header all lie within 0
// through this value.
const int s_nLastCaseConversion = 4;

} // namespace

void CExportCSVFieldsOptions::PersistExchange(CCmnPersistExchange const& px, CExportCSVFieldsOptions const* pDefaults)
{
    px.ExchangeBool(QStringLiteral("col_id"), m_bColID, pDefaults->m_bColID);
    px.ExchangeBool(QStringLiteral("col_name"), m_bColName, pDefaults->m_bColName);
    px.ExchangeBool(QStringLiteral("col_dob"), m_bColDOB, pDefaults->m_bColDOB);
    px.ExchangeBool(QStringLiteral("col_pob"), m_bColPOB, pDefaults->m_bColPOB);
    px.ExchangeBool(QStringLiteral("col_dod"), m_bColDOD, pDefaults->m_bColDOD);
    px.ExchangeBool(QStringLiteral("col_pod"), m_bColPOD, pDefaults->m_bColPOD);
    px.ExchangeBool(QStringLiteral("col_famasspouse_spouseid"), m_bColFamAsSpouseSpouseID,
                    pDefaults->m_bColFamAsSpouseSpouseID);
    px.ExchangeBool(QStringLiteral("col_famasspouse_spousename"), m_bColFamAsSpouseSpouseName,
                    pDefaults->m_bColFamAsSpouseSpouseName);
    px.ExchangeBool(QStringLiteral("col_famasspouse_dom"), m_bColFamAsSpouseDOM, pDefaults->m_bColFamAsSpouseDOM);
    px.ExchangeBool(QStringLiteral("col_famasspouse_pom"), m_bColFamAsSpousePOM, pDefaults->m_bColFamAsSpousePOM);
    px.ExchangeBool(QStringLiteral("col_children"), m_bColChildren, pDefaults->m_bColChildren);
    // Of the bools, only these two are not column switches: they control all spouses and split
    // names.
    px.ExchangeBool(QStringLiteral("allspouses"), m_bAllSpouses, pDefaults->m_bAllSpouses);
    px.ExchangeBool(QStringLiteral("splitnames"), m_bSplitNames, pDefaults->m_bSplitNames);
    // The forenames, surnames and place-name conversions all use the same bound of 0 through
    // s_nLastCaseConversion.
    px.ExchangeIntInRange(QStringLiteral("caseconversion_forenames"), m_nCaseConversionForenames,
                          pDefaults->m_nCaseConversionForenames, 0, s_nLastCaseConversion);
    px.ExchangeIntInRange(QStringLiteral("caseconversion_surnames"), m_nCaseConversionSurnames,
                          pDefaults->m_nCaseConversionSurnames, 0, s_nLastCaseConversion);
    px.ExchangeIntInRange(QStringLiteral("caseconversion_placenames"), m_nCaseConversionPlaceNames,
                          pDefaults->m_nCaseConversionPlaceNames, 0, s_nLastCaseConversion);
}
