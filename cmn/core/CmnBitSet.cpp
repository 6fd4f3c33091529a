/*
 * Keeps set membership as bits in a vector of 32-bit words, along with a running member count and
 * a high-water mark, so Count and Highest need no scan. Set grows the vector in large even steps
 * and changes the count only when a bit really flips. NextBit searches word by word, using a
 * precomputed mask table to skip bits before the start. Write and Read share one stream layout,
 * and Read rebuilds count and high-water mark from the words and rejects any stream whose stored
 * count disagrees. The byte-array and stream-operator wrappers all go through that pair.
 */
#include "cmn/core/CmnBitSet.h"

#include <QIODevice>

#include <algorithm>

namespace {

// Written first and required on read; any other value rejects the stream before more is read.
const qint8 s_nStreamTag = 4;
// Largest member count a read accepts; larger counts fail before any word is read.
const quint32 s_nMaxReadCount = 100000000;

// Entry k has the k most significant bits set.
struct SHighMasks
{
    // Entry 32 - r keeps bits r to 31 of a word, e.g. r = 3 uses a[29] = 0xFFFFFFF8, clearing bits
    // 0 to 2.
    quint32 a[33];
    SHighMasks()
    {
        a[0] = 0;
        for (int k = 1; k <= 32; ++k)
            a[k] = a[k - 1] | (quint32(1) << (32 - k));
    }
};

// Number of one bits in each byte value.
struct SByteBitCounts
{
    quint8 a[256];
    SByteBitCounts()
    {
        a[0] = 0;
        for (int i = 1; i < 256; ++i)
            a[i] = quint8((i & 1) + a[i >> 1]);
    }
};

// Requires a non-zero word; the callers check for zero first.
int LowestBit(quint32 nWord)
{
    int nBit = 0;
    while (!(nWord & 1)) {
        nWord >>= 1;
        ++nBit;
    }
    return nBit;
}

// Requires a non-zero word; scans down from bit 31.
int HighestBit(quint32 nWord)
{
    int nBit = 31;
    while (!(nWord & (quint32(1) << nBit)))
        --nBit;
    return nBit;
}

} // namespace

void CCmnBitSet::Set(int n, bool bOn)
{
    if (n < 0)
        return;
    const int nWords = m_vecWords.size();
    if (n / 32 >= nWords) {
        // Growth is at least 512 words, or enough to reach n plus one spare, plus up to 512 more
        // with the current size; e.g. 512 words and n = 100000 give max(2615, 512) + 512 = 3127,
        // rounded up to 3128.
        int nGrowth = std::max((n - 32 * nWords) / 32 + 2, 512) + std::min(nWords, 512);
        // Keeps the word count even, which Read demands of a stream.
        if (nGrowth % 2)
            ++nGrowth;
        m_vecWords.resize(nWords + nGrowth);
    }
    quint32& nWord = m_vecWords[n / 32];
    const quint32 nBit = quint32(1) << (n % 32);
    if (bOn) {
        // Setting a member twice or clearing a non-member leaves the count unchanged.
        if (!(nWord & nBit)) {
            nWord |= nBit;
            ++m_nCount;
        }
        // Only rises; clearing a bit never lowers it.
        m_nHighest = std::max(m_nHighest, n);
    } else if (nWord & nBit) {
        nWord &= ~nBit;
        --m_nCount;
    }
}

int CCmnBitSet::NextBit(int nFrom, bool bSet) const
{
    static const SHighMasks s_masks;
    const int nWords = m_vecWords.size();
    // A start beyond the stored words returns -1 for either search.
    if (nFrom < 0 || nFrom / 32 >= nWords)
        return -1;
    int nIndex = nFrom / 32;
    // Inverting the word for a clear-bit search lets both searches look for the lowest one bit.
    const quint32 nFlip = bSet ? 0 : ~quint32(0);
    // The mask drops bits below nFrom in the first word only; e.g. nFrom = 35 reads word 1 masked
    // by a[29], ignoring bits 32 to 34. Later words are taken whole.
    quint32 nWanted = (m_vecWords.at(nIndex) ^ nFlip) & s_masks.a[32 - nFrom % 32];
    while (nWanted == 0) {
        if (++nIndex >= nWords)
            return -1;
        nWanted = m_vecWords.at(nIndex) ^ nFlip;
    }
    return nIndex * 32 + LowestBit(nWanted);
}

