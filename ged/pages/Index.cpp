#include "ged/pages/Index.h"

#include "cmn/core/CmnText.h"
#include "ged/pages/IndexTarget.h"
#include "ged/records/GedRecComparators.h"

#include <algorithm>

void CIndexEntryTargetList::Add(QString const& strDisplayText, QString const& strSortKey,
                                CIndexTarget const* pTarget)
{
    append(qMakePair(qMakePair(strDisplayText, pTarget), strSortKey));
}

namespace
{
// A sort key folded once. Without accent marks (and NULs) the folded texts
// compare as CmnCompareIgnoringAccents compares the keys; with them the keys
// are compared as they are.
struct SFoldedKey
{
    QString const* pstrKey;
    QString strFolded;
    bool fExact;
    int nIndex;
};

bool FoldedKeyLessThan(SFoldedKey const& a, SFoldedKey const& b)
{
    if (a.fExact && b.fExact)
        return a.strFolded < b.strFolded;
    return CmnCompareIgnoringAccents(*a.pstrKey, *b.pstrKey, false) < 0;
}

// Below this length folding each key costs more than it saves.
int const s_nFoldFrom = 16;
}

void CIndexEntryTargetList::Sort()
{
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
    QVector<SFoldedKey> keys;
    keys.reserve(size());
    for (int i = 0; i < size(); ++i)
    {
        QString const& strKey = at(i).second;
        QString strFolded = GedFoldedText(strKey);
        bool const fExact = strFolded.size() == strKey.size();
        keys.append(SFoldedKey{&strKey, std::move(strFolded), fExact, i});
    }
    std::stable_sort(keys.begin(), keys.end(), FoldedKeyLessThan);
    CIndexEntryTargetList sorted;
    sorted.reserve(size());
    for (SFoldedKey const& key : qAsConst(keys))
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
    return quint64(quint32(key.FirstDayNumber())) << 32 | quint32(key.LastDayNumber());
}

template <class K>
void TIndex<K>::AddEntry(K const& key, quint32 nRole, QString const& strDisplayText, QString const& strSortKey,
                         CIndexTarget const* pTarget)
{
    int nEntry;
    auto const& mapKey = EntryMapKey(key);
    auto const it = m_mapEntryIndex.constFind(mapKey);
    if (it != m_mapEntryIndex.constEnd())
        nEntry = it.value();
    else
    {
        nEntry = m_vEntries.size();
        m_mapEntryIndex.insert(mapKey, nEntry);
        m_vEntries.append(new TIndexEntry<K>(key, nRole));
    }
    m_vStaged.push_back(SStagedTarget{nEntry, strDisplayText, strSortKey, pTarget});
}

template <class K>
void TIndex<K>::MoveStagedTargets()
{
    QVector<int> anCounts(m_vEntries.size(), 0);
    for (SStagedTarget const& staged : m_vStaged)
        ++anCounts[staged.nEntry];
    for (int i = 0; i < m_vEntries.size(); ++i)
        m_vEntries.at(i)->m_targets.reserve(m_vEntries.at(i)->m_targets.size() + anCounts.at(i));
    for (SStagedTarget& staged : m_vStaged)
        m_vEntries.at(staged.nEntry)->m_targets.append(qMakePair(
            qMakePair(std::move(staged.strDisplayText), staged.pTarget), std::move(staged.strSortKey)));
    std::vector<SStagedTarget>().swap(m_vStaged);
}

template <>
void TIndex<QString>::Finalise()
{
    MoveStagedTargets();
    m_mapEntryIndex.clear();
    m_nTargetCount = 0;
    for (TIndexEntry<QString>* pEntry : qAsConst(m_vEntries))
    {
        m_nTargetCount += pEntry->m_targets.size();
        pEntry->m_targets.Sort();
    }
    delete m_pNav;
    m_pNav = new CGedIndexNav_QString(m_strTitle, m_eNavStyle, m_config, m_strNoEntryLabel, QLatin1Char('-'));
    for (TIndexEntry<QString> const* pEntry : qAsConst(m_vEntries))
        m_pNav->AddEntry(pEntry);
    m_pNav->Finalise();
}

template <>
void TIndex<CCmnDate>::Finalise()
{
    MoveStagedTargets();
    m_mapEntryIndex.clear();
    m_nTargetCount = 0;
    for (TIndexEntry<CCmnDate>* pEntry : qAsConst(m_vEntries))
    {
        m_nTargetCount += pEntry->m_targets.size();
        pEntry->m_targets.Sort();
    }
    delete m_pNav;
    m_pNav = new CGedIndexNav_CCmnDate(m_strTitle, m_eNavStyle, m_config, m_strNoEntryLabel, QLatin1Char('-'));
    m_pNav->m_lEntries.reserve(m_vEntries.size());
    for (TIndexEntry<CCmnDate> const* pEntry : qAsConst(m_vEntries))
        m_pNav->m_lEntries.append(TIndexEntryConstPtr<CCmnDate>(pEntry));
    GedDateIndexBuildGroups(m_pNav);
}

template class TIndex<QString>;
template class TIndex<CCmnDate>;
