/*
 * Implements a main-menu entry: a quick-links title that follows the title until it is set apart,
 * ID prefix tests that tell index and summary entries apart, and persistence of every field beside
 * its default, nested configurations included.
 */
#include "ged/settings/MainMenuItem.h"

#include "cmn/settings/CmnPersistExchange.h"

CMainMenuItem::CMainMenuItem(QString const& strID, QString const& strTitle, bool bEnabled)
    : m_bEnabled(bEnabled), m_strID(strID), m_strTitle(strTitle), m_strJumpBarTitle(strTitle)
{
}

// A quick-links title that was already given survives a later rename, so a custom quick-links
// label is not overwritten.
void CMainMenuItem::SetTitle(QString const& strTitle)
{
    m_strTitle = strTitle;
    if (m_strJumpBarTitle.isEmpty())
        m_strJumpBarTitle = strTitle;
}

// The prefix test is case sensitive, so "STRING-NAME" qualifies but "string-name" does not.
bool CMainMenuItem::IsStringIndexID(QString const& strID)
{
    return strID.startsWith(QLatin1String("STRING-"));
}

bool CMainMenuItem::IsDateIndexID(QString const& strID)
{
    return strID.startsWith(QLatin1String("DATE-"));
}

bool CMainMenuItem::IsIndiSummaryID(QString const& strID)
{
    return strID.startsWith(QLatin1String("INDISUMMARY-"));
}

// pDefaults is dereferenced for every key, so it must not be null.
void CMainMenuItem::PersistExchange(CCmnPersistExchange const& px, CMainMenuItem const* pDefaults)
{
    px.ExchangeBool(QStringLiteral("enabled"), m_bEnabled, pDefaults->m_bEnabled);
    px.ExchangeString(QStringLiteral("id"), m_strID, pDefaults->m_strID);
    px.ExchangeString(QStringLiteral("title"), m_strTitle, pDefaults->m_strTitle);
    px.ExchangeBool(QStringLiteral("includeinscreenjumpbar"), m_bIncludeInScreenJumpBar,
                    pDefaults->m_bIncludeInScreenJumpBar);
    px.ExchangeString(QStringLiteral("jumpbartitle"), m_strJumpBarTitle, pDefaults->m_strJumpBarTitle);
    // The index and summary configurations exchange their own keys through the same px, right
    // after the quick-links title.
    m_indexConfig.PersistExchange(px, &pDefaults->m_indexConfig);
    m_summaryTableConfig.PersistExchange(px, &pDefaults->m_summaryTableConfig);
    px.ExchangeString(QStringLiteral("otheritemsingular"), m_strOtherItemSingular, pDefaults->m_strOtherItemSingular);
    px.ExchangeString(QStringLiteral("otheritemplural"), m_strOtherItemPlural, pDefaults->m_strOtherItemPlural);
}
