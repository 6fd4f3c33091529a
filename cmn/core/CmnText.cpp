/*
 * Case, number and count wording, Roman and letter labels, and accent-insensitive comparison of
 * texts. The comparison functions all call CmnBuildFoldingTable before use. That call copies the
 * folding table into a vector indexed from its lowest code point, once for the whole process.
 * Folded and FoldedForCompare then map each code unit to its base letter, skip the code units
 * IsMark accepts, and optionally upper-case the result. The locale helpers share one cached copy
 * of the system locale.
 */
#include "cmn/core/CmnText.h"

#include <QVector>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Base letter of each code point of Latin-1 Supplement and Latin Extended-A;
// a base of 0 leaves the code point as it is.
struct SCmnFoldingPair
{
    quint16 nCodePoint;
    quint16 nBase;
};

// Covers 256 consecutive code points, so the built vector has no gaps. For example, code point
// 0x0100 lands at index 0x80.
const SCmnFoldingPair CmnFoldingTable[256] = {
    { 0x0080, 0x0000 }, { 0x0081, 0x0000 }, { 0x0082, 0x0000 }, { 0x0083, 0x0000 }, { 0x0084, 0x0000 }, { 0x0085, 0x0000 }, { 0x0086, 0x0000 }, { 0x0087, 0x0000 },
    { 0x0088, 0x0000 }, { 0x0089, 0x0000 }, { 0x008A, 0x0000 }, { 0x008B, 0x0000 }, { 0x008C, 0x0000 }, { 0x008D, 0x0000 }, { 0x008E, 0x0000 }, { 0x008F, 0x0000 },
    { 0x0090, 0x0000 }, { 0x0091, 0x0000 }, { 0x0092, 0x0000 }, { 0x0093, 0x0000 }, { 0x0094, 0x0000 }, { 0x0095, 0x0000 }, { 0x0096, 0x0000 }, { 0x0097, 0x0000 },
    { 0x0098, 0x0000 }, { 0x0099, 0x0000 }, { 0x009A, 0x0000 }, { 0x009B, 0x0000 }, { 0x009C, 0x0000 }, { 0x009D, 0x0000 }, { 0x009E, 0x0000 }, { 0x009F, 0x0000 },
    { 0x00A0, 0x0000 }, { 0x00A1, 0x0021 }, { 0x00A2, 0x0063 }, { 0x00A3, 0x0000 }, { 0x00A4, 0x006F }, { 0x00A5, 0x0059 }, { 0x00A6, 0x007C }, { 0x00A7, 0x0000 },
    { 0x00A8, 0x0000 }, { 0x00A9, 0x0000 }, { 0x00AA, 0x0061 }, { 0x00AB, 0x003C }, { 0x00AC, 0x0000 }, { 0x00AD, 0x0000 }, { 0x00AE, 0x0000 }, { 0x00AF, 0x0000 },
    { 0x00B0, 0x0000 }, { 0x00B1, 0x002B }, { 0x00B2, 0x0032 }, { 0x00B3, 0x0033 }, { 0x00B4, 0x0027 }, { 0x00B5, 0x0075 }, { 0x00B6, 0x0000 }, { 0x00B7, 0x002E },
    { 0x00B8, 0x0000 }, { 0x00B9, 0x0031 }, { 0x00BA, 0x006F }, { 0x00BB, 0x003E }, { 0x00BC, 0x0000 }, { 0x00BD, 0x0000 }, { 0x00BE, 0x0000 }, { 0x00BF, 0x003F },
    { 0x00C0, 0x0041 }, { 0x00C1, 0x0041 }, { 0x00C2, 0x0041 }, { 0x00C3, 0x0041 }, { 0x00C4, 0x0041 }, { 0x00C5, 0x0041 }, { 0x00C6, 0x0041 }, { 0x00C7, 0x0043 },
    { 0x00C8, 0x0045 }, { 0x00C9, 0x0045 }, { 0x00CA, 0x0045 }, { 0x00CB, 0x0045 }, { 0x00CC, 0x0049 }, { 0x00CD, 0x0049 }, { 0x00CE, 0x0049 }, { 0x00CF, 0x0049 },
    { 0x00D0, 0x0044 }, { 0x00D1, 0x004E }, { 0x00D2, 0x004F }, { 0x00D3, 0x004F }, { 0x00D4, 0x004F }, { 0x00D5, 0x004F }, { 0x00D6, 0x004F }, { 0x00D7, 0x0078 },
    { 0x00D8, 0x004F }, { 0x00D9, 0x0055 }, { 0x00DA, 0x0055 }, { 0x00DB, 0x0055 }, { 0x00DC, 0x0055 }, { 0x00DD, 0x0059 }, { 0x00DE, 0x0050 }, { 0x00DF, 0x0073 },
    { 0x00E0, 0x0061 }, { 0x00E1, 0x0061 }, { 0x00E2, 0x0061 }, { 0x00E3, 0x0061 }, { 0x00E4, 0x0061 }, { 0x00E5, 0x0061 }, { 0x00E6, 0x0061 }, { 0x00E7, 0x0063 },
    { 0x00E8, 0x0065 }, { 0x00E9, 0x0065 }, { 0x00EA, 0x0065 }, { 0x00EB, 0x0065 }, { 0x00EC, 0x0069 }, { 0x00ED, 0x0069 }, { 0x00EE, 0x0069 }, { 0x00EF, 0x0069 },
    { 0x00F0, 0x006F }, { 0x00F1, 0x006E }, { 0x00F2, 0x006F }, { 0x00F3, 0x006F }, { 0x00F4, 0x006F }, { 0x00F5, 0x006F }, { 0x00F6, 0x006F }, { 0x00F7, 0x0000 },
    { 0x00F8, 0x006F }, { 0x00F9, 0x0075 }, { 0x00FA, 0x0075 }, { 0x00FB, 0x0075 }, { 0x00FC, 0x0075 }, { 0x00FD, 0x0079 }, { 0x00FE, 0x0070 }, { 0x00FF, 0x0079 },
    { 0x0100, 0x0041 }, { 0x0101, 0x0061 }, { 0x0102, 0x0041 }, { 0x0103, 0x0061 }, { 0x0104, 0x0041 }, { 0x0105, 0x0061 }, { 0x0106, 0x0043 }, { 0x0107, 0x0063 },
    { 0x0108, 0x0043 }, { 0x0109, 0x0063 }, { 0x010A, 0x0043 }, { 0x010B, 0x0063 }, { 0x010C, 0x0043 }, { 0x010D, 0x0063 }, { 0x010E, 0x0044 }, { 0x010F, 0x0064 },
    { 0x0110, 0x0044 }, { 0x0111, 0x0064 }, { 0x0112, 0x0045 }, { 0x0113, 0x0065 }, { 0x0114, 0x0045 }, { 0x0115, 0x0065 }, { 0x0116, 0x0045 }, { 0x0117, 0x0065 },
    { 0x0118, 0x0045 }, { 0x0119, 0x0065 }, { 0x011A, 0x0045 }, { 0x011B, 0x0065 }, { 0x011C, 0x0047 }, { 0x011D, 0x0067 }, { 0x011E, 0x0047 }, { 0x011F, 0x0067 },
    { 0x0120, 0x0047 }, { 0x0121, 0x0067 }, { 0x0122, 0x0047 }, { 0x0123, 0x0067 }, { 0x0124, 0x0048 }, { 0x0125, 0x0068 }, { 0x0126, 0x0048 }, { 0x0127, 0x0068 },
    { 0x0128, 0x0049 }, { 0x0129, 0x0069 }, { 0x012A, 0x0049 }, { 0x012B, 0x0069 }, { 0x012C, 0x0049 }, { 0x012D, 0x0069 }, { 0x012E, 0x0049 }, { 0x012F, 0x0069 },
    { 0x0130, 0x0049 }, { 0x0131, 0x0069 }, { 0x0132, 0x0049 }, { 0x0133, 0x0069 }, { 0x0134, 0x004A }, { 0x0135, 0x006A }, { 0x0136, 0x004B }, { 0x0137, 0x006B },
    { 0x0138, 0x004B }, { 0x0139, 0x004C }, { 0x013A, 0x006C }, { 0x013B, 0x004C }, { 0x013C, 0x006C }, { 0x013D, 0x004C }, { 0x013E, 0x006C }, { 0x013F, 0x004C },
    { 0x0140, 0x006C }, { 0x0141, 0x004C }, { 0x0142, 0x006C }, { 0x0143, 0x004E }, { 0x0144, 0x006E }, { 0x0145, 0x004E }, { 0x0146, 0x006E }, { 0x0147, 0x004E },
    { 0x0148, 0x006E }, { 0x0149, 0x006E }, { 0x014A, 0x004E }, { 0x014B, 0x006E }, { 0x014C, 0x004F }, { 0x014D, 0x006F }, { 0x014E, 0x004F }, { 0x014F, 0x006F },
    { 0x0150, 0x004F }, { 0x0151, 0x006F }, { 0x0152, 0x004F }, { 0x0153, 0x006F }, { 0x0154, 0x0052 }, { 0x0155, 0x0072 }, { 0x0156, 0x0052 }, { 0x0157, 0x0072 },
    { 0x0158, 0x0052 }, { 0x0159, 0x0072 }, { 0x015A, 0x0053 }, { 0x015B, 0x0073 }, { 0x015C, 0x0053 }, { 0x015D, 0x0073 }, { 0x015E, 0x0053 }, { 0x015F, 0x0073 },
    { 0x0160, 0x0053 }, { 0x0161, 0x0073 }, { 0x0162, 0x0054 }, { 0x0163, 0x0074 }, { 0x0164, 0x0054 }, { 0x0165, 0x0074 }, { 0x0166, 0x0054 }, { 0x0167, 0x0074 },
    { 0x0168, 0x0055 }, { 0x0169, 0x0075 }, { 0x016A, 0x0055 }, { 0x016B, 0x0075 }, { 0x016C, 0x0055 }, { 0x016D, 0x0075 }, { 0x016E, 0x0055 }, { 0x016F, 0x0075 },
    { 0x0170, 0x0055 }, { 0x0171, 0x0075 }, { 0x0172, 0x0055 }, { 0x0173, 0x0075 }, { 0x0174, 0x0057 }, { 0x0175, 0x0077 }, { 0x0176, 0x0059 }, { 0x0177, 0x0079 },
    { 0x0178, 0x0059 }, { 0x0179, 0x005A }, { 0x017A, 0x007A }, { 0x017B, 0x005A }, { 0x017C, 0x007A }, { 0x017D, 0x005A }, { 0x017E, 0x007A }, { 0x017F, 0x0073 },
};

