#include "ged/export/GedLineWriter.h"

#include "cmn/text/CmnCharKinds.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedTags.h"
#include "ged/export/GedConcBreaks.h"
#include "ged/export/GedExportFile.h"
#include "ged/format/CaseConversion.h"
#include "ged/structs/GedPersonalNameStructure.h"
#include "ged/structs/GedPtr.h"

#include <QIODevice>
#include <QTextCodec>
#include <QVector>

#include <algorithm>

namespace {

// Appends the text as UTF-8; the buffer grows as needed.
void AppendUtf8(QByteArray& abOut, QChar const* pText, int nLength)
{
    int nSize = abOut.size();
    if (abOut.capacity() < nSize + 3 * nLength)
        abOut.reserve(qMax(2 * abOut.capacity(), nSize + 3 * nLength));
    abOut.resize(nSize + 3 * nLength);
    char* p = abOut.data() + nSize;
    char* const pStart = p;
    for (int i = 0; i < nLength; ++i) {
        uint u = pText[i].unicode();
        if (u < 0x80) {
            *p++ = static_cast<char>(u);
        } else if (u < 0x800) {
            *p++ = static_cast<char>(0xC0 | (u >> 6));
            *p++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            if (QChar::isHighSurrogate(u) && i + 1 < nLength && QChar::isLowSurrogate(pText[i + 1].unicode())) {
                u = QChar::surrogateToUcs4(static_cast<ushort>(u), pText[++i].unicode());
                *p++ = static_cast<char>(0xF0 | (u >> 18));
                *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            } else {
                if (QChar::isSurrogate(u))
                    u = 0xFFFD;  // a lone half of a pair has no UTF-8 form
                *p++ = static_cast<char>(0xE0 | (u >> 12));
            }
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    abOut.resize(nSize + static_cast<int>(p - pStart));
}

// A batched writer hands the device this much at a time.
int const c_nBatchBytes = 256 * 1024;

// What the bytes read back as in the character set, a byte-order mark
// among them as text.
QString ReadBack(QTextCodec const* pCodec, QByteArray const& abBytes)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return pCodec->toUnicode(abBytes.constData(), abBytes.size(), &state);
}

// What the next export reads back of text this writer writes in the
// character set (no codec: text copied as read), but the null characters,
// which the reader drops.
QString WrittenBack(QTextCodec const* pCodec, QChar const* pText, int nLength)
{
    QString strBack;
    if (!pCodec) {
        strBack = QString(pText, nLength);
    } else if (pCodec->mibEnum() == 106) {
        QByteArray abBytes;
        AppendUtf8(abBytes, pText, nLength);
        strBack = ReadBack(pCodec, abBytes);
    } else {
        strBack = ReadBack(pCodec, GedEncodeForExport(pCodec, pText, nLength));
    }
    return strBack.remove(QChar(0));
}

// Where the at-signs of a line's escapes ("@#DJULIAN@") stand, each of them
// written once, as GEDCOM writes an escape; every other at-sign is doubled.
// Escapes are found in the line as the next export reads it back from this
// one: an at-sign begins one where the text after it, up to the next
// at-sign, is written as a hash first. The reader takes "@@" for "@" from
// the left, so no two at-signs written once may meet: an escape whose first
// at-sign would meet the last of the escape before it, with only at-signs
// or text written as nothing between them, is written as text.
QVector<int> EscapeAts(QString const& strLine, QTextCodec const* pCodec)
{
    enum EStart { Nothing, Hash, Other };
    // How the text from nFrom to the at-sign at nTo is written. What a set
    // writes before the first ASCII character depends on nothing after it,
    // but a set may hold a character back until it sees the next one (a
    // lone half of a surrogate pair), so that character is written with it:
    // the text's first ASCII character, or the at-sign.
    auto const start = [&](int nFrom, int nTo) {
        int n = nFrom;
        while (n < nTo && !CmnIsAsciiChar(strLine.at(n).unicode()))
            ++n;
        QChar const chAscii = strLine.at(n);
        if (n > nFrom) {
            QString const strBack = WrittenBack(pCodec, strLine.constData() + nFrom, n + 1 - nFrom);
            if (strBack != chAscii)
                return strBack.startsWith(QLatin1Char('#')) ? Hash : Other;
        }
        return n == nTo ? Nothing : chAscii == QLatin1Char('#') ? Hash : Other;
    };
    QVector<int> anAts;
    // Whether the text since the last escape, if any, is written as nothing.
    bool fNothingSince = false;
    int i = strLine.indexOf(QLatin1Char('@'));
    while (i >= 0) {
        int const nNext = strLine.indexOf(QLatin1Char('@'), i + 1);
        if (nNext < 0)
            break;
        EStart const eStart = start(i + 1, nNext);
        if (eStart == Hash && !fNothingSince) {
            anAts << i << nNext;
            i = strLine.indexOf(QLatin1Char('@'), nNext + 1);
            fNothingSince = i >= 0 && start(nNext + 1, i) == Nothing;
            continue;
        }
        fNothingSince = fNothingSince && eStart == Nothing;
        i = nNext;
    }
    return anAts;
}

// An at-sign in text is written twice, as a reader expects it, but those
// of escapes (anOnce, by their place in the string the text is part of)
// once.
void AppendEscapedAts(QString& strOut, QStringRef const& text, QVector<int> const& anOnce = QVector<int>())
{
    int const nStart = text.position();
    auto itOnce = std::lower_bound(anOnce.cbegin(), anOnce.cend(), nStart);
    for (int i = 0; i < text.size(); ++i) {
        QChar const ch = text.at(i);
        strOut.append(ch);
        if (ch != QLatin1Char('@'))
            continue;
        if (itOnce != anOnce.cend() && *itOnce == nStart + i)
            ++itOnce;
        else
            strOut.append(ch);
    }
}

// Pieces of a line of text as written: its at-signs twice, but those of its
// escapes once.
class CLineAts
{
public:
    CLineAts(QString const& strLine, QTextCodec const* pCodec) : m_strLine(strLine), m_pCodec(pCodec) {}

    // Appends the piece, a part of the line.
    void Append(QString& strOut, QStringRef const& piece)
    {
        if (!piece.contains(QLatin1Char('@'))) {
            strOut.append(piece);
            return;
        }
        if (!m_fKnown) {
            m_anOnce = EscapeAts(m_strLine, m_pCodec);
            m_fKnown = true;
        }
        AppendEscapedAts(strOut, piece, m_anOnce);
    }

private:
    QString const& m_strLine;
    QTextCodec const* const m_pCodec;
    bool m_fKnown = false;
    QVector<int> m_anOnce;
};

// A value the records read as a pointer: the at-signs around the
// cross-reference once, any inside it twice, as in text.
void AppendPointer(QString& strOut, QStringRef const& strValue)
{
    int const nFirst = strValue.indexOf(QLatin1Char('@'));
    int const nLast = strValue.lastIndexOf(QLatin1Char('@'));
    strOut.append(strValue.left(nFirst + 1));
    QStringRef const xref = strValue.mid(nFirst + 1, nLast - nFirst - 1);
    if (xref.contains(QLatin1Char('@')))
        AppendEscapedAts(strOut, xref);
    else
        strOut.append(xref);
    strOut.append(strValue.mid(nLast));
}

// Whether a value written as a pointer, the cross-reference given, reads
// back as itself. The reader takes "@@" for "@" from the left, so of a
// cross-reference of at-signs alone one would be lost.
bool PointerReadsBack(QStringView xref)
{
    for (QChar const ch : xref)
        if (ch != QLatin1Char('@'))
            return true;
    return false;
}

// White space a line may not end in. Lines copied as read are bytes of an
// 8-bit character set, where only the ASCII ones are blanks in every set.
bool IsTrailingSpace(QChar ch, bool fDecoded)
{
    return fDecoded ? ch.isSpace() : ch == QLatin1Char(' ') || (ch.unicode() >= 0x09 && ch.unicode() <= 0x0D);
}

// UTF-8 or UTF-16 in either order.
bool IsUnicode(QTextCodec const* pCodec)
{
    int const nMib = pCodec->mibEnum();
    return nMib == 106 || nMib == 1013 || nMib == 1014 || nMib == 1015;
}

void AppendBlanks(QString& strOut, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        strOut.append(QLatin1Char(' '));
}

void AppendNumber(QString& strOut, int n)
{
    if (n >= 0 && n < 10)
        strOut.append(QLatin1Char(static_cast<char>('0' + n)));
    else
        strOut.append(QString::number(n));
}

} // namespace

int GedCountLines(CGedNode const* pNode)
{
    int nLines = 1;
    for (CGedNode const* pChild : pNode->m_apChildren)
        nLines += GedCountLines(pChild);
    return nLines;
}

bool GedLineWritable(QTextCodec const* pCodec, CGedNode const* pNode)
{
    return GedWritesBack(pCodec, pNode->m_strTag, true);
}

namespace {

// What the character set writes of the text, when it writes all of it, and
// what that reads back as, a byte-order mark inside it as text.
bool EncodesWhole(QTextCodec const* pCodec, QStringView strText, QByteArray* pabBytes, QString* pstrBack)
{
    int nLost = 0;
    *pabBytes = GedEncodeForExport(pCodec, strText.data(), static_cast<int>(strText.length()), &nLost);
    if (nLost > 0)
        return false;
    *pstrBack = ReadBack(pCodec, *pabBytes);
    return true;
}

} // namespace

bool GedPointerWritesBack(QTextCodec const* pCodec, QStringView strXref)
{
    // Unicode holds every cross-reference a pointer names.
    if (!pCodec || CmnIsAscii(strXref) || IsUnicode(pCodec))
        return true;
    QByteArray abBytes;
    QString strBack;
    return EncodesWhole(pCodec, strXref, &abBytes, &strBack) && QStringView(strBack) == strXref;
}

bool GedHeadCharAsRead(bool fPreserve, QTextCodec const* pCodec)
{
    return fPreserve && pCodec && !IsUnicode(pCodec);
}

bool GedWritesBack(QTextCodec const* pCodec, QStringView strText, bool fTag)
{
    if (!pCodec || CmnIsAscii(strText))
        return true;
    QByteArray abBytes;
    QString strBack;
    if (!EncodesWhole(pCodec, strText, &abBytes, &strBack))
        return false;
    bool const fUtf16 = IsUnicode(pCodec) && pCodec->mibEnum() != 106;
    // The reader takes a tag's characters as far as they are letters, digits
    // or "_" in ASCII and no blanks outside it; in a file it reads as 8-bit
    // text (one in UTF-8 without a byte-order mark too), as the character set
    // reads its bytes.
    if (!fUtf16 && (fTag ? !GedReadsAsOneTag(pCodec, abBytes) : abBytes.contains('@')))
        return false;
    if (fTag) {
        if (IsUnicode(pCodec) && !std::all_of(strBack.cbegin(), strBack.cend(), GedIsTagChar))
            return false;
        strBack = strBack.toUpper();
    }
    return QStringView(strBack) == strText;
}

CGedNodeExportVisitor::CGedNodeExportVisitor()
    : m_fPreserve(false)
    , m_pDevice(nullptr)
    , m_pCodec(nullptr)
    , m_fWriteError(false)
    , m_fUtf(false)
    , m_fUtf16(false)
    , m_fIndent(false)
    , m_fUnexpectedTags(false)
    , m_fNonStandardTags(false)
    , m_fTextMode(false)
    , m_eForenameCase(NONE)
    , m_eSurnameCase(NONE)
    , m_ePlaceNameCase(NONE)
    , m_nLostChars(0)
{
}

void CGedNodeExportVisitor::VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    WriteNode(nLevel, pNode, false, m_fIndent, strValue.isEmpty() ? nullptr : &strValue);
}

