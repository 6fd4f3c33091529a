#pragma once

// The page options of a web site export: file extension, line ending, what
// the pages carry and the texts inserted into them.

#include <QString>

class CCmnPersistExchange;

class CExportWebOptions
{
public:
    CExportWebOptions();

    void PersistExchange(CCmnPersistExchange const& px, CExportWebOptions const* pDefaults);

    QString m_strExtn;
    QString m_strLineEnding;
    bool m_bCopyLocalFiles = true;
    bool m_bSelfContained = false;
    bool m_bIncludeScreenMenu = true;
    bool m_bShowTaggedRecords = true;
    QString m_strTitle;
    QString m_strBodyAttributes;
    QString m_strHeadInsertFile;
    QString m_strBodyStartInsertFile;
    QString m_strBodyEndInsertFile;
    QString m_strIndexContentInsertFile;
    QString m_strNonIndexContentInsertFile;
    QString m_strWebExportEIDType; // "NONE", "XREFID" or "TAG": how record pages are named
    QString m_strWebExportEIDTag;
};
