/*
 * Implements the line, list, word, file-name and number-list helpers declared in CmnStrings.h,
 * each returning a new value. Trimming and blank-line removal share small helpers in the anonymous
 * namespace. The ellipsis functions cut an over-long word only at a grapheme boundary found by
 * CmnCharacterCut. CmnRemoveFileExtension and CmnFileExtension both locate the extension through
 * CmnExtensionDotIndex. The transliteration table is copied into a static hash on the first call
 * of CmnTransliterated and looked up for each character after that.
 */
#include "cmn/core/CmnStrings.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {

// One row of the transliteration table: a single UTF-16 code unit and the ASCII text that replaces
// it, which may be more than one letter.
struct SCmnTransliteration
{
    quint16 nCodePoint;
    char const* pszAscii;
};

// Plain ASCII for Latin letters, sorted by code point.
const SCmnTransliteration CmnTransliterationTable[] = {
    { 0x00C0, "A" }, { 0x00C1, "A" }, { 0x00C2, "A" }, { 0x00C3, "A" }, { 0x00C4, "A" }, { 0x00C5, "A" },
    { 0x00C6, "AE" }, { 0x00C7, "C" }, { 0x00C8, "E" }, { 0x00C9, "E" }, { 0x00CA, "E" }, { 0x00CB, "E" },
    { 0x00CC, "I" }, { 0x00CD, "I" }, { 0x00CE, "I" }, { 0x00CF, "I" }, { 0x00D0, "D" }, { 0x00D1, "N" },
    { 0x00D2, "O" }, { 0x00D3, "O" }, { 0x00D4, "O" }, { 0x00D5, "O" }, { 0x00D6, "O" }, { 0x00D8, "O" },
    { 0x00D9, "U" }, { 0x00DA, "U" }, { 0x00DB, "U" }, { 0x00DC, "U" }, { 0x00DD, "Y" }, { 0x00DE, "P" },
    { 0x00DF, "ss" }, { 0x00E0, "a" }, { 0x00E1, "a" }, { 0x00E2, "a" }, { 0x00E3, "a" }, { 0x00E4, "a" },
    { 0x00E5, "a" }, { 0x00E6, "ae" }, { 0x00E7, "c" }, { 0x00E8, "e" }, { 0x00E9, "e" }, { 0x00EA, "e" },
    { 0x00EB, "e" }, { 0x00EC, "i" }, { 0x00ED, "i" }, { 0x00EE, "i" }, { 0x00EF, "i" }, { 0x00F0, "d" },
    { 0x00F1, "n" }, { 0x00F2, "o" }, { 0x00F3, "o" }, { 0x00F4, "o" }, { 0x00F5, "o" }, { 0x00F6, "o" },
    { 0x00F8, "o" }, { 0x00F9, "u" }, { 0x00FA, "u" }, { 0x00FB, "u" }, { 0x00FC, "u" }, { 0x00FD, "y" },
    { 0x00FE, "p" }, { 0x00FF, "y" }, { 0x0100, "A" }, { 0x0101, "a" }, { 0x0102, "A" }, { 0x0103, "a" },
    { 0x0104, "A" }, { 0x0105, "a" }, { 0x0106, "C" }, { 0x0107, "c" }, { 0x0108, "C" }, { 0x0109, "c" },
    { 0x010A, "C" }, { 0x010B, "c" }, { 0x010C, "C" }, { 0x010D, "c" }, { 0x010E, "D" }, { 0x010F, "d" },
    { 0x0110, "D" }, { 0x0111, "d" }, { 0x0112, "E" }, { 0x0113, "e" }, { 0x0114, "E" }, { 0x0115, "e" },
    { 0x0116, "E" }, { 0x0117, "e" }, { 0x0118, "E" }, { 0x0119, "e" }, { 0x011A, "E" }, { 0x011B, "e" },
    { 0x011C, "G" }, { 0x011D, "g" }, { 0x011E, "G" }, { 0x011F, "g" }, { 0x0120, "G" }, { 0x0121, "g" },
    { 0x0122, "G" }, { 0x0123, "g" }, { 0x0124, "H" }, { 0x0125, "h" }, { 0x0126, "H" }, { 0x0127, "h" },
    { 0x0128, "I" }, { 0x0129, "i" }, { 0x012A, "I" }, { 0x012B, "i" }, { 0x012C, "I" }, { 0x012D, "i" },
    { 0x012E, "I" }, { 0x012F, "i" }, { 0x0130, "I" }, { 0x0131, "i" }, { 0x0132, "IJ" }, { 0x0133, "ij" },
    { 0x0134, "J" }, { 0x0135, "j" }, { 0x0136, "K" }, { 0x0137, "k" }, { 0x0138, "k" }, { 0x0139, "L" },
    { 0x013A, "l" }, { 0x013B, "L" }, { 0x013C, "l" }, { 0x013D, "L" }, { 0x013E, "l" }, { 0x013F, "L" },
    { 0x0140, "l" }, { 0x0141, "L" }, { 0x0142, "l" }, { 0x0143, "N" }, { 0x0144, "n" }, { 0x0145, "N" },
    { 0x0146, "n" }, { 0x0147, "N" }, { 0x0148, "n" }, { 0x0149, "n" }, { 0x014A, "N" }, { 0x014B, "n" },
    { 0x014C, "O" }, { 0x014D, "o" }, { 0x014E, "O" }, { 0x014F, "o" }, { 0x0150, "O" }, { 0x0151, "o" },
    { 0x0152, "OE" }, { 0x0153, "oe" }, { 0x0154, "R" }, { 0x0155, "r" }, { 0x0156, "R" }, { 0x0157, "r" },
    { 0x0158, "R" }, { 0x0159, "r" }, { 0x015A, "S" }, { 0x015B, "s" }, { 0x015C, "S" }, { 0x015D, "s" },
    { 0x015E, "S" }, { 0x015F, "s" }, { 0x0160, "S" }, { 0x0161, "s" }, { 0x0162, "T" }, { 0x0163, "t" },
    { 0x0164, "T" }, { 0x0165, "t" }, { 0x0166, "T" }, { 0x0167, "t" }, { 0x0168, "U" }, { 0x0169, "u" },
    { 0x016A, "U" }, { 0x016B, "u" }, { 0x016C, "U" }, { 0x016D, "u" }, { 0x016E, "U" }, { 0x016F, "u" },
    { 0x0170, "U" }, { 0x0171, "u" }, { 0x0172, "U" }, { 0x0173, "u" }, { 0x0174, "W" }, { 0x0175, "w" },
    { 0x0176, "Y" }, { 0x0177, "y" }, { 0x0178, "Y" }, { 0x0179, "Z" }, { 0x017A, "z" }, { 0x017B, "Z" },
    { 0x017C, "z" }, { 0x017D, "Z" }, { 0x017E, "z" }, { 0x017F, "s" }, { 0x0180, "b" }, { 0x0181, "B" },
    { 0x0182, "B" }, { 0x0183, "b" }, { 0x0184, "B" }, { 0x0185, "b" }, { 0x0186, "O" }, { 0x0187, "C" },
    { 0x0188, "c" }, { 0x0189, "D" }, { 0x018A, "D" }, { 0x018B, "D" }, { 0x018C, "d" }, { 0x018D, "o" },
    { 0x018E, "E" }, { 0x018F, "E" }, { 0x0190, "E" }, { 0x0191, "F" }, { 0x0192, "f" }, { 0x0193, "G" },
    { 0x0194, "Y" }, { 0x0195, "hv" }, { 0x0196, "I" }, { 0x0197, "I" }, { 0x0198, "K" }, { 0x0199, "k" },
    { 0x019A, "l" }, { 0x019B, "a" }, { 0x019C, "M" }, { 0x019D, "N" }, { 0x019E, "n" }, { 0x019F, "O" },
    { 0x01A0, "O" }, { 0x01A1, "o" }, { 0x01A2, "OI" }, { 0x01A3, "oi" }, { 0x01A4, "P" }, { 0x01A5, "p" },
    { 0x01A6, "R" }, { 0x01A7, "S" }, { 0x01A8, "s" }, { 0x01A9, "E" }, { 0x01AA, "E" }, { 0x01AB, "t" },
    { 0x01AC, "T" }, { 0x01AD, "t" }, { 0x01AE, "T" }, { 0x01AF, "U" }, { 0x01B0, "u" }, { 0x01B1, "U" },
    { 0x01B2, "V" }, { 0x01B3, "Y" }, { 0x01B4, "y" }, { 0x01B5, "Z" }, { 0x01B6, "z" }, { 0x01B7, "E" },
    { 0x01B8, "E" }, { 0x01B9, "e" }, { 0x01BA, "e" }, { 0x01BB, "2" }, { 0x01BC, "5" }, { 0x01BD, "5" },
    { 0x01BF, "p" }, { 0x01C4, "DZ" }, { 0x01C5, "Dz" }, { 0x01C6, "dz" }, { 0x01C7, "LJ" }, { 0x01C8, "Lj" },
    { 0x01C9, "lj" }, { 0x01CA, "NJ" }, { 0x01CB, "Nj" }, { 0x01CC, "nj" }, { 0x01CD, "A" }, { 0x01CE, "a" },
    { 0x01CF, "I" }, { 0x01D0, "i" }, { 0x01D1, "O" }, { 0x01D2, "o" }, { 0x01D3, "U" }, { 0x01D4, "u" },
    { 0x01D5, "U" }, { 0x01D6, "u" }, { 0x01D7, "U" }, { 0x01D8, "u" }, { 0x01D9, "U" }, { 0x01DA, "u" },
    { 0x01DB, "U" }, { 0x01DC, "u" }, { 0x01DD, "e" }, { 0x01DE, "A" }, { 0x01DF, "a" }, { 0x01E0, "A" },
    { 0x01E1, "a" }, { 0x01E2, "AE" }, { 0x01E3, "ae" }, { 0x01E4, "G" }, { 0x01E5, "g" }, { 0x01E6, "G" },
    { 0x01E7, "g" }, { 0x01E8, "K" }, { 0x01E9, "k" }, { 0x01EA, "O" }, { 0x01EB, "o" }, { 0x01EC, "O" },
    { 0x01ED, "o" }, { 0x01EE, "E" }, { 0x01EF, "e" }, { 0x01F0, "j" }, { 0x01F1, "DZ" }, { 0x01F2, "Dz" },
    { 0x01F3, "dz" }, { 0x01F4, "G" }, { 0x01F5, "g" }, { 0x01F6, "Hu" }, { 0x01F7, "P" }, { 0x01F8, "N" },
    { 0x01F9, "n" }, { 0x01FA, "A" }, { 0x01FB, "a" }, { 0x01FC, "AE" }, { 0x01FD, "ae" }, { 0x01FE, "O" },
    { 0x01FF, "o" }, { 0x0200, "A" }, { 0x0201, "a" }, { 0x0202, "A" }, { 0x0203, "a" }, { 0x0204, "E" },
    { 0x0205, "e" }, { 0x0206, "E" }, { 0x0207, "e" }, { 0x0208, "I" }, { 0x0209, "i" }, { 0x020A, "I" },
    { 0x020B, "i" }, { 0x020C, "O" }, { 0x020D, "o" }, { 0x020E, "O" }, { 0x020F, "o" }, { 0x0210, "R" },
    { 0x0211, "r" }, { 0x0212, "R" }, { 0x0213, "r" }, { 0x0214, "U" }, { 0x0215, "u" }, { 0x0216, "U" },
    { 0x0217, "u" }, { 0x0218, "S" }, { 0x0219, "s" }, { 0x021A, "T" }, { 0x021B, "t" }, { 0x021C, "3" },
    { 0x021D, "3" }, { 0x021E, "H" }, { 0x021F, "h" }, { 0x0220, "N" }, { 0x0221, "d" }, { 0x0222, "OU" },
    { 0x0223, "ou" }, { 0x0224, "Z" }, { 0x0225, "z" }, { 0x0226, "A" }, { 0x0227, "a" }, { 0x0228, "E" },
    { 0x0229, "e" }, { 0x022A, "O" }, { 0x022B, "o" }, { 0x022C, "O" }, { 0x022D, "o" }, { 0x022E, "O" },
    { 0x022F, "o" }, { 0x0230, "O" }, { 0x0231, "o" }, { 0x0232, "Y" }, { 0x0233, "y" }, { 0x0234, "l" },
    { 0x0235, "n" }, { 0x0236, "t" }, { 0x0237, "j" }, { 0x0238, "db" }, { 0x0239, "qp" }, { 0x023A, "A" },
    { 0x023B, "C" }, { 0x023C, "c" }, { 0x023D, "L" }, { 0x023E, "T" }, { 0x023F, "s" }, { 0x0240, "z" },
    { 0x0243, "B" }, { 0x0244, "U" }, { 0x0245, "V" }, { 0x0246, "E" }, { 0x0247, "e" }, { 0x0248, "J" },
    { 0x0249, "j" }, { 0x024A, "Q" }, { 0x024B, "q" }, { 0x024C, "R" }, { 0x024D, "r" }, { 0x024E, "Y" },
    { 0x024F, "y" }, { 0x1E02, "B" }, { 0x1E03, "b" }, { 0x1E0A, "D" }, { 0x1E0B, "d" }, { 0x1E1E, "F" },
    { 0x1E1F, "f" }, { 0x1E40, "M" }, { 0x1E41, "m" }, { 0x1E56, "P" }, { 0x1E57, "p" }, { 0x1E60, "S" },
    { 0x1E61, "s" }, { 0x1E6A, "T" }, { 0x1E6B, "t" }, { 0x1E80, "W" }, { 0x1E81, "w" }, { 0x1E82, "W" },
    { 0x1E83, "w" }, { 0x1E84, "W" }, { 0x1E85, "w" }, { 0x1E9B, "s" }, { 0x1EF2, "Y" }, { 0x1EF3, "y" },
};

