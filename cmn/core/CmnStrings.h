#pragma once

// Text lines and words: tidying and joining the lines of notes and addresses,
// comma lists, titles shortened with "...", file extensions, and a few small
// conversions. Every function returns a new value and changes nothing it is given.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// Trim modes of CmnTidyLines
enum
{
    CmnTrim_None = 0,
    CmnTrim_Leading = 1,
    CmnTrim_Trailing = 2,
    CmnTrim_TrailingAddFullStop = 3,
    CmnTrim_Both = 4,
    CmnTrim_BothAddFullStop = 5
};

// Blank-line modes of CmnTidyLines
enum
{
    CmnBlankLines_Keep = 0,
    CmnBlankLines_DropAtEnds = 1,
    CmnBlankLines_DropAll = 2
};

// What CmnCharacterCut counts
enum
{
    CmnCount_Utf16Units = 0,
    CmnCount_Utf8Bytes = 1
};

// Flags of CmnTransliterated
enum
{
    CmnTransliterate_CollapseSpace = 1,
    CmnTransliterate_KeepCase = 2,
    CmnTransliterate_ToAscii = 4
};

// Lines and lists
QStringList CmnTidyLines(QStringList const& asLines, int nTrimMode, int nBlankMode);
QString CmnJoinNonEmpty(QStringList const& asItems, QString const& strSeparator, bool bBlankAfterSeparator);
QString CmnRemoveTrailingFullStop(QString const& strText);
QStringList CmnSplitCommaText(char const* pszText);
QStringList CmnSplitAtCommas(QString const& strText);
QString CmnEllipsisText(QStringList const& asLines, int nMaxWords, int nMaxChars);
QString CmnEllipsisText(QString const& strText, int nMaxWords, int nMaxChars);
QString CmnRemoveTrailingEllipsis(QString const& strText);
// The length of the longest start of the text that counts at most nMax
// (CmnCount_...) and ends between two characters as the reader sees them:
// never inside a surrogate pair, nor between a letter and its marks.
int CmnCharacterCut(QStringView text, int nMax, int nCount);

// File names
int CmnExtensionDotIndex(QString const& strName);
QString CmnRemoveFileExtension(QString const& strName);
QString CmnFileExtension(QString const& strName);
bool CmnIsHtmlExtension(QString const& strExtension);

// Further conversions
QStringList CmnWrapText(QString const& strText, int nWidth, QString const& strBreakChars);
QString CmnHtmlEscaped(QString const& strText);
// Everything but letters, digits, "-._~" and the characters of abExclude
// percent-encoded; text with nothing to encode comes back as it is.
QString CmnPercentEncoded(QString const& strText, QByteArray const& abExclude = QByteArray());
QString CmnJoinInts(QList<int> const& anNumbers, QString const& strSeparator);
QString CmnJoinInts(QVector<int> const& anNumbers, QString const& strSeparator);
QList<int> CmnSplitToIntList(QString const& strText, QString const& strSeparator);
QVector<int> CmnSplitToIntVector(QString const& strText, QString const& strSeparator);
QStringList CmnRemovePrefixed(QStringList const& asItems, QString const& strPrefix);
QString CmnTransliterated(QString const& strText, int nFlags);
