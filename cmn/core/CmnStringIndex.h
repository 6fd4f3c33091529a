#pragma once

// A sorted, duplicate-free collection of string triples that takes changes
// cheaply: additions and removals are queued and applied in one batch when
// the index is next read. Large batches of additions cost one sort.

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <algorithm>

class QComboBox;

// Ordered by the first string, then the second, then the third (the text
// shown), each compared case-sensitively by code unit values.
class CCmnStringIndexElt
{
public:
    CCmnStringIndexElt() = default;
    CCmnStringIndexElt(QString const& strFirst, QString const& strSecond, QString const& strThird)
        : m_strFirst(strFirst), m_strSecond(strSecond), m_strThird(strThird)
    {
    }

    bool operator<(CCmnStringIndexElt const& other) const;
    bool operator==(CCmnStringIndexElt const& other) const;
    bool operator!=(CCmnStringIndexElt const& other) const { return !(*this == other); }

    QString m_strFirst;
    QString m_strSecond;
    QString m_strThird;
};

class CCmnStringIndex
{
public:
    void Add(CCmnStringIndexElt const& elt) { m_listQueue.append(qMakePair(elt, true)); }
    void Remove(CCmnStringIndexElt const& elt) { m_listQueue.append(qMakePair(elt, false)); }

    // Applies the queued changes; every read does this first.
    void Flush() const;
    QVector<CCmnStringIndexElt> const& Entries() const;
    void FillComboBox(QComboBox* pComboBox) const;

    bool operator==(CCmnStringIndex const& other) const;
    bool operator!=(CCmnStringIndex const& other) const { return !(*this == other); }

private:
    // Reading applies the queue, which leaves the contents as they are.
    mutable QVector<CCmnStringIndexElt> m_vecEntries;
    mutable QList<QPair<CCmnStringIndexElt, bool>> m_listQueue;
};

// Sorts the vector ascending and drops every element equal to the one before it.
template <class T>
void CmnSortAndDedup(QVector<T>* pVector)
{
    std::sort(pVector->begin(), pVector->end());
    auto itEnd = std::unique(pVector->begin(), pVector->end());
    pVector->resize(int(itEnd - pVector->begin()));
}