// Lookup vector indexed by (code point - s_nFoldingFirst); s_nFoldingFirst is 0
// until the vector is built.
QVector<quint16> s_vecCmnAccentFolding;
quint16 s_nFoldingFirst = 0;
quint16 s_nFoldingLast = 0;

// Only code units in this fixed range count as marks; any other code unit is compared as a letter.
inline bool IsMark(ushort u)
{
    return u >= 0x02B0 && u <= 0x036F;
}

inline ushort Folded(ushort u)
{
    // A code unit outside the built range, or with a base of 0, is returned unchanged.
    if (u >= s_nFoldingFirst && u <= s_nFoldingLast) {
        ushort nBase = s_vecCmnAccentFolding.at(u - s_nFoldingFirst);
        if (nBase != 0)
            return nBase;
    }
    return u;
}

inline ushort FoldedForCompare(ushort u, bool bCaseSensitive)
{
    // ASCII below the folding table, the bulk of most texts, is upper-cased
    // here rather than through the Unicode tables.
    if (u < 0x80)
        return !bCaseSensitive && u >= 'a' && u <= 'z' ? ushort(u - ('a' - 'A')) : u;
    u = Folded(u);
    // Without case sensitivity, the base letter is upper-cased, so two accented forms of one
    // letter in different cases compare equal.
    return bCaseSensitive ? u : QChar(u).toUpper().unicode();
}