void CGedNodeExportVisitor::VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue)
{
    WriteNode(nLevel, pNode, true, m_fIndent, strValue.isEmpty() ? nullptr : &strValue);
}

void CGedNodeExportVisitor::VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes)
{
    for (CGedNode const* pNode : nodes)
        if (m_fUnexpectedTags || (pNode->m_fNonStandard && m_fNonStandardTags))
            WriteNode(nLevel, pNode, true, m_fIndent, nullptr);
}

void CGedNodeExportVisitor::EndVisit(int)
{
}

QString CGedNodeExportVisitor::AdjustPlacename(QString const& strPlace) const
{
    return m_ePlaceNameCase != NONE ? GedApplyCaseConversion(m_ePlaceNameCase, strPlace) : QString();
}

QString CGedNodeExportVisitor::AdjustFullname(QString const& strName) const
{
    if (m_eForenameCase == NONE && m_eSurnameCase == NONE)
        return QString();
    QString strGiven, strSurname, strSuffix;
    GedSplitNameAtSlashes(strName, &strGiven, &strSurname, &strSuffix);
    QString strResult = GedApplyCaseConversion(m_eForenameCase, strGiven);
    if (!strResult.isEmpty())
        strResult += QLatin1Char(' ');
    strResult += QLatin1Char('/') + GedApplyCaseConversion(m_eSurnameCase, strSurname) + QLatin1Char('/');
    if (!strSuffix.isEmpty())
        strResult += QLatin1Char(' ') + strSuffix;
    return strResult;
}

