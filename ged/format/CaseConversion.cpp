#include "ged/format/CaseConversion.h"

#include "cmn/core/CmnText.h"
#include "cmn/widgets/CmnComboBox.h"

#include <QStringList>
#include <algorithm>

namespace
{
// US states and DC, then territories, then countries; CA and DE are both.
char const* const s_apszPlaceCodes[] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
    "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA",
    "WV", "WI", "WY", "GU", "PR", "VI", "US", "USA", "UK", "AU", "AT", "NL", "BE", "CA", "CH", "DE",
    "DK", "ES", "FI", "FR", "GB", "IE", "IT", "NO", "NZ", "PL", "PT", "SE"};

QStringList const& PlaceCodes()
{
    static QStringList const s_asCodes = [] {
        QStringList as;
        for (char const* psz : s_apszPlaceCodes)
            as.append(QString::fromLatin1(psz));
        std::sort(as.begin(), as.end());
        return as;
    }();
    return s_asCodes;
}

bool IsPlaceCode(QString const& strKey)
{
    QStringList const& asCodes = PlaceCodes();
    return std::binary_search(asCodes.begin(), asCodes.end(), strKey);
}

QString SmartPlaceName(QString const& strText)
{
    QString strResult;
    QStringList const asParts = strText.split(QLatin1Char(','));
    for (QString const& strPart : asParts)
    {
        QString strPartResult;
        QStringList const asWords = strPart.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString const& strWord : asWords)
        {
            QString strKey;
            for (QChar c : strWord)
                if (c.isLetter())
                    strKey += c.toUpper();
            if (!strPartResult.isEmpty())
                strPartResult += QLatin1Char(' ');
            strPartResult += IsPlaceCode(strKey) ? strKey : CmnTitleCase(strWord);
        }
        if (!strResult.isEmpty())
            strResult += QLatin1String(", ");
        strResult += strPartResult;
    }
    return strResult;
}
}

QString GedApplyCaseConversion(int eConversion, QString const& strText)
{
    switch (eConversion)
    {
    case LOWERCASE: return strText.toLower();
    case UPPERCASE: return strText.toUpper();
    case TITLECASE: return CmnTitleCase(strText);
    case PLACENAMETITLECASE: return SmartPlaceName(strText);
    default: return strText;
    }
}

CCmnComboBox* GedNewCaseConversionComboBox(QWidget* pParent)
{
    CCmnComboBox* pCombo = new CCmnComboBox(pParent);
    pCombo->addItem(QStringLiteral("None"), QStringLiteral("NONE"));
    pCombo->addItem(QStringLiteral("lower case"), QStringLiteral("LOWERCASE"));
    pCombo->addItem(QStringLiteral("UPPER CASE"), QStringLiteral("UPPERCASE"));
    pCombo->addItem(QStringLiteral("Title Case"), QStringLiteral("TITLECASE"));
    pCombo->addItem(QStringLiteral("Smart Placename Formatting"), QStringLiteral("PLACENAMETITLECASE"));
    return pCombo;
}