QString GroupedDigits(qint64 n)
{
    // Numbers below 1000, negative ones included, are returned with no grouping, so -12345 stays
    // "-12345".
    if (n < 1000)
        return QString::number(n);
    QString strDigits = QString::number(n);
    QString strResult;
    strResult.reserve(strDigits.size() + strDigits.size() / 3);
    // Puts the leftover digits first. For example, 1234567 has 7 digits, so its lead is 1 and the
    // result is "1,234,567".
    int nLead = strDigits.size() % 3;
    if (nLead == 0)
        nLead = 3;
    strResult += strDigits.leftRef(nLead);
    for (int i = nLead; i < strDigits.size(); i += 3) {
        strResult += QLatin1Char(',');
        strResult += strDigits.midRef(i, 3);
    }
    return strResult;
}

inline QString const& ChosenNoun(qint64 n, QString const& strSingular, QString const& strPlural)
{
    // Any count other than 1, zero included, takes the plural, unless no plural is given.
    return (n != 1 && !strPlural.isEmpty()) ? strPlural : strSingular;
}

} // namespace

QString CmnLineEndingText(ECmnLineEnding eLineEnding)
{
    // Any other value gives "\n".
    switch (eLineEnding) {
    case ECmnLineEnding_CR:
        return QStringLiteral("\r");
    case ECmnLineEnding_CRLF:
        return QStringLiteral("\r\n");
    default:
        return QStringLiteral("\n");
    }
}