QString CGedNodeExportVisitor::AdjustForename(QString const& strForename) const
{
    return m_eForenameCase != NONE ? GedApplyCaseConversion(m_eForenameCase, strForename) : QString();
}

QString CGedNodeExportVisitor::AdjustSurname(QString const& strSurname) const
{
    return m_eSurnameCase != NONE ? GedApplyCaseConversion(m_eSurnameCase, strSurname) : QString();
}

QString CGedNodeExportVisitor::HeadCharParam() const
{
    if (m_fUtf16)
        return QStringLiteral("UNICODE");
    if (!m_fPreserve || m_fUtf)
        return m_strCharSet;
    return QString();
}

bool CGedNodeExportVisitor::EmitHeadCharVers() const
{
    return m_fPreserve && !m_fUtf16 && !m_fUtf;
}

QString CGedNodeExportVisitor::HeadCharWhenMissing() const
{
    return m_strMissingHeadChar;
}

void CGedNodeExportVisitor::WriteNode(int nLevel, CGedNode const* pNode, bool fWithChildren, bool fIndent,
                                      QString const* pstrOverride)
{
    // A file kept in its own 8-bit character set is copied byte for byte as it was read.
    bool const fEncode = m_fTextMode || m_fUtf || !m_fPreserve;

    if (m_fCountOnly) {
        m_nWrittenLines += fWithChildren ? GedCountLines(pNode) : 1;
        return;
    }
    if (m_nLeftOutLevel >= 0 && nLevel <= m_nLeftOutLevel)
        m_nLeftOutLevel = -1;
    if (m_nLeftOutLevel < 0 && !GedLineWritable(m_pCodec, pNode))
        m_nLeftOutLevel = nLevel;
    if (m_nLeftOutLevel >= 0) {
        m_nLostLines += fWithChildren ? GedCountLines(pNode) : 1;
        return;
    }
    ++m_nWrittenLines;

    CGedValueLines const& asLines = fEncode ? pNode->m_asValue : pNode->RawValue();
    auto positions = [&](int nLine) {
        return fEncode ? pNode->ConcPositions(nLine) : pNode->RawConcPositions(nLine);
    };
    QString const strXref = WrittenXref(pNode->Xref());

    // Lines are built in one buffer that keeps its room from line to line.
    QString& strOut = m_strLine;
    // Lines copied as read hold a byte in each character: a tag or a
    // cross-reference outside ASCII, read in the file's character set, is
    // written back in it.
    auto appendHeadText = [&](QString const& strText) {
        if (fEncode || !m_pCodec || CmnIsAscii(strText)) {
            strOut.append(strText);
            return;
        }
        QByteArray const abBytes = GedEncodeForExport(m_pCodec, strText.constData(), strText.length());
        strOut.append(QString::fromLatin1(abBytes.constData(), abBytes.size()));
    };
    auto startHead = [&]() {
        strOut.resize(0);
        if (fIndent)
            AppendBlanks(strOut, 2 * nLevel);
        AppendNumber(strOut, nLevel);
        if (!strXref.isEmpty()) {
            strOut.append(QLatin1String(" @"));
            appendHeadText(strXref);
            strOut.append(QLatin1Char('@'));
        }
        strOut.append(QLatin1Char(' '));
        appendHeadText(pNode->m_strTag);
    };
    // A continuation line is indented one blank more than its node, not two.
    auto startContinuation = [&](bool fConc) {
        strOut.resize(0);
        if (fIndent)
            AppendBlanks(strOut, 2 * nLevel + 1);
        AppendNumber(strOut, nLevel + 1);
        strOut.append(fConc ? QLatin1String(" CONC") : QLatin1String(" CONT"));
    };

    if (pstrOverride) {
        startHead();
        // Text that would read back as a pointer is text the character set
        // cannot write: it goes, and is counted.
        if (ReadsAsPointer(*pstrOverride)) {
            m_nLostChars += pstrOverride->length();
        } else if (WritesText(QStringRef(pstrOverride), true, false)) {
            strOut.append(QLatin1Char(' '));
            CLineAts(*pstrOverride, m_pCodec).Append(strOut, QStringRef(pstrOverride));
        }
        WriteLine(strOut, true);
    } else if (asLines.isEmpty()) {
        startHead();
        WriteLine(strOut, fEncode);
    } else {
        // Where the character set writes a character by its neighbours, the
        // pieces of a value part only where they read back as they stand.
        bool const fCleanBreaks = fEncode && m_pCodec && !m_fUtf;
        QList<int> anBreaks;
        for (int nLine = 0; nLine < asLines.size(); ++nLine) {
            QString const strLine = asLines.at(nLine);
            // A first line the records read as a pointer is written as one,
            // whole, where that reads back as itself; one the character set
            // cannot write, or text that would read back as another pointer,
            // loses its characters, counted.
            if (nLine == 0) {
                QStringView pointer = GedValuePointer(pNode);
                if (!pointer.isNull() && !PointerReadsBack(pointer))
                    pointer = QStringView();
                if (!pointer.isNull() || (fEncode && !m_fUtf && ReadsAsPointer(strLine))) {
                    startHead();
                    if (!pointer.isNull() && GedPointerWritesBack(fEncode ? m_pCodec : nullptr, pointer)) {
                        strOut.append(QLatin1Char(' '));
                        // The records pass over white space before the
                        // pointer; where the set writes it as something
                        // else, the line would read back as text, so it
                        // goes, what the set cannot write of it counted.
                        int const nBefore = strLine.indexOf(QLatin1Char('@'));
                        bool const fSpaceWrites =
                            !fEncode || nBefore == 0 || GedWritesBack(m_pCodec, QStringView(strLine).left(nBefore), false);
                        if (!fSpaceWrites)
                            GedEncodeForExport(m_pCodec, strLine.constData(), nBefore, &m_nLostChars);
                        AppendPointer(strOut, strLine.midRef(fSpaceWrites ? 0 : nBefore));
                    } else {
                        m_nLostChars += static_cast<int>(pNode->m_asValue.firstView().length());
                    }
                    WriteLine(strOut, fEncode);
                    continue;
                }
            }
            CLineAts ats(strLine, fEncode ? m_pCodec : nullptr);
            QList<int> const* pPositions = positions(nLine);
            if (pPositions && fCleanBreaks) {
                anBreaks = GedCleanConcBreaks(m_pCodec, strLine, *pPositions);
                pPositions = &anBreaks;
            }
            int const nBreaks = pPositions ? pPositions->size() : 0;
            auto const pieceEnd = [&](int i, int nStart) {
                return i == nBreaks ? strLine.length() : qBound(nStart, pPositions->at(i), strLine.length());
            };
            // The line ends with the last piece that holds text once the white
            // space at the end of the value is gone, what the character set
            // cannot write too: no line ends in white space, and the pieces
            // after it are left out.
            int nLastPiece = 0;
            bool fLastText = false;
            for (int i = nBreaks, nEnd = strLine.length(); i >= 0; --i) {
                int const nStart = i == 0 ? 0 : qBound(0, pPositions->at(i - 1), nEnd);
                int nTextEnd = nEnd;
                while (nTextEnd > nStart && IsTrailingSpace(strLine.at(nTextEnd - 1), fEncode))
                    --nTextEnd;
                if (nTextEnd > nStart && WritesText(QStringRef(&strLine, nStart, nTextEnd - nStart), fEncode, false)) {
                    nLastPiece = i;
                    fLastText = true;
                    break;
                }
                nEnd = nStart;
            }
            int nStart = 0;
            for (int i = 0; i <= nLastPiece; ++i) {
                int const nEnd = pieceEnd(i, nStart);
                QStringRef const piece(&strLine, nStart, nEnd - nStart);
                bool const fLast = i == nLastPiece;
                if (i > 0)
                    startContinuation(true);
                else if (nLine > 0)
                    startContinuation(false);
                else
                    startHead();
                // A piece the character set writes as nothing is no text: its
                // line goes without the delimiter, as it reads back.
                if (fLast ? fLastText : WritesText(piece, fEncode, true)) {
                    strOut.append(QLatin1Char(' '));
                    ats.Append(strOut, piece);
                }
                // Blanks before a CONC line are text that the reader joins on.
                WriteLine(strOut, fEncode, fLast);
                nStart = nEnd;
            }
        }
    }

    if (fWithChildren)
        for (CGedNode const* pChild : pNode->m_apChildren)
            WriteNode(nLevel + 1, pChild, true, fIndent, nullptr);
}

