#include "ged/format/CaseConversion.h"

#include "cmn/core/CmnText.h"
#include "cmn/widgets/CmnComboBox.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
// US states and DC, then territories, then countries; CA and DE are both.
char const* const s_apszPlaceCodes[] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
    "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA",
    "WV", "WI", "WY", "GU", "PR", "VI", "US", "USA", "UK", "AU", "AT", "NL", "BE", "CA", "CH", "DE",
    "DK", "ES", "FI", "FR", "GB", "IE", "IT", "NO", "NZ", "PL", "PT", "SE"};

bool IsPlaceCode(char const* pszKey)
{
    static std::vector<QByteArray> const s_codes = [] {
        std::vector<QByteArray> codes(std::begin(s_apszPlaceCodes), std::end(s_apszPlaceCodes));
        std::sort(codes.begin(), codes.end());
        return codes;
    }();
    return std::binary_search(s_codes.begin(), s_codes.end(), QByteArray::fromRawData(pszKey, int(qstrlen(pszKey))));
}

// A word is written as a place code when its letters, in upper case, are one
// (so "u.s.a." becomes "USA"), else in title case. Codes have at most three
// letters, all ASCII.
void AppendSmartWord(QString& strResult, QChar const* pWord, int nLength)
{
    char szKey[4];
    int nKey = 0;
    bool fMaybeCode = true;
    for (int i = 0; i < nLength && fMaybeCode; ++i) {
        if (!pWord[i].isLetter())
            continue;
        QChar const upper = pWord[i].toUpper();
        if (nKey == 3 || upper.unicode() > 0x7f)
            fMaybeCode = false;
        else
            szKey[nKey++] = char(upper.unicode());
    }
    szKey[nKey] = '\0';
    if (fMaybeCode && nKey > 0 && IsPlaceCode(szKey)) {
        strResult += QLatin1String(szKey);
        return;
    }
    // Title case without a copy of the word.
    CmnAppendTitleCase(strResult, pWord, nLength);
}

// The comma-separated parts, each with its words joined by one blank; one
// pass over the text, as place names are converted for every individual.
QString SmartPlaceName(QString const& strText)
{
    QString strResult;
    strResult.reserve(strText.size() + 8);
    QChar const* p = strText.constData();
    int const n = strText.size();
    int nPartStart = 0;
    while (true) {
        int nPartEnd = nPartStart;
        while (nPartEnd < n && p[nPartEnd] != QLatin1Char(','))
            ++nPartEnd;
        // Leading empty parts leave nothing; later ones leave their ", ".
        if (!strResult.isEmpty())
            strResult += QLatin1String(", ");
        bool fFirstWord = true;
        int i = nPartStart;
        while (i < nPartEnd) {
            if (p[i] == QLatin1Char(' ')) {
                ++i;
                continue;
            }
            int const nWordStart = i;
            while (i < nPartEnd && p[i] != QLatin1Char(' '))
                ++i;
            if (!fFirstWord)
                strResult += QLatin1Char(' ');
            fFirstWord = false;
            AppendSmartWord(strResult, p + nWordStart, i - nWordStart);
        }
        if (nPartEnd >= n)
            break;
        nPartStart = nPartEnd + 1;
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