QString CmnLineEndingName(ECmnLineEnding eLineEnding)
{
    switch (eLineEnding) {
    case ECmnLineEnding_CRLF:
        return QStringLiteral("CR+LF");
    case ECmnLineEnding_CR:
        return QStringLiteral("CR");
    default:
        return QStringLiteral("LF");
    }
}

void CmnAppendTitleCase(QString& strOut, QChar const* pText, int nLength)
{
    bool bInWord = false;
    for (int i = 0; i < nLength; ++i) {
        QChar c = pText[i];
        // A word starts only at a letter or digit. Other characters are upper-cased too, which
        // leaves them as they are, and the next character is tried as the start of a word.
        // "hello-world" gives "Hello-World".
        if (!bInWord) {
            c = c.toUpper();
            bInWord = c.isLetterOrNumber();
        } else {
            c = c.toLower();
            // Apostrophes keep a word going, so "o'neil" stays "O'neil"; so
            // does the mark of a letter written apart from it.
            bInWord = c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('\'') || c == QLatin1Char('`');
        }
        strOut += c;
    }
}

QString CmnTitleCase(QString const& strText)
{
    QString strResult;
    strResult.reserve(strText.size());
    CmnAppendTitleCase(strResult, strText.constData(), strText.size());
    return strResult;
}

namespace {

QString SentenceCased(QString const& strText, bool* pbCapitalizeNext)
{
    QString strResult = strText;
    for (QChar& c : strResult) {
        if (c.isSpace())
            continue;
        // Spaces neither change case nor reset the flag. Only a full stop makes the next non-space
        // character upper case, so "HELLO. WORLD" gives "Hello. World".
        c = *pbCapitalizeNext ? c.toUpper() : c.toLower();
        *pbCapitalizeNext = (c == QLatin1Char('.'));
    }
    return strResult;
}

} // namespace

QString CmnSentenceCase(QString const& strText)
{
    bool bCapitalizeNext = true;
    return SentenceCased(strText, &bCapitalizeNext);
}

QStringList CmnSentenceCase(QStringList const& asText)
{
    QStringList asResult;
    asResult.reserve(asText.size());
    // The flag carries over from item to item, so an item ending in "." capitalizes the first
    // letter of the next one.
    bool bCapitalizeNext = true;
    for (QString const& strItem : asText)
        asResult.append(SentenceCased(strItem, &bCapitalizeNext));
    return asResult;
}