bool CGedNodeExportVisitor::ReadsAsPointer(QString const& strValue) const
{
    // Only text that the character set shortens can. The records take any
    // value that begins and ends with an at-sign for a pointer, one with an
    // at-sign inside too.
    if (m_fUtf || !m_pCodec || !strValue.contains(QLatin1Char('@')))
        return false;
    QString strEscaped;
    CLineAts(strValue, m_pCodec).Append(strEscaped, QStringRef(&strValue));
    QString strBack = m_pCodec->toUnicode(GedEncodeForExport(m_pCodec, strEscaped.constData(), strEscaped.length()));
    strBack.replace(QLatin1String("@@"), QLatin1String("@"));
    return strBack != strValue && !CGedPtr::XrefInValue(strBack).isNull();
}

QString CGedNodeExportVisitor::WrittenXref(QString const& strXref)
{
    if (strXref.isEmpty() || GedWritesBack(m_pCodec, strXref, false))
        return strXref;
    // What the character set makes of it, when that reads back as itself.
    int nLost = 0;
    QString const strWritten = m_pCodec->toUnicode(GedEncodeForExport(m_pCodec, strXref.constData(), strXref.length(), &nLost));
    if (!strWritten.isEmpty() && GedWritesBack(m_pCodec, strWritten, false)) {
        m_nLostChars += nLost;
        return strWritten;
    }
    m_nLostChars += strXref.length();
    return QString();
}

