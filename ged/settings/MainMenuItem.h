#pragma once

// One entry of the home page's main menu: the page it leads to, whether and
// how it is listed there and in the quick links bar, the layout of its index
// or summary table, and the nouns of its count texts.

#include "ged/settings/GedIndexConfig.h"
#include "ged/settings/GedSummaryTableConfig.h"

#include <QString>

class CCmnPersistExchange;

class CMainMenuItem
{
public:
    CMainMenuItem() = default;
    // The quick-links title starts as the title.
    CMainMenuItem(QString const& strID, QString const& strTitle, bool bEnabled);

    // Also gives an empty quick-links title the same text.
    void SetTitle(QString const& strTitle);

    static bool IsStringIndexID(QString const& strID);
    static bool IsDateIndexID(QString const& strID);
    static bool IsIndiSummaryID(QString const& strID);

    void PersistExchange(CCmnPersistExchange const& px, CMainMenuItem const* pDefaults);

    bool m_bEnabled = true;
    QString m_strID;
    QString m_strTitle;
    bool m_bIncludeInScreenJumpBar = false;
    QString m_strJumpBarTitle;
    CGedIndexConfig m_indexConfig;
    CGedSummaryTableConfig m_summaryTableConfig;
    QString m_strOtherItemSingular;
    QString m_strOtherItemPlural;
};