QString CmnCapitalizeFirst(QString const& strText)
{
    // Only a lowercase letter is changed. A text starting with a digit, a space or a capital is
    // returned as it is.
    if (strText.isEmpty() || strText.at(0).category() != QChar::Letter_Lowercase)
        return strText;
    QString strResult = strText;
    strResult[0] = strResult.at(0).toUpper();
    return strResult;
}

QChar CmnFirstLetter(QString const& strText)
{
    for (QChar c : strText) {
        if (c.isLetter())
            return c;
    }
    // Returns a null QChar when the text has no letter.
    return QChar();
}

void CmnListToUpper(QStringList* pList)
{
    // A null list is ignored.
    if (!pList)
        return;
    for (QString& str : *pList)
        str = str.toUpper();
}

void CmnListToLower(QStringList* pList)
{
    if (!pList)
        return;
    for (QString& str : *pList)
        str = str.toLower();
}

QString CmnNumberText(int n)
{
    return QString::number(n);
}

QString CmnNumberText(qint64 n)
{
    return QString::number(n);
}

QString CmnNumberText(double dValue, int nDecimals)
{
    // A negative count of decimals means three.
    return QString::number(dValue, 'f', nDecimals < 0 ? 3 : nDecimals);
}

void CmnAppendNumberG6(QString& strOut, double dValue)
{
    // A table of texts by the number's bits, each number in one slot: a
    // number that finds another in its slot takes the slot.
    struct SSlot
    {
        quint64 nBits = 0;
        QString strText;
    };
    int const c_nSlotBits = 12;
    // Each thread has its own table, so there is no locking. A thread's table is allocated on its
    // first call: 4096 slots.
    static thread_local std::vector<SSlot> s_slots;
    if (s_slots.empty())
        s_slots.resize(std::size_t(1) << c_nSlotBits);
    quint64 nBits;
    std::memcpy(&nBits, &dValue, sizeof nBits);
    // Multiplies the bits and keeps the top 12 bits of the product as the slot index.
    SSlot& slot = s_slots[std::size_t((nBits * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - c_nSlotBits))];
    // A fresh slot holds bits 0, which match +0.0, so a null text also forces formatting.
    if (slot.nBits != nBits || slot.strText.isNull()) {
        slot.nBits = nBits;
        slot.strText = QString::number(dValue, 'g', 6);
    }
    strOut += slot.strText;
}

QString CmnNumberWithCommas(int n)
{
    return GroupedDigits(n);
}

QString CmnNumberWithCommas(qint64 n)
{
    return GroupedDigits(n);
}

QString CmnCountText(int n, QString const& strSingular, QString const& strPlural)
{
    return CmnCountText(qint64(n), strSingular, strPlural);
}

QString CmnCountText(qint64 n, QString const& strSingular, QString const& strPlural)
{
    return GroupedDigits(n) + QLatin1Char(' ') + ChosenNoun(n, strSingular, strPlural);
}

QString CmnCountOfTotalText(int n, int nTotal, QString const& strSingular, QString const& strPlural)
{
    return CmnCountOfTotalText(qint64(n), qint64(nTotal), strSingular, strPlural);
}

QString CmnCountOfTotalText(qint64 n, qint64 nTotal, QString const& strSingular, QString const& strPlural)
{
    if (n == nTotal)
        return CmnCountText(n, strSingular, strPlural);
    // For example, 3 of 10 with "file" and "files" gives "3/10 files"; the noun follows n, not the
    // total.
    return GroupedDigits(n) + QLatin1Char('/') + GroupedDigits(nTotal) + QLatin1Char(' ')
        + ChosenNoun(n, strSingular, strPlural);
}

QString CmnPercentText(double dFraction, int nDecimals)
{
    // The fraction is scaled to a percentage with two decimals by default, so 0.1234 gives
    // "12.34%".
    return QString::number(dFraction * 100.0, 'f', nDecimals < 0 ? 2 : nDecimals) + QLatin1Char('%');
}