// Returns str.size() when the string is empty or holds only whitespace.
int FirstNonSpace(QString const& str)
{
    int i = 0;
    while (i < str.size() && str.at(i).isSpace())
        ++i;
    return i;
}

// Returns 0 when the string is empty or holds only whitespace, so left() of the result is then
// empty.
int EndWithoutTrailingSpace(QString const& str)
{
    int n = str.size();
    while (n > 0 && str.at(n - 1).isSpace())
        --n;
    return n;
}

// Any mode other than Leading or the two Trailing modes trims both ends, including Both and
// BothAddFullStop.
QString TrimmedByMode(QString const& strLine, int nTrimMode)
{
    QString strResult;
    switch (nTrimMode) {
    case CmnTrim_Leading:
        strResult = strLine.mid(FirstNonSpace(strLine));
        break;
    case CmnTrim_Trailing:
    case CmnTrim_TrailingAddFullStop:
        strResult = strLine.left(EndWithoutTrailingSpace(strLine));
        break;
    default:
        strResult = strLine.trimmed();
        break;
    }
    // A full stop is added only to a non-empty result that lacks one. For example, "Hello  " in
    // TrailingAddFullStop mode becomes "Hello.", while a line that trims to nothing stays empty.
    if ((nTrimMode == CmnTrim_TrailingAddFullStop || nTrimMode == CmnTrim_BothAddFullStop)
        && !strResult.isEmpty() && !strResult.endsWith(QLatin1Char('.')))
        strResult += QLatin1Char('.');
    return strResult;
}

