#pragma once

// The file format of a CSV export.

#include <QChar>
#include <QString>

class CCmnPersistExchange;

class CExportCSVFormatOptions
{
public:
    CExportCSVFormatOptions();

    void PersistExchange(CCmnPersistExchange const& px, CExportCSVFormatOptions const* pDefaults);

    QString m_strDateFormat;
    QString m_strLineEnding;
    QString m_strCodec;
    bool m_bWriteBOM = true;
    bool m_bHeaderLine = true;
    QChar m_chQuote;                   // null: no field is quoted by choice
    QChar m_chSeparator = QChar('\t');
    bool m_bEscapeLiteralQuotes = false; // backslash instead of doubling
};
