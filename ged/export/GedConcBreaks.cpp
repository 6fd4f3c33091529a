#include "ged/export/GedConcBreaks.h"

#include "cmn/text/CmnCharKinds.h"
#include "ged/export/GedExportFile.h"

#include <QTextCodec>
#include <QVector>

#include <algorithm>

namespace {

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
        while (n > 0 && CmnIsCombiningMark(m_strLine.at(n).unicode()) && nAt - n <= c_nLongCluster)
            --n;
        if (n > 0 && CmnIsCombiningMark(m_strLine.at(n).unicode()))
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
        if (n <= 0 || n >= m_strLine.length() || !CmnIsCombiningMark(m_strLine.at(n).unicode()))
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

    QByteArray Encode(QChar const* pText, int nLength) const { return GedEncodeForExport(m_pCodec, pText, nLength); }

    // Whether the character set writes the character alone as nothing.
    bool Silent(QChar ch)
    {
        if (CmnIsAsciiChar(ch.unicode()))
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
        for (++n; n < nLength && CmnIsCombiningMark(m_strLine.at(n).unicode()); ++n)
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
    if (!stretches.MayBeginPiece(nAt))
        return false;
    // What a character set writes of a character depends at most on the
    // marks around it and the letter after it, none of them ASCII. A null
    // character is not written, so what stands on its two sides meets.
    if (CmnIsAscii(QStringView(strLine).mid(nAt - 1, 2)))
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
            if (nTo < nLength && CmnIsCombiningMark(strLine.at(nTo).unicode()))
                nTo = stretches.ClusterEnd(nTo);
            else if (nTo < nSettleBy && !CmnIsAsciiChar(strLine.at(nTo - 1).unicode()))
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

} // namespace

QList<int> GedCleanConcBreaks(QTextCodec const* pCodec, QString const& strLine, QList<int> const& anBreaks)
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