template <class TList>
QString JoinedInts(TList const& anNumbers, QString const& strSeparator)
{
    QStringList asParts;
    asParts.reserve(anNumbers.size());
    // Each number is written in decimal with no padding; an empty list gives an empty string.
    for (int n : anNumbers)
        asParts.append(QString::number(n));
    return asParts.join(strSeparator);
}

template <class TList>
TList SplitToInts(QString const& strText, QString const& strSeparator)
{
    TList anResult;
    // Keeping empty parts and skipping the ones that fail to parse both end the same way: "1,x,,3"
    // split at "," gives 1 and 3.
    const QVector<QStringRef> aParts = strText.splitRef(strSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QStringRef const& part : aParts) {
        bool bOk = false;
        int n = part.toInt(&bOk, 10);
        if (bOk)
            anResult.append(n);
    }
    return anResult;
}

// What CmnCharacterCut counts of the text.
int Counted(QStringView text, int nCount)
{
    // In UTF-8 mode the text is encoded to count its bytes; otherwise its UTF-16 code units are
    // counted.
    return nCount == CmnCount_Utf8Bytes ? text.toUtf8().size() : int(text.size());
}

} // namespace

QStringList CmnTidyLines(QStringList const& asLines, int nTrimMode, int nBlankMode)
{
    QStringList asTrimmed;
    // Empty lines are never trimmed, so a full-stop mode never turns an empty line into ".".
    if (nTrimMode == CmnTrim_None) {
        asTrimmed = asLines;
    } else {
        asTrimmed.reserve(asLines.size());
        for (QString const& strLine : asLines)
            asTrimmed.append(strLine.isEmpty() ? strLine : TrimmedByMode(strLine, nTrimMode));
    }
    // In the keep mode, lines that trimmed down to nothing stay in the result as empty lines.
    if (nBlankMode != CmnBlankLines_DropAtEnds && nBlankMode != CmnBlankLines_DropAll)
        return asTrimmed;

    int nFirst = 0;
    // Lines that trimming has emptied count as blank here, so lines made only of spaces are
    // dropped as well.
    while (nFirst < asTrimmed.size() && asTrimmed.at(nFirst).isEmpty())
        ++nFirst;
    int nEnd = asTrimmed.size();
    while (nEnd > nFirst && asTrimmed.at(nEnd - 1).isEmpty())
        --nEnd;
    QStringList asResult;
    asResult.reserve(nEnd - nFirst);
    // Between the first and last non-empty line, DropAtEnds keeps every line and DropAll drops the
    // empty ones.
    for (int i = nFirst; i < nEnd; ++i) {
        if (nBlankMode == CmnBlankLines_DropAll && asTrimmed.at(i).isEmpty())
            continue;
        asResult.append(asTrimmed.at(i));
    }
    return asResult;
}

