/*
 * Collects index targets under keys and turns them into sorted entries with navigation data.
 * AddEntry fills an open part, and AddPart files parts in order. Filing gives each distinct key
 * one TIndexEntry, takes the part's owned targets, and records a chunk pointing at the part's
 * target list for that key. GatherTargets groups the chunks by entry, FinaliseEntries moves their
 * targets into the entries and sorts them, and FinaliseNav frees the part storage, counts targets
 * and builds m_pNav; the chunk pointers are valid only while m_parts holds the parts.
 */
#include "ged/pages/Index.h"

#include "cmn/core/CmnText.h"
#include "ged/pages/IndexTarget.h"

#include <algorithm>
#include <vector>

void CIndexEntryTargetList::Add(QString const& strDisplayText, QString const& strSortKey,
                                CIndexTarget const* pTarget)
{
    append(qMakePair(qMakePair(strDisplayText, pTarget), strSortKey));
}

namespace
{
// A sort key folded once, into a buffer shared by the keys of one list.
// Without accent marks (and NULs) the folded texts compare as
// CmnCompareIgnoringAccents compares the keys; with them the keys are
// compared as they are.
struct SFoldedKey
{
    int nFirst;
    int nSize;
    // True when folding kept the key's length; only then do the folded texts stand in for the
    // keys.
    bool fExact;
    int nIndex;
};

// Below this length folding each key costs more than it saves.
int const s_nFoldFrom = 16;
}

void CIndexEntryTargetList::Sort()
{
    // An empty or one-item list is already in order.
    if (size() < 2)
        return;
    // Stable, so that targets with equal keys stay in the order of the file.
    if (size() < s_nFoldFrom)
    {
        std::stable_sort(begin(), end(), [](value_type const& a, value_type const& b) {
            return CmnCompareIgnoringAccents(a.second, b.second, false) < 0;
        });
        return;
    }
    // The total UTF-16 units of all keys sizes the shared buffer; the minimum of 1 keeps data()
    // pointing at storage when every key is empty.
    int nUnits = 0;
    for (int i = 0; i < size(); ++i)
        nUnits += at(i).second.size();
    std::vector<ushort> aFolded(std::size_t(std::max(nUnits, 1)));
    std::vector<SFoldedKey> keys;
    keys.reserve(std::size_t(size()));
    int nNext = 0;
    for (int i = 0; i < size(); ++i)
    {
        QString const& strKey = at(i).second;
        int const nSize = CmnFoldTextInto(strKey, false, aFolded.data() + nNext);
        keys.push_back(SFoldedKey{nNext, nSize, nSize == strKey.size(), i});
        nNext += nSize;
    }
    ushort const* pFolded = aFolded.data();
    // Two exact keys compare as folded unit sequences; if either is not exact, both original keys
    // go through CmnCompareIgnoringAccents, as in the short-list path.
    std::stable_sort(keys.begin(), keys.end(), [this, pFolded](SFoldedKey const& a, SFoldedKey const& b) {
        if (a.fExact && b.fExact)
            return std::lexicographical_compare(pFolded + a.nFirst, pFolded + a.nFirst + a.nSize,
                                                pFolded + b.nFirst, pFolded + b.nFirst + b.nSize);
        return CmnCompareIgnoringAccents(at(a.nIndex).second, at(b.nIndex).second, false) < 0;
    });
    // The sorted keys give the new order of the original positions; each item is moved once into a
    // new list, which then replaces this one.
    CIndexEntryTargetList sorted;
    sorted.reserve(size());
    for (SFoldedKey const& key : keys)
        sorted.append(std::move(data()[key.nIndex]));
    swap(sorted);
}

template <>
bool TIndexEntryConstPtr<QString>::operator<(TIndexEntryConstPtr const& other) const
{
    return CmnCompareIgnoringAccents(m_pEntry->m_key, other.m_pEntry->m_key, false) < 0;
}

template <>
bool TIndexEntryConstPtr<CCmnDate>::operator<(TIndexEntryConstPtr const& other) const
{
    return m_pEntry->m_key < other.m_pEntry->m_key;
}

template <class K>
TIndex<K>::TIndex(QString const& strTitle, EIndexNavStyle eNavStyle, CGedIndexConfig const& config,
                  QString const& strNoEntryLabel)
    : m_strTitle(strTitle),
      m_eNavStyle(eNavStyle),
      m_strNoEntryLabel(strNoEntryLabel),
      m_config(config),
      m_nTargetCount(0),
      m_pNav(nullptr)
{
}