QString CmnByteSizeText(quint64 nBytes)
{
    // From one mebibyte up, two decimals are shown: 1572864 bytes gives "1.50Mb".
    if (nBytes >= 1048576)
        return QString::number(double(nBytes) / 1048576.0, 'f', 2) + QLatin1String("Mb");
    if (nBytes >= 1024)
        return QString::number(nBytes >> 10) + QLatin1String("Kb");
    if (nBytes == 1)
        return QStringLiteral("1 byte");
    return QString::number(nBytes) + QLatin1String(" bytes");
}

QString CmnZeroPadded(int n, int nWidth)
{
    return CmnZeroPadded(qint64(n), nWidth);
}

QString CmnZeroPadded(qint64 n, int nWidth)
{
    QString strDigits = QString::number(n);
    if (strDigits.size() >= nWidth)
        return strDigits;
    // For example, 42 at width 5 gives "00042". A number at least as wide as nWidth is returned
    // unpadded.
    QString strPadded(nWidth, QLatin1Char('0'));
    std::copy(strDigits.constBegin(), strDigits.constEnd(), strPadded.begin() + (nWidth - strDigits.size()));
    return strPadded;
}

QString CmnLowerRoman(int n)
{
    // Thousands above three use the "(v)" and "(x)" forms, up to 9999.
    static const char* const s_aThousands[10] = { "", "m", "mm", "mmm", "m(v)", "(v)", "(v)m", "(v)mm", "(v)mmm", "m(x)" };
    static const char* const s_aHundreds[10] = { "", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm" };
    static const char* const s_aTens[10] = { "", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc" };
    static const char* const s_aUnits[10] = { "", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix" };
    if (n <= 0)
        return QString();
    n %= 10000;
    auto const composed = [](int nValue) {
        QString str;
        str += QLatin1String(s_aThousands[nValue / 1000]);
        str += QLatin1String(s_aHundreds[(nValue / 100) % 10]);
        str += QLatin1String(s_aTens[(nValue / 10) % 10]);
        // For example, 1994 gives "m", "cm", "xc" and "iv", that is "mcmxciv".
        str += QLatin1String(s_aUnits[nValue % 10]);
        return str;
    };
    // Footnotes are numbered with the small ones over and over: made once.
    int const c_nTable = 1000;
    // Built once, on the first call, holding the texts of 1 to 999; index 0 holds an empty string.
    static std::vector<QString> const s_asSmall = [&composed] {
        std::vector<QString> asSmall(c_nTable);
        for (int i = 1; i < c_nTable; ++i)
            asSmall[std::size_t(i)] = composed(i);
        return asSmall;
    }();
    return n < c_nTable ? s_asSmall[std::size_t(n)] : composed(n);
}

QString CmnAlphaLabel(int n)
{
    // Values past 260000 would need a fifth band, which is not provided.
    if (n < 1 || n > 260000)
        return QString();
    if (n <= 26)
        return QString(QChar(ushort('a' + n - 1)));
    // Each band holds 26 letters times a block of numbers ten times larger
    // than the band before: a1..z9, a10..z99, a100..z999, a1000..z9999.
    int nBandStart = 27;
    int nBlock = 9;
    int nFirstNumber = 1;
    // For example, 27 gives "a1" and 36 gives "b1". 261 is the first of the next band and gives
    // "a10", and 260000 is the last of the fourth band and gives "z9999".
    while (n >= nBandStart + 26 * nBlock) {
        nBandStart += 26 * nBlock;
        nBlock *= 10;
        nFirstNumber *= 10;
    }
    int nOffset = n - nBandStart;
    return QChar(ushort('a' + nOffset / nBlock)) + QString::number(nOffset % nBlock + nFirstNumber);
}

QString CmnNumberedName(QString const& strName, int nCount, int nIndex)
{
    return CmnNumberedName(strName, qint64(nCount), qint64(nIndex));
}

QString CmnNumberedName(QString const& strName, qint64 nCount, qint64 nIndex)
{
    // A name that is the only one of its kind stays unnumbered.
    if (nCount <= 1)
        return strName;
    // The index is 0-based and shown 1-based: index 0 of 3 gives "name #1".
    return strName + QLatin1String(" #") + QString::number(nIndex + 1);
}

QString CmnIndexOfCountText(int nCount, int nIndex)
{
    return CmnIndexOfCountText(qint64(nCount), qint64(nIndex));
}

QString CmnIndexOfCountText(qint64 nCount, qint64 nIndex)
{
    if (nCount <= 1)
        return QString();
    // For example, index 1 of 5 gives "2/5"; a count of 0 or 1 gives an empty string.
    return QString::number(nIndex + 1) + QLatin1Char('/') + QString::number(nCount);
}

QString CmnTimesText(int n)
{
    return CmnTimesText(qint64(n));
}

QString CmnTimesText(qint64 n)
{
    if (n == 1)
        return QStringLiteral("once");
    if (n == 0)
        return QStringLiteral("none");
    // Any other count, negative included, gives "%1 times" with the number.
    return QStringLiteral("%1 times").arg(n);
}

bool CmnEqualsIgnoringCase(QString const& strA, QString const& strB)
{
    return QString::compare(strA, strB, Qt::CaseInsensitive) == 0;
}

bool CmnIsVowel(QChar c)
{
    // Only the five ASCII vowels match. Accented letters, and "Y", are not vowels here.
    switch (c.toUpper().unicode()) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
        return true;
    default:
        return false;
    }
}

void CmnBuildFoldingTable()
{
    // Texts are compared on several threads at once: the first call builds
    // the vector, the others wait for it.
    static std::once_flag s_built;
    std::call_once(s_built, [] {
        quint16 nFirst = 0xFFFF;
        quint16 nLast = 0;
        for (SCmnFoldingPair const& pair : CmnFoldingTable) {
            // The range is taken from the table's own entries, so adding rows widens the vector.
            nFirst = std::min(nFirst, pair.nCodePoint);
            nLast = std::max(nLast, pair.nCodePoint);
        }
        // Code points in the range that have no row get 0, which Folded treats as "leave
        // unchanged".
        s_vecCmnAccentFolding.fill(0, nLast - nFirst + 1);
        for (SCmnFoldingPair const& pair : CmnFoldingTable)
            s_vecCmnAccentFolding[pair.nCodePoint - nFirst] = pair.nBase;
        s_nFoldingLast = nLast;
        s_nFoldingFirst = nFirst;
    });
}

int CmnCompareIgnoringAccents(QString const& strA, QString const& strB, bool bCaseSensitive)
{
    CmnBuildFoldingTable();
    const ushort* pA = strA.utf16();
    const ushort* pB = strB.utf16();
    const int nLenA = strA.size();
    const int nLenB = strB.size();
    int i = 0;
    int j = 0;
    // If either text is empty, the loop is skipped and the length checks below decide: empty sorts
    // before non-empty, and two empty texts are equal.
    if (nLenA != 0 && nLenB != 0) {
        for (;;) {
            // Marks before a letter are skipped; marks after the last letter
            // stay, so that they are counted below.
            int k = i;
            while (k < nLenA && IsMark(pA[k]))
                ++k;
            if (k >= nLenA)
                break;
            i = k;
            // A mark in b is passed over one per round while a stays on its letter, so marks
            // before a letter in either text are ignored.
            if (IsMark(pB[j])) {
                ++j;
            } else {
                ushort uA = FoldedForCompare(pA[i], bCaseSensitive);
                ushort uB = FoldedForCompare(pB[j], bCaseSensitive);
                if (uA < uB)
                    return -1;
                if (uA > uB)
                    return 1;
                ++i;
                ++j;
            }
            // j is checked here, so pB[j] is only read when j is less than nLenB.
            if (i >= nLenA || j >= nLenB)
                break;
        }
    }
    if (i >= nLenA)
        return j >= nLenB ? 0 : -1;
    if (j >= nLenB)
        return 1;
    // a has only marks left. A letter left in b puts a first; otherwise the
    // text with more trailing marks sorts after, so that a text equals itself.
    for (int k = j; k < nLenB; ++k) {
        if (!IsMark(pB[k]))
            return -1;
    }
    int const nMarksA = nLenA - i;
    int const nMarksB = nLenB - j;
    // For example, two copies of "e" followed by 0x0301 each have one trailing mark and compare
    // equal.
    return nMarksA == nMarksB ? 0 : (nMarksA < nMarksB ? -1 : 1);
}

QChar CmnFoldedInitial(QString const& strText, bool bCaseSensitive)
{
    CmnBuildFoldingTable();
    for (QChar c : strText) {
        // Returns the first non-mark code unit, folded; a text of only marks, or an empty text,
        // gives a null QChar.
        if (!IsMark(c.unicode()))
            return QChar(FoldedForCompare(c.unicode(), bCaseSensitive));
    }
    return QChar();
}

// pOut must have room for strText.size() code units. Marks are dropped, so the count returned can
// be smaller.
int CmnFoldTextInto(QString const& strText, bool bCaseSensitive, ushort* pOut)
{
    CmnBuildFoldingTable();
    int n = 0;
    for (QChar const c : strText) {
        if (IsMark(c.unicode()))
            continue;
        ushort const u = FoldedForCompare(c.unicode(), bCaseSensitive);
        // A result of 0 comes only from a zero code unit in the text, which is left out.
        if (u != 0)
            pOut[n++] = u;
    }
    return n;
}

QString CmnFoldedText(QString const& strText, bool bCaseSensitive)
{
    QString strFolded(strText.size(), Qt::Uninitialized);
    // The string is allocated at the input's length and cut to the number of code units actually
    // written.
    strFolded.truncate(CmnFoldTextInto(strText, bCaseSensitive, reinterpret_cast<ushort*>(strFolded.data())));
    return strFolded;
}

QString CmnNormalizedCodecName(QString const& strName)
{
    // The names must match exactly, including case. Any other name is returned unchanged.
    if (strName == QLatin1String("UNICODE") || strName == QLatin1String("UTF-16"))
        return QStringLiteral("UTF-16LE");
    return strName;
}

QByteArray CmnByteOrderMark(QString const& strCodecName)
{
    if (strCodecName == QLatin1String("UTF-8"))
        return QByteArray("\xEF\xBB\xBF", 3);
    if (strCodecName == QLatin1String("UTF-16BE"))
        return QByteArray("\xFE\xFF", 2);
    if (strCodecName == QLatin1String("UTF-16LE") || strCodecName == QLatin1String("UTF-16"))
        return QByteArray("\xFF\xFE", 2);
    // Names other than the four listed get no byte-order mark.
    return QByteArray();
}

QLocale* CmnSystemLocale()
{
    // Fetched once: a change of the system settings during a run is not seen.
    static QLocale s_locale = QLocale::system();
    // All callers share the same locale object, so a change made through this pointer is seen by
    // everyone.
    return &s_locale;
}

bool CmnUsesAmericanSpelling()
{
    // Only the United States, its minor outlying islands and Canada count as American spelling.
    switch (CmnSystemLocale()->country()) {
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
    case QLocale::Canada:
        return true;
    default:
        return false;
    }
}

QString CmnLocaleSpelling(QString const& strAmerican, QString const& strBritish)
{
    return CmnUsesAmericanSpelling() ? strAmerican : strBritish;
}

QString CmnColorWord()
{
    return CmnUsesAmericanSpelling() ? QStringLiteral("Color") : QStringLiteral("Colour");
}

QString CmnCenterWord()
{
    return CmnUsesAmericanSpelling() ? QStringLiteral("Center") : QStringLiteral("Centre");
}

QString CmnCenteredWord()
{
    return CmnUsesAmericanSpelling() ? QStringLiteral("Centered") : QStringLiteral("Centred");
}