int CCmnBitSet::NextSetBit(int nFrom) const
{
    return NextBit(nFrom, true);
}

int CCmnBitSet::NextClearBit(int nFrom) const
{
    return NextBit(nFrom, false);
}

QVector<int> CCmnBitSet::ToList() const
{
    QVector<int> vecMembers;
    // The member count sizes the result exactly.
    vecMembers.reserve(m_nCount);
    for (int nIndex = 0; nIndex < m_vecWords.size(); ++nIndex) {
        quint32 nWord = m_vecWords.at(nIndex);
        // Stops once the remaining word is zero, so sparse words cost few steps; members come out
        // in ascending order.
        for (int nBit = 0; nWord != 0; ++nBit, nWord >>= 1) {
            if (nWord & 1)
                vecMembers.append(nIndex * 32 + nBit);
        }
    }
    return vecMembers;
}

bool CCmnBitSet::operator==(CCmnBitSet const& other) const
{
    // The word vectors are compared whole, so equal members held in vectors of different length
    // compare unequal.
    return m_nCount == other.m_nCount && m_vecWords == other.m_vecWords;
}

void CCmnBitSet::Write(QDataStream& stream) const
{
    // Layout: tag, zero reserved byte, count as 64 bits, word count, then each word as a signed
    // 32-bit value; Read expects this exact order.
    stream << s_nStreamTag << qint8(0) << qint64(m_nCount) << qint32(m_vecWords.size());
    for (quint32 nWord : m_vecWords)
        stream << qint32(nWord);
}

bool CCmnBitSet::Read(QDataStream& stream)
{
    static const SByteBitCounts s_counts;
    // Emptied first, so a failed read leaves no old members behind.
    m_vecWords.clear();
    m_nCount = 0;
    m_nHighest = -1;

    qint8 nTag = 0;
    qint8 nReserved = 0;
    qint64 nCount64 = 0;
    qint32 nWords = 0;
    stream >> nTag >> nReserved;
    if (nTag != s_nStreamTag || nReserved != 0)
        return false;
    stream >> nCount64;
    // Only the low 32 bits of the stored count are kept before the range check.
    const quint32 nCount = quint32(quint64(nCount64) & 0xFFFFFFFFu);
    if (nCount > s_nMaxReadCount)
        return false;
    m_nCount = int(nCount);
    stream >> nWords;
    // The word count must be non-negative, large enough to hold the claimed members, and even as
    // Set keeps it.
    if (nWords < 0 || qint64(nWords) < (qint64(nCount) + 31) / 32 || nWords % 2)
        return false;
    // Words are taken as they arrive, so a corrupt count cannot make us
    // allocate more than the stream really holds.
    m_vecWords.reserve(std::min(nWords, 1 << 20));
    // Checking the status on every word stops the loop as soon as a short stream runs dry.
    for (qint32 i = 0; i < nWords && stream.status() == QDataStream::Ok; ++i) {
        qint32 nWord = 0;
        stream >> nWord;
        m_vecWords.append(quint32(nWord));
    }
    if (stream.status() != QDataStream::Ok)
        return false;
    // Recomputed from the topmost non-zero word, so it can be lower than the Highest of the set
    // that was written.
    for (int nIndex = m_vecWords.size() - 1; nIndex >= 0; --nIndex) {
        if (m_vecWords.at(nIndex)) {
            m_nHighest = nIndex * 32 + HighestBit(m_vecWords.at(nIndex));
            break;
        }
    }
    quint32 nBits = 0;
    for (quint32 nWord : qAsConst(m_vecWords)) {
        nBits += s_counts.a[nWord & 0xFF] + s_counts.a[(nWord >> 8) & 0xFF] + s_counts.a[(nWord >> 16) & 0xFF]
            + s_counts.a[nWord >> 24];
    }
    // The bits actually read must match the stored count exactly.
    if (nBits != nCount)
        return false;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnBitSet::ToByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Write(stream);
    return bytes;
}

bool CCmnBitSet::FromByteArray(QByteArray const& bytes)
{
    QDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, CCmnBitSet const& bitSet)
{
    bitSet.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnBitSet& bitSet)
{
    // Marking the stream corrupt lets a caller reading several values check the status once at the
    // end.
    if (!bitSet.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}