template <class K>
TIndex<K>::~TIndex()
{
    // Entries hold only raw target pointers, so the targets are freed from m_lOwnedTargets and the
    // entries from m_vEntries, each once.
    delete m_pNav;
    qDeleteAll(m_lOwnedTargets);
    qDeleteAll(m_vEntries);
}

template <class K>
quint64 TIndex<K>::EntryMapKey(CCmnDate const& key)
{
    // Dates are equal when both are empty or both have the same first and
    // last days; a date that is not empty has a first day that is not 0.
    if (key.IsEmpty())
        return 0;
    // For example, a date spanning day numbers 5 to 9 gives 5 << 32 | 9, that is 21474836489.
    return quint64(quint32(key.FirstDayNumber())) << 32 | quint32(key.LastDayNumber());
}

template <class K>
TIndexPart<K>::~TIndexPart()
{
    qDeleteAll(m_lOwnedTargets);
}

template <class K>
void TIndexPart<K>::AddEntry(K const& key, quint32 nRole, QString const& strDisplayText, QString const& strSortKey,
                             CIndexTarget const* pTarget)
{
    int nEntry;
    // A new key's entry is appended, so a part's entries keep the order in which their keys first
    // came; later targets for the key join its list, and only the first target's role is kept.
    auto const& mapKey = TIndex<K>::EntryMapKey(key);
    auto const it = m_mapEntryIndex.constFind(mapKey);
    if (it != m_mapEntryIndex.constEnd())
        nEntry = it.value();
    else
    {
        nEntry = int(m_entries.size());
        m_mapEntryIndex.insert(mapKey, nEntry);
        m_entries.push_back(SEntry{key, nRole, CIndexEntryTargetList()});
    }
    m_entries[std::size_t(nEntry)].targets.Add(strDisplayText, strSortKey, pTarget);
}

template <class K>
void TIndex<K>::AddEntry(K const& key, quint32 nRole, QString const& strDisplayText, QString const& strSortKey,
                         CIndexTarget const* pTarget)
{
    // Targets added directly wait in m_open, which AddPart files just before the part it is given.
    m_open.AddEntry(key, nRole, strDisplayText, strSortKey, pTarget);
}

template <class K>
void TIndex<K>::FilePart(TIndexPart<K>& added)
{
    if (added.IsEmpty())
        return;
    // The deque keeps filed parts in place as more are pushed, so the target-list pointers stored
    // in m_chunks stay valid.
    m_parts.push_back(std::move(added));
    // The moved-from part is cleared explicitly so that it is left empty, as m_open must be for
    // its next use.
    added.m_entries.clear();
    added.m_mapEntryIndex.clear();
    added.m_lOwnedTargets.clear();
    TIndexPart<K>& part = m_parts.back();
    // Ownership moves to the index and is cleared from the part, so destroying the part later
    // deletes no target.
    m_lOwnedTargets += part.m_lOwnedTargets;
    part.m_lOwnedTargets.clear();
    part.m_mapEntryIndex.clear();
    // A part has each key once, so only the first part with a key makes its
    // entry, with the key and role that came first.
    for (auto& entry : part.m_entries)
    {
        int nEntry;
        auto const& mapKey = EntryMapKey(entry.key);
        auto const it = m_mapEntryIndex.constFind(mapKey);
        if (it != m_mapEntryIndex.constEnd())
            nEntry = it.value();
        else
        {
            nEntry = m_vEntries.size();
            m_mapEntryIndex.insert(mapKey, nEntry);
            m_vEntries.append(new TIndexEntry<K>(entry.key, entry.nRole));
        }
        // One chunk per part entry: a key found in three parts gives its entry three chunks, in
        // filing order.
        m_chunks.emplace_back(nEntry, &entry.targets);
    }
}

template <class K>
void TIndex<K>::AddPart(TIndexPart<K>& part)
{
    FilePart(m_open);
    FilePart(part);
}

