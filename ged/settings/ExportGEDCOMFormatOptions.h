#pragma once

// The file format of a GEDCOM export.

#include <QString>

class CCmnPersistExchange;

class CExportGEDCOMFormatOptions
{
public:
    CExportGEDCOMFormatOptions();

    void PersistExchange(CCmnPersistExchange const& px, CExportGEDCOMFormatOptions const* pDefaults);

    QString m_strCodec;      // or "PRESERVE": the loaded file's
    QString m_strLineEnding; // or "PRESERVE": the loaded file's
    bool m_bWriteBOM = true;
    bool m_bWithIndentation = false;
    bool m_bExportUnexpectedTags = false;
    bool m_bExportNonStandardTags = false;
};
