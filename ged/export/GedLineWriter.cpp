#include "ged/export/GedLineWriter.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedTags.h"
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

// What the character set writes of the text, a byte-order mark in it as
// text; the characters it cannot write are added to *pnLost.
QByteArray Encode(QTextCodec const* pCodec, QChar const* pText, int nLength, int* pnLost = nullptr)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray const abBytes = pCodec->fromUnicode(pText, nLength, &state);
    if (pnLost)
        *pnLost += state.invalidChars;
    return abBytes;
}

// A batched writer hands the device this much at a time.
int const c_nBatchBytes = 256 * 1024;

// Characters 1 to 127, which every character set writes and reads back as
// they are.
inline bool IsAsciiChar(QChar ch)
{
    return static_cast<unsigned>(ch.unicode()) - 1u < 0x7Fu;
}

// Where the at-signs of a line's escapes ("@#DJULIAN@") stand, each of them
// written once, as GEDCOM writes an escape; every other at-sign is doubled.
// Escapes are found in the line as written, without the characters the set
// writes as nothing (no codec: what is copied as read), as the next export
// finds them in what this one reads back as. The reader takes "@@" for "@"
// from the left, so no two at-signs written once may meet: an escape whose
// first at-sign would meet the last of the escape before it, with only
// at-signs or such characters between them, is written as text.
QVector<int> EscapeAts(QString const& strLine, QTextCodec const* pCodec)
{
    auto const writesNothing = [pCodec](QChar ch) {
        return ch.unicode() == 0 || (!IsAsciiChar(ch) && pCodec && Encode(pCodec, &ch, 1).isEmpty());
    };
    QVector<int> anAts;
    int const nLength = strLine.length();
    for (int i = strLine.indexOf(QLatin1Char('@')); i >= 0; i = strLine.indexOf(QLatin1Char('@'), i + 1)) {
        int nHash = i + 1;
        while (nHash < nLength && strLine.at(nHash) != QLatin1Char('@') && writesNothing(strLine.at(nHash)))
            ++nHash;
        if (nHash + 1 >= nLength || strLine.at(nHash) != QLatin1Char('#'))
            continue;
        int const nEnd = strLine.indexOf(QLatin1Char('@'), nHash + 1);
        if (nEnd < 0)
            break;
        bool fMeets = !anAts.isEmpty();
        for (int k = fMeets ? anAts.last() + 1 : i; k < i && fMeets; ++k)
            fMeets = strLine.at(k) == QLatin1Char('@') || writesNothing(strLine.at(k));
        if (!fMeets) {
            anAts << i << nEnd;
            i = nEnd;
        }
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
void AppendPointer(QString& strOut, QString const& strValue)
{
    int const nFirst = strValue.indexOf(QLatin1Char('@'));
    int const nLast = strValue.lastIndexOf(QLatin1Char('@'));
    strOut.append(strValue.leftRef(nFirst + 1));
    QStringRef const xref = strValue.midRef(nFirst + 1, nLast - nFirst - 1);
    if (xref.contains(QLatin1Char('@')))
        AppendEscapedAts(strOut, xref);
    else
        strOut.append(xref);
    strOut.append(strValue.midRef(nLast));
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

inline bool IsAscii(QStringView strText)
{
    for (QChar const ch : strText)
        if (!IsAsciiChar(ch))
            return false;
    return true;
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

// A combining mark: it belongs to the character before it.
inline bool IsMarkAt(QString const& strLine, int n)
{
    return strLine.at(n).unicode() >= 0x0300 && strLine.at(n).isMark();
}

// What a character set writes of stretches of one value line. A character
// set writes a character with the marks after it (a cluster) as the cluster
// alone says, then may change what it wrote of a mark alone by the bytes
// after it. So of a run of clusters it writes as nothing, only the first and
// the last stand beside other text; and what it writes of a cluster of many
// marks may not depend on those amid them. A stretch is encoded with each
// such run cut to those two clusters, and each such cluster, where the set
// writes it so the same, to its first and last few marks, so that a stretch
// over a long run of text the set has no letters for, or over a letter with
// marks without end, costs no more than a short one.
class CLineStretches
{
public:
    CLineStretches(QTextCodec const* pCodec, QString const& strLine) : m_pCodec(pCodec), m_strLine(strLine) {}

    QString const& Line() const { return m_strLine; }
    // Where the cluster that holds the character begins.
    int ClusterStart(int n)
    {
        int const nAt = n;
        while (n > 0 && IsMarkAt(m_strLine, n) && nAt - n <= c_nLongCluster)
            --n;
        if (n > 0 && IsMarkAt(m_strLine, n))
            return LongCluster(nAt).first;
        if (n > 0 && m_strLine.at(n).isLowSurrogate() && m_strLine.at(n - 1).isHighSurrogate())
            --n;
        return n;
    }
    // Where the cluster that holds the character ends.
    int ClusterEnd(int n)
    {
        int const nEnd = ScanClusterEnd(n, c_nLongCluster + 1);
        return nEnd >= 0 ? nEnd : LongCluster(n).second;
    }
    // Whether a piece may begin at the character. Amid a cluster it would
    // begin with marks alone: only where the set writes each of them as
    // nothing alone, and amid no cluster of many marks.
    bool MayBeginPiece(int n)
    {
        if (n <= 0 || n >= m_strLine.length() || !IsMarkAt(m_strLine, n))
            return true;
        int const nEnd = ClusterEnd(n);
        if (nEnd - ClusterStart(n) > c_nLongCluster)
            return false;
        for (int k = n; k < nEnd; ++k)
            if (!Silent(m_strLine.at(k)))
                return false;
        return true;
    }
    // What the character set writes of the characters from nFrom to nTo.
    QByteArray Encoded(int nFrom, int nTo)
    {
        if (nFrom >= nTo)
            return QByteArray();
        if (!m_fCut)
            Cut();
        bool const fCut = !m_anFrom.isEmpty();
        QString const& strText = fCut ? m_strCut : m_strLine;
        int const nTextFrom = fCut ? m_anFrom.at(nFrom) : nFrom;
        int const nTextTo = fCut ? qMax(nTextFrom, m_anTo.at(nTo - 1)) : nTo;
        if (nTextTo - nTextFrom <= c_nMemoFrom)
            return Encode(strText.constData() + nTextFrom, nTextTo - nTextFrom);
        // Breaks far apart in a run the set writes as nothing, before a
        // long cluster it writes, judge the same stretch of the cut line.
        for (SEncoded const& memo : m_aMemo)
            if (memo.nFrom == nTextFrom && memo.nTo == nTextTo)
                return memo.abBytes;
        SEncoded& memo = m_aMemo[m_nNextMemo];
        m_nNextMemo = (m_nNextMemo + 1) % 2;
        memo = {nTextFrom, nTextTo, Encode(strText.constData() + nTextFrom, nTextTo - nTextFrom)};
        return memo.abBytes;
    }

private:
    // A cluster longer than this is one of many marks; one cut short keeps
    // its first character with its first marks, and its last marks.
    static int const c_nHead = 17;
    static int const c_nTail = 16;
    static int const c_nLongCluster = c_nHead + c_nTail + 1;
    // Stretches longer than this are kept once encoded.
    static int const c_nMemoFrom = 64;

    QByteArray Encode(QChar const* pText, int nLength) const { return ::Encode(m_pCodec, pText, nLength); }

    // Whether the character set writes the character alone as nothing.
    bool Silent(QChar ch)
    {
        if (static_cast<unsigned>(ch.unicode()) - 1u < 0x7Fu)
            return false;
        if (!m_fLastKnown || ch != m_chLast) {
            m_fLastKnown = true;
            m_chLast = ch;
            m_fLastSilent = Encode(&ch, 1).isEmpty();
        }
        return m_fLastSilent;
    }

    // Where the cluster that holds the character ends, read from it on;
    // -1 past nMost characters.
    int ScanClusterEnd(int n, int nMost) const
    {
        int const nLength = m_strLine.length();
        int const nAt = n;
        if (m_strLine.at(n).isHighSurrogate() && n + 1 < nLength && m_strLine.at(n + 1).isLowSurrogate())
            ++n;
        for (++n; n < nLength && IsMarkAt(m_strLine, n); ++n)
            if (n - nAt >= nMost)
                return -1;
        return n;
    }

    // The cluster of many marks that holds the character.
    std::pair<int, int> LongCluster(int n)
    {
        if (!m_fCut)
            Cut();
        auto const before = [](int nAt, std::pair<int, int> const& cluster) { return nAt < cluster.first; };
        auto const it = std::upper_bound(m_aLong.cbegin(), m_aLong.cend(), n, before);
        return *(it - 1);
    }

    // Appends the cluster to the cut line, cut short where it is long and
    // the set writes it so the same. What lies amid a cluster cut short is
    // never the end of a stretch: no piece begins there.
    bool AppendCluster(int nStart, int nEnd)
    {
        bool fShort = false;
        if (nEnd - nStart > c_nLongCluster) {
            QString const strShort = m_strLine.mid(nStart, c_nHead) + m_strLine.mid(nEnd - c_nTail, c_nTail);
            fShort = Encode(strShort.constData(), strShort.length())
                     == Encode(m_strLine.constData() + nStart, nEnd - nStart);
        }
        for (int k = nStart; k < nEnd; ++k) {
            m_anFrom[k] = m_strCut.length();
            if (!fShort || k < nStart + c_nHead || k >= nEnd - c_nTail)
                m_strCut.append(m_strLine.at(k));
            m_anTo[k] = m_strCut.length();
        }
        return fShort;
    }

    void Cut()
    {
        m_fCut = true;
        int const nLength = m_strLine.length();
        m_anFrom.resize(nLength);
        m_anTo.resize(nLength);
        m_strCut.reserve(nLength);
        bool fCuts = false;
        // A run of clusters written as nothing: where its first one ends, and
        // where the last one so far begins and ends; those between them are
        // left out. A stretch that begins amid the run begins with its last
        // cluster, one that ends amid it ends with its first.
        int nRunFirstEnd = -1;
        int nRunLastStart = -1;
        int nRunLastEnd = -1;
        auto const endRun = [&]() {
            if (nRunLastStart >= 0) {
                int const nCutAt = m_strCut.length();
                for (int k = nRunFirstEnd; k < nRunLastStart; ++k) {
                    m_anFrom[k] = nCutAt;
                    m_anTo[k] = nCutAt;
                }
                fCuts = fCuts || nRunLastStart > nRunFirstEnd;
                fCuts = AppendCluster(nRunLastStart, nRunLastEnd) || fCuts;
            }
            nRunFirstEnd = nRunLastStart = nRunLastEnd = -1;
        };
        for (int i = 0; i < nLength;) {
            int const nEnd = ScanClusterEnd(i, nLength);
            if (nEnd - i > c_nLongCluster)
                m_aLong.append({i, nEnd});
            bool const fSilent =
                nEnd - i == 1 ? Silent(m_strLine.at(i)) : Encode(m_strLine.constData() + i, nEnd - i).isEmpty();
            if (fSilent && nRunFirstEnd >= 0) {
                nRunLastStart = i;
                nRunLastEnd = nEnd;
            } else {
                endRun();
                fCuts = AppendCluster(i, nEnd) || fCuts;
                if (fSilent)
                    nRunFirstEnd = nEnd;
            }
            i = nEnd;
        }
        endRun();
        // Nothing cut: the line itself serves.
        if (!fCuts) {
            m_anFrom.clear();
            m_anTo.clear();
            m_strCut.clear();
        }
    }

    QTextCodec const* const m_pCodec;
    QString const& m_strLine;
    bool m_fCut = false;
    QString m_strCut;       // the line with its runs and long clusters cut
    QVector<int> m_anFrom;  // where in it a stretch from each character of the line begins
    QVector<int> m_anTo;    // where in it a stretch to each character ends
    QVector<std::pair<int, int>> m_aLong;  // where each cluster of many marks begins and ends
    // The last long stretches encoded, where they begin and end in the text encoded.
    struct SEncoded
    {
        int nFrom = -1;
        int nTo = -1;
        QByteArray abBytes;
    };
    SEncoded m_aMemo[2];
    int m_nNextMemo = 0;
    // The last character judged, as runs of one character are common.
    bool m_fLastKnown = false;
    QChar m_chLast;
    bool m_fLastSilent = false;
};

// Whether a piece of a value that begins at nFrom may end before a CONC
// line at nAt: whether the character set writes it, alone as its line
// writes it, and the rest of the value apart as it writes them together.
bool PartsCleanly(CLineStretches& stretches, int nFrom, int nAt)
{
    QString const& strLine = stretches.Line();
    if (nAt <= nFrom || nAt >= strLine.length())
        return true;
    // A mark that begins a piece would stand alone there, where the reader
    // joins it to the letter after it.
    if (!stretches.MayBeginPiece(nAt))
        return false;
    // What a character set writes of a character depends at most on the
    // marks around it and the letter after it, none of them ASCII. A null
    // character is not written, so what stands on its two sides meets.
    if (IsAscii(QStringView(strLine).mid(nAt - 1, 2)))
        return true;
    // A few clusters on each side; on each side as many as make a few
    // bytes, past characters the set cannot hold. The piece begins at nFrom:
    // nothing before it is written beside it.
    int nBefore = nAt;
    QByteArray abBefore;
    for (int nStep = 4; nBefore > nFrom && abBefore.size() < 3; nStep *= 2) {
        nBefore = qMax(nFrom, stretches.ClusterStart(qMax(nFrom, nBefore - nStep)));
        abBefore = stretches.Encoded(nBefore, nAt);
    }
    // After it, as far as an ASCII character without marks, where what is
    // written before is settled (a mark written alone takes the letter
    // after it), when that comes soon.
    int const nLength = strLine.length();
    int const nSettleBy = qMin(nLength, nAt + 32);
    int nTo = qMin(nLength, nAt + 4);
    QByteArray abAfter;
    for (;;) {
        for (;;) {
            if (nTo < nLength && IsMarkAt(strLine, nTo))
                nTo = stretches.ClusterEnd(nTo);
            else if (nTo < nSettleBy && !IsAsciiChar(strLine.at(nTo - 1)))
                ++nTo;
            else
                break;
        }
        abAfter = stretches.Encoded(nAt, nTo);
        if (nTo == nLength || abAfter.size() >= 3)
            break;
        nTo = qMin(nLength, nTo + (nTo - nAt));
    }
    return abBefore + abAfter == stretches.Encoded(nBefore, nTo);
}

// The CONC positions of a value line moved to where its pieces part cleanly.
QList<int> CleanBreaks(QTextCodec const* pCodec, QString const& strLine, QList<int> const& anBreaks)
{
    // A break moves back to where the pieces part cleanly (a mark that follows
    // its letter goes before it in ANSEL, so the letter begins the next
    // piece), else on, else it goes.
    CLineStretches stretches(pCodec, strLine);
    QList<int> anClean;
    int nPrevious = 0;
    // Positions before this one, after the last break kept, are known not
    // to part cleanly: a break that went was judged at each of them.
    int nJudgedTo = 0;
    for (int i = 0; i < anBreaks.size(); ++i) {
        int const nAt = qBound(nPrevious, anBreaks.at(i), strLine.length());
        int const nNext = i + 1 < anBreaks.size() ? qBound(nAt, anBreaks.at(i + 1), strLine.length())
                                                  : strLine.length();
        int nClean = nAt;
        if (!PartsCleanly(stretches, nPrevious, nClean)) {
            nClean = nAt - 1;
            int const nLowest = qMax(nPrevious, nJudgedTo - 1);
            while (nClean > nLowest && !PartsCleanly(stretches, nPrevious, nClean))
                --nClean;
            if (nClean <= nLowest) {
                nClean = nAt + 1;
                while (nClean < nNext && !PartsCleanly(stretches, nPrevious, nClean))
                    ++nClean;
                if (nClean >= nNext) {
                    nJudgedTo = nNext;
                    continue;
                }
            }
        }
        anClean.append(nClean);
        nPrevious = nClean;
        nJudgedTo = 0;
    }
    // Each break was judged on a few characters around it; the pieces, each
    // written alone, must make what the whole value makes, or the value
    // goes on one line.
    QByteArray abPieces;
    int nFrom = 0;
    for (int nBreak : anClean + QList<int>{strLine.length()}) {
        abPieces += stretches.Encoded(nFrom, nBreak);
        nFrom = nBreak;
    }
    if (!anClean.isEmpty() && abPieces != stretches.Encoded(0, strLine.length()))
        anClean.clear();
    return anClean;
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

QStringView GedValuePointer(CGedNode const* pNode)
{
    return CGedPtr::XrefInValue(pNode->m_asValue.firstView());
}

namespace {

// What the character set writes of the text, when it writes all of it, and
// what that reads back as, a byte-order mark inside it as text.
bool EncodesWhole(QTextCodec const* pCodec, QStringView strText, QByteArray* pabBytes, QString* pstrBack)
{
    int nLost = 0;
    *pabBytes = Encode(pCodec, strText.data(), static_cast<int>(strText.length()), &nLost);
    if (nLost > 0)
        return false;
    QTextCodec::ConverterState backState(QTextCodec::IgnoreHeader);
    *pstrBack = pCodec->toUnicode(pabBytes->constData(), pabBytes->size(), &backState);
    return true;
}

} // namespace

bool GedPointerWritesBack(QTextCodec const* pCodec, QStringView strXref)
{
    // Unicode holds every cross-reference a pointer names.
    if (!pCodec || IsAscii(strXref) || IsUnicode(pCodec))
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
    if (!pCodec || IsAscii(strText))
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
        if (fEncode || !m_pCodec || IsAscii(strText)) {
            strOut.append(strText);
            return;
        }
        QByteArray const abBytes = Encode(m_pCodec, strText.constData(), strText.length());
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
                QString const strFirst = fEncode ? strLine : pNode->m_asValue.value(0);
                QStringView pointer = CGedPtr::XrefInValue(strFirst);
                if (!pointer.isNull() && !PointerReadsBack(pointer))
                    pointer = QStringView();
                if (!pointer.isNull() || (fEncode && !m_fUtf && ReadsAsPointer(strFirst))) {
                    startHead();
                    if (!pointer.isNull() && GedPointerWritesBack(fEncode ? m_pCodec : nullptr, pointer)) {
                        strOut.append(QLatin1Char(' '));
                        AppendPointer(strOut, strLine);
                    } else {
                        m_nLostChars += strFirst.length();
                    }
                    WriteLine(strOut, fEncode);
                    continue;
                }
            }
            CLineAts ats(strLine, fEncode ? m_pCodec : nullptr);
            QList<int> const* pPositions = positions(nLine);
            if (pPositions && fCleanBreaks) {
                anBreaks = CleanBreaks(m_pCodec, strLine, *pPositions);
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
    QString strBack = m_pCodec->toUnicode(Encode(m_pCodec, strEscaped.constData(), strEscaped.length()));
    strBack.replace(QLatin1String("@@"), QLatin1String("@"));
    return strBack != strValue && !CGedPtr::XrefInValue(strBack).isNull();
}

QString CGedNodeExportVisitor::WrittenXref(QString const& strXref)
{
    if (strXref.isEmpty() || GedWritesBack(m_pCodec, strXref, false))
        return strXref;
    // What the character set makes of it, when that reads back as itself.
    int nLost = 0;
    QString const strWritten = m_pCodec->toUnicode(Encode(m_pCodec, strXref.constData(), strXref.length(), &nLost));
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
        if (ch.unicode() > 0 && ch.unicode() < 0x80 && (fBlanks || !IsTrailingSpace(ch, false)))
            return true;
    if (fWritesEverything)
        return !text.isEmpty();
    int nLost = 0;
    for (char const by : Encode(m_pCodec, text.constData(), text.size(), &nLost))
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
        m_abEnding = fCodec ? Encode(m_pCodec, m_strLineEnding.constData(), m_strLineEnding.length())
                            : m_strLineEnding.toLatin1();
        m_fUtf8Codec = fCodec && m_pCodec->mibEnum() == 106;
        m_fByteBlanks = fCodec && Encode(m_pCodec, QStringLiteral(" \t").constData(), 2) == " \t";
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
        abOut += Encode(m_pCodec, strLine.constData(), nLength, &m_nLostChars);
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