QString CmnJoinNonEmpty(QStringList const& asItems, QString const& strSeparator, bool bBlankAfterSeparator)
{
    QString strResult;
    // Empty items add neither text nor separator, so "a", "", "b" joined by ", " gives "a, b".
    bool bWritten = false;
    // Only a one-character separator is stripped from the ends of items; longer separators leave
    // the items unchanged.
    const bool bStripSeparator = strSeparator.size() == 1;
    for (QString const& strItem : asItems) {
        if (strItem.isEmpty())
            continue;
        if (bWritten) {
            strResult += strSeparator;
            if (bBlankAfterSeparator)
                strResult += QLatin1Char(' ');
        }
        bWritten = true;
        if (bStripSeparator) {
            // "x,," joined by "," must not give "x,,, y".
            int n = strItem.size();
            while (n > 0 && strItem.at(n - 1) == strSeparator.at(0))
                --n;
            strResult += strItem.leftRef(n);
        } else {
            strResult += strItem;
        }
    }
    return strResult;
}

QString CmnRemoveTrailingFullStop(QString const& strText)
{
    // Trailing whitespace is removed first. At most one full stop is then dropped, so "end.. "
    // gives "end.".
    int n = EndWithoutTrailingSpace(strText);
    if (n > 0 && strText.at(n - 1) == QLatin1Char('.'))
        --n;
    return strText.left(n);
}