template <class K>
void TIndex<K>::GatherTargets()
{
    // Targets still in m_open are filed last; the key map is then dropped, since no key can be
    // added any more.
    FilePart(m_open);
    m_mapEntryIndex.clear();
    // The chunks by entry, each entry's in the order they were added.
    std::size_t const nEntries = std::size_t(m_vEntries.size());
    // A counting sort by entry. With two entries and chunks for entries 1, 0, 1, the counts come
    // to 0, 1, 2 and the running sums to starts 0, 1, 3.
    m_anGatheredFirst.assign(nEntries + 1, 0);
    for (auto const& chunk : m_chunks)
        ++m_anGatheredFirst[std::size_t(chunk.first) + 1];
    for (std::size_t i = 0; i < nEntries; ++i)
        m_anGatheredFirst[i + 1] += m_anGatheredFirst[i];
    std::vector<int> anNext(m_anGatheredFirst.begin(), m_anGatheredFirst.end() - 1);
    m_gathered.resize(m_chunks.size());
    for (auto const& chunk : m_chunks)
        m_gathered[std::size_t(anNext[std::size_t(chunk.first)]++)] = chunk.second;
    std::vector<std::pair<int, CIndexEntryTargetList*> >().swap(m_chunks);
}

template <class K>
int TIndex<K>::GatheredTargetCount(int nEntry) const
{
    int nCount = m_vEntries.at(nEntry)->m_targets.size();
    for (int i = m_anGatheredFirst[std::size_t(nEntry)]; i < m_anGatheredFirst[std::size_t(nEntry) + 1]; ++i)
        nCount += m_gathered[std::size_t(i)]->size();
    return nCount;
}

template <class K>
void TIndex<K>::FinaliseEntries(int nFirst, int nEnd)
{
    for (int nEntry = nFirst; nEntry < nEnd; ++nEntry)
    {
        CIndexEntryTargetList& targets = m_vEntries.at(nEntry)->m_targets;
        int const nChunksFirst = m_anGatheredFirst[std::size_t(nEntry)];
        int const nChunksEnd = m_anGatheredFirst[std::size_t(nEntry) + 1];
        // An empty entry with a single chunk takes that list whole by swapping, without moving
        // targets one by one.
        if (targets.isEmpty() && nChunksEnd - nChunksFirst == 1)
            targets.swap(*m_gathered[std::size_t(nChunksFirst)]);
        else if (nChunksEnd > nChunksFirst)
        {
            // Allocated once at its final size.
            targets.reserve(GatheredTargetCount(nEntry));
            for (int i = nChunksFirst; i < nChunksEnd; ++i)
            {
                CIndexEntryTargetList& chunk = *m_gathered[std::size_t(i)];
                for (auto& target : chunk)
                    targets.append(std::move(target));
                CIndexEntryTargetList().swap(chunk);
            }
        }
        targets.Sort();
    }
}

template <class K>
void TIndex<K>::Finalise()
{
    GatherTargets();
    FinaliseEntries(0, m_vEntries.size());
    FinaliseNav();
}

template <class K>
void TIndex<K>::FinaliseNav()
{
    // Destroying the parts frees the lists that m_gathered points into, so those pointers are
    // dropped at once as well.
    m_parts.clear();
    std::vector<CIndexEntryTargetList*>().swap(m_gathered);
    std::vector<int>().swap(m_anGatheredFirst);
    m_nTargetCount = 0;
    for (TIndexEntry<K> const* pEntry : qAsConst(m_vEntries))
        m_nTargetCount += pEntry->m_targets.size();
    delete m_pNav;
    BuildNav();
}

template <>
void TIndex<QString>::BuildNav()
{
    m_pNav = new CGedIndexNav_QString(m_strTitle, m_eNavStyle, m_config, m_strNoEntryLabel, QLatin1Char('-'));
    for (TIndexEntry<QString> const* pEntry : qAsConst(m_vEntries))
        m_pNav->AddEntry(pEntry);
    m_pNav->Finalise();
}

template <>
void TIndex<CCmnDate>::BuildNav()
{
    m_pNav = new CGedIndexNav_CCmnDate(m_strTitle, m_eNavStyle, m_config, m_strNoEntryLabel, QLatin1Char('-'));
    m_pNav->m_lEntries.reserve(m_vEntries.size());
    for (TIndexEntry<CCmnDate> const* pEntry : qAsConst(m_vEntries))
        m_pNav->m_lEntries.append(TIndexEntryConstPtr<CCmnDate>(pEntry));
    GedDateIndexBuildGroups(m_pNav);
}

template class TIndexPart<QString>;
template class TIndexPart<CCmnDate>;
template class TIndex<QString>;
template class TIndex<CCmnDate>;
