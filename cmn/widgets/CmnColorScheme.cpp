/*
 * Holds a scheme id and maps the five fixed ids to display names and CSS colour sets; the first
 * table entry is the default id. The id is persisted as a string, and only IsValid checks it
 * against the same table.
 */
#include "cmn/widgets/CmnColorScheme.h"

#include "cmn/settings/CmnPersistExchange.h"

namespace {
struct SScheme {
    char const* pszId;
    char const* pszName;
};

SScheme const s_aSchemes[] = {
    {"SEPIA", "Sepia"},
    {"DESERT", "Desert"},
    {"SLATE", "Slate"},
    {"HIGHCONTRAST", "High Contrast"},
    {"GREY", "Black & White"},
};
}

CCmnColorScheme::CCmnColorScheme()
    : m_strId(QString::fromLatin1(s_aSchemes[0].pszId))
{
}

void CCmnColorScheme::ListSchemes(QStringList& listIds, QStringList& listNames)
{
    for (SScheme const& scheme : s_aSchemes) {
        listIds.append(QString::fromLatin1(scheme.pszId));
        listNames.append(QString::fromLatin1(scheme.pszName));
    }
}

bool CCmnColorScheme::IsValid() const
{
    for (SScheme const& scheme : s_aSchemes)
        if (m_strId == QLatin1String(scheme.pszId))
            return true;
    return false;
}

void CCmnColorScheme::GetCssColors(QString const& strId, QString& strBackground, QString& strText,
                                   QString& strBorder, QString& strBand, QString& strPanel, QString& strShade,
                                   QString& strAccent, QString& strAltAccent)
{
    // Rows follow the order of the scheme table; columns follow the order of the eight output
    // parameters.
    static char const* const s_aaszColors[][8] = {
        {"white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8"},
        {"white", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2"},
        {"white", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3"},
        {"white", "black", "#888888", "white", "white", "#eeeeee", "yellow", "red"},
        {"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"},
    };
    // Only the first four ids are searched, and any miss falls back to row 4, the grey row, which
    // is also the row the fifth id would pick; for example, "DESERT" gives row 1.
    int nScheme = 4;
    for (int i = 0; i < 4; ++i)
        if (strId == QLatin1String(s_aSchemes[i].pszId))
            nScheme = i;
    QString* const apOut[] = {&strBackground, &strText, &strBorder, &strBand,
                              &strPanel, &strShade, &strAccent, &strAltAccent};
    for (int i = 0; i < 8; ++i)
        *apOut[i] = QString::fromLatin1(s_aaszColors[nScheme][i]);
}

void CCmnColorScheme::PersistExchange(CCmnPersistExchange const& exchange, CCmnColorScheme const* pDefaults)
{
    // pDefaults is dereferenced unconditionally, so it must not be null.
    exchange.ExchangeString(QStringLiteral("id"), m_strId, pDefaults->m_strId);
}