QStringList CmnSplitCommaText(char const* pszText)
{
    QStringList asResult;
    if (!pszText)
        return asResult;
    // Every item is cut to at most this many characters.
    const int nMaxItemLength = 9;
    char const* pszItem = pszText;
    for (char const* p = pszText;; ++p) {
        if (*p == ',' || *p == '\0') {
            int nLength = int(p - pszItem);
            // Empty items between two commas are kept. Only an empty last part, after a trailing
            // comma or in an empty text, is dropped. For example, "a,,b," gives "a", "" and "b".
            if (*p == ',' || nLength > 0)
                asResult.append(QString::fromLatin1(pszItem, qMin(nLength, nMaxItemLength)));
            if (*p == '\0')
                break;
            pszItem = p + 1;
        }
    }
    return asResult;
}

QStringList CmnSplitAtCommas(QString const& strText)
{
    // QString::split always returns at least one part, even for an empty text, so last() below has
    // a part to read.
    QStringList asResult = strText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // A trailing comma, or no text at all, leaves an empty last part that is not an item.
    if (asResult.last().isEmpty())
        asResult.removeLast();
    return asResult;
}

QString CmnEllipsisText(QStringList const& asLines, int nMaxWords, int nMaxChars)
{
    QString strResult;
    if (asLines.isEmpty())
        return strResult;
    // Only the first line supplies words; any further lines only cause "..." to be appended at the
    // end.
    QString const& strLine = asLines.first();
    const int nLength = strLine.size();
    int nCharsUsed = 0;
    int nWords = 0;
    int nPos = 0;
    bool bStoppedEarly = false;
    for (;;) {
        int nEnd = nPos;
        // A word runs up to the next whitespace character. Two spaces in a row give an empty word,
        // which adds no text but still counts toward nMaxWords.
        while (nEnd < nLength && !strLine.at(nEnd).isSpace())
            ++nEnd;
        const int nWordLength = nEnd - nPos;
        // nMaxChars counts only the characters of words, not the spaces that join them.
        int nTake = qMin(nMaxChars - nCharsUsed, nWordLength);
        // A word that does not fit whole is cut between two characters.
        const bool bCut = nTake < nWordLength;
        if (bCut)
            nTake = CmnCharacterCut(strLine.midRef(nPos, nWordLength), nTake, CmnCount_Utf16Units);
        if (nTake > 0) {
            if (!strResult.isEmpty())
                strResult += QLatin1Char(' ');
            strResult += strLine.midRef(nPos, nTake);
            nCharsUsed += nTake;
        }
        if (bCut)
            return strResult + QLatin1String("...");
        ++nWords;
        if (nEnd >= nLength)
            break;
        nPos = nEnd + 1;
        // For example, "alpha beta gamma" with nMaxWords 2 stops after "beta" with text still left
        // and gives "alpha beta...".
        if (nWords >= nMaxWords) {
            bStoppedEarly = true;
            break;
        }
    }
    if (bStoppedEarly || asLines.size() >= 2)
        strResult += QLatin1String("...");
    return strResult;
}