bool CGedNodeExportVisitor::WritesText(QStringRef const& text, bool fEncode, bool fBlanks)
{
    bool const fWritesEverything = !fEncode || m_fUtf || !m_pCodec;
    if (fBlanks && fWritesEverything)
        return !text.isEmpty();
    // ASCII is written as it is; a control character other than white space
    // writes more than blanks.
    for (QChar const ch : text)
        if (CmnIsAsciiChar(ch.unicode()) && (fBlanks || !IsTrailingSpace(ch, false)))
            return true;
    if (fWritesEverything)
        return !text.isEmpty();
    int nLost = 0;
    for (char const by : GedEncodeForExport(m_pCodec, text.constData(), text.size(), &nLost))
        if (fBlanks || !IsTrailingSpace(QLatin1Char(by), false))
            return true;
    m_nLostChars += nLost;
    return false;
}

void CGedNodeExportVisitor::WriteLine(QString const& strLine, bool fEncode, bool fTrimEnd)
{
    if (m_fWriteError || !m_pDevice)
        return;
    int nLength = strLine.length();
    if (fTrimEnd)
        while (nLength > 0 && IsTrailingSpace(strLine.at(nLength - 1), fEncode))
            --nLength;
    bool const fCodec = fEncode && m_pCodec;
    // The line ending in the line's own encoding, made once per codec and ending.
    if (m_pEndingCodec != (fCodec ? m_pCodec : nullptr) || m_strEndingText != m_strLineEnding || !m_fEndingMade) {
        m_pEndingCodec = fCodec ? m_pCodec : nullptr;
        m_strEndingText = m_strLineEnding;
        m_fEndingMade = true;
        m_abEnding = fCodec ? GedEncodeForExport(m_pCodec, m_strLineEnding.constData(), m_strLineEnding.length())
                            : m_strLineEnding.toLatin1();
        m_fUtf8Codec = fCodec && m_pCodec->mibEnum() == 106;
        m_fByteBlanks = fCodec && GedEncodeForExport(m_pCodec, QStringLiteral(" \t").constData(), 2) == " \t";
    }
    QByteArray& abOut = m_abBatch;
    if (!fCodec) {
        // One byte per character: the bytes as read.
        int const nSize = abOut.size();
        abOut.resize(nSize + nLength);
        char* p = abOut.data() + nSize;
        for (int i = 0; i < nLength; ++i)
            p[i] = static_cast<char>(strLine.at(i).unicode() & 0xFF);
    } else if (m_fUtf8Codec) {
        AppendUtf8(abOut, strLine.constData(), nLength);
    } else {
        int const nStart = abOut.size();
        abOut += GedEncodeForExport(m_pCodec, strLine.constData(), nLength, &m_nLostChars);
        // Characters the set cannot hold may leave blanks at the end.
        if (fTrimEnd && m_fByteBlanks) {
            int nEnd = abOut.size();
            while (nEnd > nStart && IsTrailingSpace(QLatin1Char(abOut.at(nEnd - 1)), false))
                --nEnd;
            abOut.truncate(nEnd);
        }
    }
    abOut += m_abEnding;
    if (!m_fBatch || abOut.size() >= c_nBatchBytes)
        Flush();
}

void CGedNodeExportVisitor::Flush()
{
    if (m_abBatch.isEmpty())
        return;
    if (!m_fWriteError && m_pDevice && !GedWriteExportBytes(m_pDevice, m_abBatch))
        m_fWriteError = true;
    m_abBatch.resize(0);
}

void CGedNodeExportVisitor::WriteTrailer()
{
    WriteLine(QStringLiteral("0 TRLR"), true);
    Flush();
}
