/*
 * Holds the file-format choices of a GEDCOM export and passes each one, under its own key, through
 * a persist exchange together with the matching default. The constructor sets only the two
 * strings, and the four flags take their in-class defaults.
 */
#include "ged/settings/ExportGEDCOMFormatOptions.h"

#include "cmn/settings/CmnPersistExchange.h"

CExportGEDCOMFormatOptions::CExportGEDCOMFormatOptions()
    : m_strCodec(QStringLiteral("UTF-8")),
      m_strLineEnding(QStringLiteral("LOCALE"))
{
}

// pDefaults is dereferenced for every key, so it must point to a valid object. The codec starts as
// "UTF-8" and the line ending as "LOCALE".
void CExportGEDCOMFormatOptions::PersistExchange(CCmnPersistExchange const& px,
                                                 CExportGEDCOMFormatOptions const* pDefaults)
{
    px.ExchangeString(QStringLiteral("codec"), m_strCodec, pDefaults->m_strCodec);
    px.ExchangeString(QStringLiteral("lineending"), m_strLineEnding, pDefaults->m_strLineEnding);
    px.ExchangeBool(QStringLiteral("writebom"), m_bWriteBOM, pDefaults->m_bWriteBOM);
    px.ExchangeBool(QStringLiteral("withindentation"), m_bWithIndentation, pDefaults->m_bWithIndentation);
    px.ExchangeBool(QStringLiteral("exportunexpectedtags"), m_bExportUnexpectedTags,
                    pDefaults->m_bExportUnexpectedTags);
    px.ExchangeBool(QStringLiteral("exportnonstandardtags"), m_bExportNonStandardTags,
                    pDefaults->m_bExportNonStandardTags);
}
