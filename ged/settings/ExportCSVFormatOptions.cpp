/*
 * Sets the CSV file format defaults and exchanges each format option under its key against the
 * non-null pDefaults.
 */
#include "ged/settings/ExportCSVFormatOptions.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/settings/CmnPersistExchange.h"

// The date format starts as the application's default input format. Line ending and codec start as
// the text "LOCALE".
CExportCSVFormatOptions::CExportCSVFormatOptions()
    : m_strDateFormat(s_strCmnDefaultDateInputFormat),
      m_strLineEnding(QStringLiteral("LOCALE")),
      m_strCodec(QStringLiteral("LOCALE"))
{
}

void CExportCSVFormatOptions::PersistExchange(CCmnPersistExchange const& px, CExportCSVFormatOptions const* pDefaults)
{
    px.ExchangeString(QStringLiteral("dateformat"), m_strDateFormat, pDefaults->m_strDateFormat);
    px.ExchangeString(QStringLiteral("lineending"), m_strLineEnding, pDefaults->m_strLineEnding);
    px.ExchangeString(QStringLiteral("codec"), m_strCodec, pDefaults->m_strCodec);
    px.ExchangeBool(QStringLiteral("writebom"), m_bWriteBOM, pDefaults->m_bWriteBOM);
    px.ExchangeBool(QStringLiteral("headerline"), m_bHeaderLine, pDefaults->m_bHeaderLine);
    // Quote and separator are exchanged as single characters. The default quote is null and the
    // default separator is a tab.
    px.ExchangeChar(QStringLiteral("quote"), m_chQuote, pDefaults->m_chQuote);
    px.ExchangeChar(QStringLiteral("separator"), m_chSeparator, pDefaults->m_chSeparator);
    px.ExchangeBool(QStringLiteral("escapeliteralquotes"), m_bEscapeLiteralQuotes, pDefaults->m_bEscapeLiteralQuotes);
}