QString CmnEllipsisText(QString const& strText, int nMaxWords, int nMaxChars)
{
    return CmnEllipsisText(QStringList(strText), nMaxWords, nMaxChars);
}

QString CmnRemoveTrailingEllipsis(QString const& strText)
{
    if (strText.endsWith(QLatin1String("...")))
        return strText.left(strText.size() - 3);
    return strText;
}

int CmnCharacterCut(QStringView text, int nMax, int nCount)
{
    // Text that fits whole is returned at its full UTF-16 length without looking for boundaries.
    if (Counted(text, nCount) <= nMax)
        return int(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    int nEnd = 0;
    int nCounted = 0;
    // Counts grapheme clusters in full until one would go past nMax. For example, "e", a combining
    // mark and then "x", counted in UTF-16 units with nMax 1, returns 0, because the first cluster
    // already counts 2.
    for (int nNext = finder.toNextBoundary(); nNext != -1; nNext = finder.toNextBoundary()) {
        nCounted += Counted(text.mid(nEnd, nNext - nEnd), nCount);
        if (nCounted > nMax)
            break;
        nEnd = nNext;
    }
    // The result is always a length in UTF-16 units, even when UTF-8 bytes are counted.
    return nEnd;
}

int CmnExtensionDotIndex(QString const& strName)
{
    const int nDot = strName.lastIndexOf(QLatin1Char('.'));
    // A dot that is missing or last ("file.") means there is no extension.
    if (nDot < 0 || nDot == strName.size() - 1)
        return -1;
    // The extension must start with a letter or a digit, so "a.-x" has none. A leading dot does
    // count: ".bashrc" gives index 0.
    if (!strName.at(nDot + 1).isLetterOrNumber())
        return -1;
    // A slash after the dot means the dot belongs to a directory name, as in "dir.d/file".
    for (int i = nDot + 1; i < strName.size(); ++i) {
        QChar c = strName.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return -1;
    }
    return nDot;
}

QString CmnRemoveFileExtension(QString const& strName)
{
    const int nDot = CmnExtensionDotIndex(strName);
    // With no extension, the name is returned unchanged.
    return nDot < 0 ? strName : strName.left(nDot);
}

QString CmnFileExtension(QString const& strName)
{
    const int nDot = CmnExtensionDotIndex(strName);
    // With no extension, a null string is returned.
    return nDot < 0 ? QString() : strName.mid(nDot + 1);
}

bool CmnIsHtmlExtension(QString const& strExtension)
{
    // The comparison ignores case, so "HTML" and "Htm" both match.
    const QString strLower = strExtension.toLower();
    return strLower == QLatin1String("htm") || strLower == QLatin1String("html");
}

QStringList CmnWrapText(QString const& strText, int nWidth, QString const& strBreakChars)
{
    // An empty set of break characters means the default set: comma, full stop, semicolon, space
    // and tab.
    const QString strBreaks = strBreakChars.isEmpty() ? QStringLiteral(",.; \t") : strBreakChars;
    QStringList asLines;
    const int nLength = strText.size();
    int nPos = 0;
    while (nPos < nLength) {
        int nLineLength = nLength - nPos;
        if (nLineLength > nWidth) {
            int nBreak = -1;
            // Looks backward from the width limit for the nearest break character, not counting
            // the first character of the line.
            for (int nOffset = nWidth; nOffset >= 1 && nBreak < 0; --nOffset) {
                if (strBreaks.contains(strText.at(nPos + nOffset)))
                    nBreak = nOffset;
            }
            // If there is no break within the width, the line runs to the first break beyond it.
            // If there is none at all, the rest of the text becomes one line.
            for (int nOffset = nWidth + 1; nBreak < 0 && nPos + nOffset < nLength; ++nOffset) {
                if (strBreaks.contains(strText.at(nPos + nOffset)))
                    nBreak = nOffset;
            }
            // The line ends just before the break character, which starts the next line and is
            // trimmed away there if it is whitespace.
            if (nBreak > 0)
                nLineLength = nBreak;
        }
        QString strLine = strText.mid(nPos, nLineLength).trimmed();
        if (!asLines.isEmpty())
            strLine.prepend(QLatin1String("  "));
        asLines.append(strLine);
        nPos += nLineLength;
    }
    return asLines;
}

QString CmnHtmlEscaped(QString const& strText)
{
    // Escapes "<", ">", "&" and the double quote, nothing else.
    return strText.toHtmlEscaped();
}

QString CmnPercentEncoded(QString const& strText, QByteArray const& abExclude)
{
    // Most texts are plain, and links are made by the million: those are
    // not converted back and forth.
    for (QChar const c : strText)
    {
        ushort const u = c.unicode();
        // Matches the characters QUrl::toPercentEncoding leaves alone. A non-ASCII code unit can
        // never be excluded, so it always takes the encoding path.
        bool const fPlain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
                            || u == '.' || u == '_' || u == '~' || (u < 0x80 && abExclude.contains(char(u)));
        if (!fPlain)
            return QString::fromLatin1(QUrl::toPercentEncoding(strText, abExclude));
    }
    return strText;
}

QString CmnJoinInts(QList<int> const& anNumbers, QString const& strSeparator)
{
    return JoinedInts(anNumbers, strSeparator);
}

QString CmnJoinInts(QVector<int> const& anNumbers, QString const& strSeparator)
{
    return JoinedInts(anNumbers, strSeparator);
}

QList<int> CmnSplitToIntList(QString const& strText, QString const& strSeparator)
{
    return SplitToInts<QList<int>>(strText, strSeparator);
}

QVector<int> CmnSplitToIntVector(QString const& strText, QString const& strSeparator)
{
    return SplitToInts<QVector<int>>(strText, strSeparator);
}

QStringList CmnRemovePrefixed(QStringList const& asItems, QString const& strPrefix)
{
    QStringList asResult;
    for (QString const& strItem : asItems) {
        if (!strItem.startsWith(strPrefix, Qt::CaseSensitive))
            asResult.append(strItem);
    }
    return asResult;
}

QString CmnTransliterated(QString const& strText, int nFlags)
{
    // Filled from the table on the first call and read on every call after that.
    static QHash<ushort, QString> s_hashTransliteration;
    if (s_hashTransliteration.isEmpty()) {
        for (SCmnTransliteration const& row : CmnTransliterationTable)
            s_hashTransliteration.insert(row.nCodePoint, QString::fromLatin1(row.pszAscii));
    }
    const bool bToAscii = nFlags & CmnTransliterate_ToAscii;
    const bool bCollapse = nFlags & CmnTransliterate_CollapseSpace;
    QString strResult;
    strResult.reserve(strText.size());
    bool bAfterSpace = false;
    for (QChar c : strText) {
        // A transliterated character replaces the code unit even when it is whitespace, and it
        // ends any run of spaces.
        if (bToAscii) {
            auto it = s_hashTransliteration.constFind(c.unicode());
            if (it != s_hashTransliteration.constEnd()) {
                strResult += it.value();
                bAfterSpace = false;
                continue;
            }
        }
        // Every whitespace character becomes a plain space. With collapsing, a run of them becomes
        // one space, though a space at the very start is still kept.
        if (c.isSpace()) {
            if (!(bCollapse && bAfterSpace))
                strResult += QLatin1Char(' ');
            bAfterSpace = true;
        } else {
            strResult += c;
            bAfterSpace = false;
        }
    }
    // Upper-casing comes last, so it applies to the transliterated letters as well.
    if (!(nFlags & CmnTransliterate_KeepCase))
        strResult = strResult.toUpper();
    return strResult;
}
