#pragma once

// A growable set of non-negative integers held as bits in 32-bit words, with
// searches for the next member or non-member and a compact stream form.
// The storage only grows (in generous steps, always an even number of words)
// until a read replaces it.

#include <QByteArray>
#include <QDataStream>
#include <QVector>

class CCmnBitSet
{
public:
    CCmnBitSet() = default;

    // Adds n (bOn) or removes it. Negative integers are ignored.
    void Set(int n, bool bOn);

    // The smallest member (non-member) at or after nFrom within the stored
    // words, or -1.
    int NextSetBit(int nFrom) const;
    int NextClearBit(int nFrom) const;

    QVector<int> ToList() const;
    int Count() const { return m_nCount; }
    // The largest integer added since creation or the last read; removing
    // does not lower it. -1 when there is none.
    int Highest() const { return m_nHighest; }

    bool operator==(CCmnBitSet const& other) const;
    bool operator!=(CCmnBitSet const& other) const { return !(*this == other); }

    void Write(QDataStream& stream) const;
    // Replaces the set with what the stream holds; on false the set must be discarded.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(QByteArray const& bytes);

private:
    int NextBit(int nFrom, bool bSet) const;

    QVector<quint32> m_vecWords;
    int m_nCount = 0;
    int m_nHighest = -1;
};

QDataStream& operator<<(QDataStream& stream, CCmnBitSet const& bitSet);
QDataStream& operator>>(QDataStream& stream, CCmnBitSet& bitSet);
