/*
 * Keeps a vector of string triples sorted by operator< and without duplicates, applying queued Add
 * and Remove calls only when the index is read. Entries, FillComboBox and operator== all call
 * Flush first. Flush replays the queue in its original order as runs of like operations, so a
 * Remove queued after an Add of the same triple wins.
 */
#include "cmn/core/CmnStringIndex.h"

#include <QComboBox>

// The strings are compared in turn, and the first one that differs decides. The binary searches in
// Flush and the std::unique in CmnSortAndDedup depend on this order agreeing with operator==.
bool CCmnStringIndexElt::operator<(CCmnStringIndexElt const& other) const
{
    int n = QString::compare(m_strFirst, other.m_strFirst);
    if (n == 0)
        n = QString::compare(m_strSecond, other.m_strSecond);
    if (n == 0)
        n = QString::compare(m_strThird, other.m_strThird);
    return n < 0;
}

bool CCmnStringIndexElt::operator==(CCmnStringIndexElt const& other) const
{
    return m_strFirst == other.m_strFirst && m_strSecond == other.m_strSecond && m_strThird == other.m_strThird;
}

void CCmnStringIndex::Flush() const
{
    if (m_listQueue.isEmpty())
        return;
    int nRunStart = 0;
    while (nRunStart < m_listQueue.size()) {
        const bool bAdd = m_listQueue.at(nRunStart).second;
        // Extends the run over every following queue entry of the same kind, so each run is
        // applied in one pass.
        int nRunEnd = nRunStart + 1;
        while (nRunEnd < m_listQueue.size() && m_listQueue.at(nRunEnd).second == bAdd)
            ++nRunEnd;
        const int nRun = nRunEnd - nRunStart;
        if (bAdd) {
            m_vecEntries.reserve(m_vecEntries.size() + nRun);
            // A large run is cheaper as one sort than as many inserts. With 500 entries, a run of
            // 60 is more than 50 and is sorted in; a run of 30 is inserted one by one.
            if (nRun > m_vecEntries.size() / 10 || nRun > 100) {
                for (int i = nRunStart; i < nRunEnd; ++i)
                    m_vecEntries.append(m_listQueue.at(i).first);
                // The sort also drops duplicates within the run and triples already present.
                CmnSortAndDedup(&m_vecEntries);
            } else {
                for (int i = nRunStart; i < nRunEnd; ++i) {
                    CCmnStringIndexElt const& elt = m_listQueue.at(i).first;
                    auto it = std::lower_bound(m_vecEntries.begin(), m_vecEntries.end(), elt);
                    // A triple already present is not inserted a second time.
                    if (it == m_vecEntries.end() || *it != elt)
                        m_vecEntries.insert(it, elt);
                }
            }
        } else {
            for (int i = nRunStart; i < nRunEnd; ++i) {
                CCmnStringIndexElt const& elt = m_listQueue.at(i).first;
                auto it = std::lower_bound(m_vecEntries.begin(), m_vecEntries.end(), elt);
                // Removing a triple that is not present does nothing.
                if (it != m_vecEntries.end() && *it == elt)
                    m_vecEntries.erase(it);
            }
        }
        nRunStart = nRunEnd;
    }
    m_listQueue.clear();
    // Gives back the capacity left over from the reserve above.
    m_vecEntries.squeeze();
}

QVector<CCmnStringIndexElt> const& CCmnStringIndex::Entries() const
{
    Flush();
    return m_vecEntries;
}

void CCmnStringIndex::FillComboBox(QComboBox* pComboBox) const
{
    // Only the third string of each triple is added, in the index's sort order.
    for (CCmnStringIndexElt const& elt : Entries())
        pComboBox->addItem(elt.m_strThird);
}

bool CCmnStringIndex::operator==(CCmnStringIndex const& other) const
{
    // Both sides are flushed first, so two indexes compare equal when their applied contents
    // match, whatever their queues held.
    return Entries() == other.Entries();
}
