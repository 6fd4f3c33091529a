/*
 * Converts small values to and from text: yes/no words, integer and decimal tests, fractions,
 * megabytes and hexadecimal bytes, plus the versioned stream form of CCmnCodedVariant. The helpers
 * in the anonymous namespace do the digit scanning, sign detection, hex digit mapping and int
 * clamping that the public functions share. CmnFractionText formats what CmnToFraction finds, and
 * CmnToHex and CmnFromHex work through the single-byte pair conversions.
 */
#include "cmn/core/CmnValues.h"

#include "cmn/html/CmnHtmlElements.h"

#include <cmath>
#include <limits>

namespace {

// Fixed closeness under which a remainder counts as zero, both for whole values and for a matching
// power-of-two fraction; unlike dTolerance the caller cannot change it.
const double s_dFractionPrecision = 1e-12;

// The position after the run of digits that starts at nPos.
int SkipDigits(QString const& strText, int nPos)
{
    // Returns nPos unchanged when no digit is there, so callers count digits as the difference of
    // positions.
    while (nPos < strText.size() && strText.at(nPos).isDigit())
        ++nPos;
    return nPos;
}

int SignLength(QString const& strText)
{
    // A leading '-' or '+' gives 1 so digit scanning starts after it; empty text or any other
    // first character gives 0.
    return (!strText.isEmpty() && (strText.at(0) == QLatin1Char('-') || strText.at(0) == QLatin1Char('+'))) ? 1 : 0;
}

int HexDigitValue(QChar c)
{
    // Maps by code range without checking: digits less '0', capitals less 55 and small letters
    // less 87, so 'B' gives 66 - 55 = 11 and 'c' gives 99 - 87 = 12.
    const int nCode = c.unicode();
    if (nCode < 'A')
        return nCode - '0';
    if (nCode < 'a')
        return nCode - 55;
    return nCode - 87;
}

QChar HexDigit(int nValue)
{
    // Only the low four bits choose the digit, so a whole byte can be passed for its low half;
    // digits come out lower case.
    return QLatin1Char("0123456789abcdef"[nValue & 0xF]);
}

// A whole part that does not fit an int is clamped rather than overflowing.
int ClampedInt(double d)
{
    // Written as a negated less-than so that NaN also fails the test and gives INT_MAX.
    if (!(d < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(d);
}

} // namespace

QDataStream& operator<<(QDataStream& stream, CCmnCodedVariant const& coded)
{
    // Version byte 0 comes first so the reader can refuse any other format; the code is cut to one
    // byte.
    stream << qint8(0) << qint8(coded.m_nCode) << coded.m_value;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnCodedVariant& coded)
{
    qint8 nVersion = 0;
    stream >> nVersion;
    // Any other version marks the stream corrupt and leaves coded untouched, so callers must check
    // the stream status.
    if (nVersion != 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    quint8 nCode = 0;
    // The code byte is read unsigned, so it comes back in 0..255.
    stream >> nCode >> coded.m_value;
    coded.m_nCode = nCode;
    return stream;
}

bool CmnParseBool(QString const& strText, bool* pbRecognised)
{
    // Trimmed and upper-cased first, so " yes " and "True" both match.
    const QString strWord = strText.trimmed().toUpper();
    bool bRecognised = true;
    bool bValue = false;
    if (strWord == QLatin1String("T") || strWord == QLatin1String("TRUE") || strWord == QLatin1String("YES")
        || strWord == QLatin1String("Y") || strWord == QLatin1String("1"))
        bValue = true;
    else if (!(strWord == QLatin1String("F") || strWord == QLatin1String("FALSE") || strWord == QLatin1String("NO")
               || strWord == QLatin1String("N") || strWord == QLatin1String("0")))
        bRecognised = false;
    // Unrecognised text returns false with *pbRecognised false, the only way to tell it from a
    // real false.
    if (pbRecognised)
        *pbRecognised = bRecognised;
    return bValue;
}

QString CmnBoolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

bool CmnIsIntegerText(QString const& strText)
{
    const QString strTrimmed = strText.trimmed();
    const int nStart = SignLength(strTrimmed);
    // Needs at least one digit after an optional sign and nothing else: "-" and "" fail, "+12"
    // passes, "1.0" fails.
    return nStart < strTrimmed.size() && SkipDigits(strTrimmed, nStart) == strTrimmed.size();
}

bool CmnIsDecimalText(QString const& strText)
{
    const QString strTrimmed = strText.trimmed();
    const int nStart = SignLength(strTrimmed);
    int nPos = SkipDigits(strTrimmed, nStart);
    int nDigits = nPos - nStart;
    if (nPos < strTrimmed.size() && strTrimmed.at(nPos) == QLatin1Char('.')) {
        const int nFraction = SkipDigits(strTrimmed, nPos + 1);
        nDigits += nFraction - nPos - 1;
        nPos = nFraction;
    }
    // Digits on both sides of the point count together: ".5" and "5." pass, "." and "-" fail, as
    // does a second point.
    return nDigits > 0 && nPos == strTrimmed.size();
}

int CmnPowerOfTwoAtLeast(int n)
{
    // Smallest power of two not below n: 5 gives 8, any n of 1 or less gives 1, and n above 2^30
    // finds none and gives 0.
    for (int nShift = 0; nShift <= 30; ++nShift) {
        if ((1 << nShift) >= n)
            return 1 << nShift;
    }
    return 0;
}

qint64 CmnIntMaxTimes16Over(int n)
{
    return Q_INT64_C(34359738352) / n;
}

bool CmnToFraction(bool* pbNegative, int* pnWhole, int* pnNumerator, int* pnDenominator, bool bPowerOfTwo,
                   bool bSeparateWhole, double dValue, double dTolerance)
{
    double x = std::fabs(dValue);
    int nWhole = 0;
    // Only the fractional remainder stays in x: 2.75 gives nWhole 2 and x 0.75.
    if (bSeparateWhole && std::isfinite(x)) {
        nWhole = ClampedInt(x);
        x -= nWhole;
    }
    double dNumerator = 0;
    double dDenominator = 1;
    bool bFound = false;
    if (!std::isfinite(x)) {
        // Neither NaN nor infinity has a fraction; give 0/1 rather than loop.
        bFound = true;
    } else if (x - std::floor(x) < s_dFractionPrecision) {
        // x is whole: with the whole part split off the fraction is 0/1, otherwise the value
        // itself becomes n/1.
        dNumerator = bSeparateWhole ? 0 : std::round(x);
        bFound = true;
    } else if (bPowerOfTwo && bSeparateWhole) {
        // Doubles the denominator until a fraction lands within s_dFractionPrecision: 0.75 misses
        // at 2 (2/2) and matches at 4 as 3/4.
        for (int nDenominator = 2; nDenominator <= 134217728 && !bFound; nDenominator *= 2) {
            const int nNumerator = int(x * nDenominator + 0.5);
            if (std::fabs(double(nNumerator) / nDenominator - x) < s_dFractionPrecision) {
                dNumerator = nNumerator;
                dDenominator = nDenominator;
                bFound = true;
            }
        }
    }
    if (!bFound) {
        // Continued fraction of x: each denominator follows the convergent recurrence, while the
        // numerator is the nearest integer to x times it. For 2.75 the first step gives 3/1, the
        // next a = 3 gives 11/4, which is exact.
        double m = x;
        double dPrevious = 0;
        double dCurrent = 1;
        // A double's continued fraction ends within a few dozen steps; the cap
        // only guards against a tolerance that can never be met.
        for (int nStep = 0; nStep < 100; ++nStep) {
            m = 1.0 / (m - std::floor(m));
            const double a = std::floor(m);
            dDenominator = dCurrent * a + dPrevious;
            dNumerator = std::floor(x * dDenominator + 0.5);
            dPrevious = dCurrent;
            dCurrent = dDenominator;
            // Stops once within dTolerance, or when the remainder m - a is whole and the expansion
            // has ended.
            if (std::fabs(x - dNumerator / dDenominator) < dTolerance || m - a < s_dFractionPrecision)
                break;
        }
    }
    // The sign is reported apart; every part above came from the absolute value.
    if (pbNegative)
        *pbNegative = dValue < 0;
    if (pnWhole)
        *pnWhole = nWhole;
    if (pnNumerator)
        *pnNumerator = ClampedInt(dNumerator);
    if (pnDenominator)
        *pnDenominator = ClampedInt(dDenominator);
    return true;
}

QString CmnFractionText(double dValue, bool bPowerOfTwo, bool bSeparateWhole, double dTolerance)
{
    bool bNegative = false;
    int nWhole = 0;
    int nNumerator = 0;
    int nDenominator = 1;
    CmnToFraction(&bNegative, &nWhole, &nNumerator, &nDenominator, bPowerOfTwo, bSeparateWhole, dValue, dTolerance);
    QString strText;
    if (bNegative)
        strText += QLatin1Char('-');
    // Zero parts are left out: 2.75 split gives "2 + 3/4", unsplit "11/4", 3.0 unsplit "3/1", and
    // 0 gives an empty string.
    if (nWhole != 0)
        strText += QString::number(nWhole);
    if (nNumerator != 0) {
        if (nWhole != 0)
            strText += QLatin1String(" + ");
        strText += QString::number(nNumerator) + QLatin1Char('/') + QString::number(nDenominator);
    }
    return strText;
}

QString CmnMegabytesText(qint64 nBytes)
{
    return QString::number(double(nBytes + 104856) / 1048576.0, 'f', 1) + QLatin1String("Mb");
}

quint8 CmnHexPairToByte(QChar cHigh, QChar cLow)
{
    return quint8(HexDigitValue(cHigh) * 16 + HexDigitValue(cLow));
}

void CmnByteToHexPair(quint8 nByte, QChar* pcHigh, QChar* pcLow)
{
    *pcHigh = HexDigit(nByte >> 4);
    *pcLow = HexDigit(nByte);
}

QString CmnToHex(QByteArray const& bytes)
{
    QString strText;
    strText.reserve(2 * bytes.size());
    for (char c : bytes) {
        QChar cHigh;
        QChar cLow;
        CmnByteToHexPair(quint8(c), &cHigh, &cLow);
        strText += cHigh;
        strText += cLow;
    }
    return strText;
}

QByteArray CmnFromHex(QString const& strText)
{
    QByteArray bytes;
    bytes.reserve(strText.size() / 2);
    // Reads only while two characters remain, so an odd trailing character is dropped.
    for (int i = 0; i + 1 < strText.size(); i += 2)
        bytes.append(char(CmnHexPairToByte(strText.at(i), strText.at(i + 1))));
    return bytes;
}

QString CmnSubstituteBracketedKeys(QString const& strText, QHash<QString, QString> const& hashValues)
{
    return CmnExpandBracketedKeys(strText, hashValues, QStringLiteral("!!"));
}

int CmnIndexOfCharPair(QString const& strText, QChar cFirst, QChar cSecond)
{
    // Returns the first start position and counts overlapping pairs, so "aaa" with 'a', 'a' gives
    // 0; text shorter than two gives -1.
    for (int i = 0; i + 1 < strText.size(); ++i) {
        if (strText.at(i) == cFirst && strText.at(i + 1) == cSecond)
            return i;
    }
    return -1;
}
