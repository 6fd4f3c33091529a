/*
 * Keeps the page options of a web site export and exchanges them with a persist store, key by key,
 * against a default object. The constructor gives three strings a non-empty default. The other
 * strings start empty, and the flags take their in-class values.
 */
#include "ged/settings/ExportWebOptions.h"

#include "cmn/settings/CmnPersistExchange.h"

// The extension is kept with its leading dot as ".html". The record-page naming type starts as
// "NONE", one of its three accepted words.
CExportWebOptions::CExportWebOptions()
    : m_strExtn(QStringLiteral(".html")),
      m_strLineEnding(QStringLiteral("LOCALE")),
      m_strWebExportEIDType(QStringLiteral("NONE"))
{
}

void CExportWebOptions::PersistExchange(CCmnPersistExchange const& px, CExportWebOptions const* pDefaults)
{
    // pDefaults is read for every key and must not be null. Each key is the member name
    // lowercased, without its type prefix.
    px.ExchangeString(QStringLiteral("extn"), m_strExtn, pDefaults->m_strExtn);
    px.ExchangeString(QStringLiteral("lineending"), m_strLineEnding, pDefaults->m_strLineEnding);
    px.ExchangeBool(QStringLiteral("copylocalfiles"), m_bCopyLocalFiles, pDefaults->m_bCopyLocalFiles);
    px.ExchangeBool(QStringLiteral("selfcontained"), m_bSelfContained, pDefaults->m_bSelfContained);
    px.ExchangeBool(QStringLiteral("includescreenmenu"), m_bIncludeScreenMenu, pDefaults->m_bIncludeScreenMenu);
    px.ExchangeBool(QStringLiteral("showtaggedrecords"), m_bShowTaggedRecords, pDefaults->m_bShowTaggedRecords);
    px.ExchangeString(QStringLiteral("title"), m_strTitle, pDefaults->m_strTitle);
    px.ExchangeString(QStringLiteral("bodyattributes"), m_strBodyAttributes, pDefaults->m_strBodyAttributes);
    px.ExchangeString(QStringLiteral("headinsertfile"), m_strHeadInsertFile, pDefaults->m_strHeadInsertFile);
    px.ExchangeString(QStringLiteral("bodystartinsertfile"), m_strBodyStartInsertFile,
                      pDefaults->m_strBodyStartInsertFile);
    px.ExchangeString(QStringLiteral("bodyendinsertfile"), m_strBodyEndInsertFile, pDefaults->m_strBodyEndInsertFile);
    px.ExchangeString(QStringLiteral("indexcontentinsertfile"), m_strIndexContentInsertFile,
                      pDefaults->m_strIndexContentInsertFile);
    px.ExchangeString(QStringLiteral("nonindexcontentinsertfile"), m_strNonIndexContentInsertFile,
                      pDefaults->m_strNonIndexContentInsertFile);
    // The naming type and its tag are exchanged side by side. The tag is exchanged whatever the
    // type is, so each keeps its own stored value.
    px.ExchangeString(QStringLiteral("webexporteidtype"), m_strWebExportEIDType, pDefaults->m_strWebExportEIDType);
    px.ExchangeString(QStringLiteral("webexporteidtag"), m_strWebExportEIDTag, pDefaults->m_strWebExportEIDTag);
}
