#pragma once

// Numbers, counts, case conversions, spelling by locale and the accent-blind
// comparison used to sort and group names. Stateless apart from the folding
// vector and the cached system locale, both built on first use.

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

enum ECmnLineEnding
{
    ECmnLineEnding_CR = 0,
    ECmnLineEnding_LF = 1,
    ECmnLineEnding_CRLF = 2
};

// Line endings
QString CmnLineEndingText(ECmnLineEnding eLineEnding);
QString CmnLineEndingName(ECmnLineEnding eLineEnding);

// Case
QString CmnTitleCase(QString const& strText);
// Appends the units written in title case, as CmnTitleCase writes them.
void CmnAppendTitleCase(QString& strOut, QChar const* pText, int nLength);
QString CmnSentenceCase(QString const& strText);
QStringList CmnSentenceCase(QStringList const& asText);
QString CmnCapitalizeFirst(QString const& strText);
QChar CmnFirstLetter(QString const& strText);
void CmnListToUpper(QStringList* pList);
void CmnListToLower(QStringList* pList);

// Numbers
QString CmnNumberText(int n);
QString CmnNumberText(qint64 n);
QString CmnNumberText(double dValue, int nDecimals);
// Appends the number as QString::number(dValue, 'g', 6) writes it. Charts
// write the same lengths over and over, so each thread keeps the texts of
// the numbers it wrote last.
void CmnAppendNumberG6(QString& strOut, double dValue);
QString CmnNumberWithCommas(int n);
QString CmnNumberWithCommas(qint64 n);
QString CmnCountText(int n, QString const& strSingular, QString const& strPlural);
QString CmnCountText(qint64 n, QString const& strSingular, QString const& strPlural);
QString CmnCountOfTotalText(int n, int nTotal, QString const& strSingular, QString const& strPlural);
QString CmnCountOfTotalText(qint64 n, qint64 nTotal, QString const& strSingular, QString const& strPlural);
QString CmnPercentText(double dFraction, int nDecimals);
QString CmnByteSizeText(quint64 nBytes);
QString CmnZeroPadded(int n, int nWidth);
QString CmnZeroPadded(qint64 n, int nWidth);
QString CmnLowerRoman(int n);
QString CmnAlphaLabel(int n);
QString CmnNumberedName(QString const& strName, int nCount, int nIndex);
QString CmnNumberedName(QString const& strName, qint64 nCount, qint64 nIndex);
QString CmnIndexOfCountText(int nCount, int nIndex);
QString CmnIndexOfCountText(qint64 nCount, qint64 nIndex);
QString CmnTimesText(int n);
QString CmnTimesText(qint64 n);

// Comparisons and tests
bool CmnEqualsIgnoringCase(QString const& strA, QString const& strB);
bool CmnIsVowel(QChar c);
int CmnCompareIgnoringAccents(QString const& strA, QString const& strB, bool bCaseSensitive);
QChar CmnFoldedInitial(QString const& strText, bool bCaseSensitive);
// Every unit folded as CmnCompareIgnoringAccents folds it, marks and NULs dropped.
QString CmnFoldedText(QString const& strText, bool bCaseSensitive);
// The same into pOut, which has room for strText.size() units; returns how
// many it wrote.
int CmnFoldTextInto(QString const& strText, bool bCaseSensitive, ushort* pOut);
void CmnBuildFoldingTable();

// Codec names and byte-order marks of exported files
QString CmnNormalizedCodecName(QString const& strName);
QByteArray CmnByteOrderMark(QString const& strCodecName);

// Spelling by locale
QLocale* CmnSystemLocale();
bool CmnUsesAmericanSpelling();
QString CmnLocaleSpelling(QString const& strAmerican, QString const& strBritish);
QString CmnColorWord();
QString CmnCenterWord();
QString CmnCenteredWord();
