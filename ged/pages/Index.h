#pragma once

// One string index (TIndex<QString>: names, places) or date index
// (TIndex<CCmnDate>) of a main-menu item: its entries with their targets,
// and the navigation data built when it is finalised. Filled once, then only
// read until the document's caches are reset.

#include "ged/pages/GedIndexNav.h"
#include "ged/pages/IndexEntry.h"
#include "ged/settings/GedIndexConfig.h"
#include "ged/settings/IndexNavStyle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <deque>
#include <utility>
#include <vector>

class CIndexTarget;

template <class K>
struct TIndexNavOf;
template <>
struct TIndexNavOf<QString>
{
    typedef CGedIndexNav_QString Type;
};
template <>
struct TIndexNavOf<CCmnDate>
{
    typedef CGedIndexNav_CCmnDate Type;
};

// Entry positions by key while the index is filled, hashed: texts as they
// are, dates by their two day numbers (see TIndex::EntryMapKey).
template <class K>
struct TIndexEntryMapOf;
template <>
struct TIndexEntryMapOf<QString>
{
    typedef QHash<QString, int> Type;
};
template <>
struct TIndexEntryMapOf<CCmnDate>
{
    typedef QHash<quint64, int> Type;
};

template <class K>
class TIndex;

// The entries that one part of the records gives an index, by key in the
// order the keys first came, each with its targets in the order they came.
// Parts are filled apart (on threads of their own) and then added to their
// index in the order of the records.
template <class K>
class TIndexPart
{
public:
    TIndexPart() = default;
    TIndexPart(TIndexPart&&) = default;
    ~TIndexPart();

    // As TIndex::AddEntry and TIndex::AdoptTarget.
    void AddEntry(K const& key, quint32 nRole, QString const& strDisplayText, QString const& strSortKey,
                  CIndexTarget const* pTarget);
    void AdoptTarget(CIndexTarget* pTarget) { m_lOwnedTargets.append(pTarget); }
    bool IsEmpty() const { return m_entries.empty() && m_lOwnedTargets.isEmpty(); }

private:
    friend class TIndex<K>;

    struct SEntry
    {
        K key;
        quint32 nRole;
        CIndexEntryTargetList targets;
    };
    std::vector<SEntry> m_entries;
    typename TIndexEntryMapOf<K>::Type m_mapEntryIndex;
    QList<CIndexTarget*> m_lOwnedTargets;

    Q_DISABLE_COPY(TIndexPart)
};

template <class K>
class TIndex
{
public:
    typedef typename TIndexNavOf<K>::Type TNav;

    TIndex(QString const& strTitle, EIndexNavStyle eNavStyle, CGedIndexConfig const& config,
           QString const& strNoEntryLabel);
    ~TIndex();

    // Files a target under a key; the index takes the target when it is new
    // to m_lOwnedTargets (see AdoptTarget).
    void AddEntry(K const& key, quint32 nRole, QString const& strDisplayText, QString const& strSortKey,
                  CIndexTarget const* pTarget);
    // Takes ownership of a target that entries will point at.
    void AdoptTarget(CIndexTarget* pTarget) { m_lOwnedTargets.append(pTarget); }
    // Files the entries of a part after those filed so far, and takes its
    // targets; the part is left empty.
    void AddPart(TIndexPart<K>& part);
    // Counts, sorts and builds the navigation data; no entry may follow.
    void Finalise();

    // Finalise in three steps, the second of which may run on several
    // threads at once for disjoint ranges of entries: GatherTargets, then
    // FinaliseEntries over all entries, then FinaliseNav.
    void GatherTargets();
    // Targets an entry will have; between GatherTargets and FinaliseEntries.
    int GatheredTargetCount(int nEntry) const;
    void FinaliseEntries(int nFirst, int nEnd);
    void FinaliseNav();

    QString m_strTitle;
    EIndexNavStyle m_eNavStyle;
    QString m_strNoEntryLabel;
    CGedIndexConfig m_config;
    int m_nTargetCount;
    QList<CIndexTarget*> m_lOwnedTargets;
    QVector<TIndexEntry<K>*> m_vEntries;
    typename TIndexEntryMapOf<K>::Type m_mapEntryIndex;
    TNav* m_pNav;

private:
    // The entries AddEntry files, as one part added before any later one.
    TIndexPart<K> m_open;
    // The parts added, kept until their targets are moved to their entries;
    // chunked, so that adding one never moves the others.
    std::deque<TIndexPart<K> > m_parts;
    // Per part entry, in the order added: the index entry and its targets.
    std::vector<std::pair<int, CIndexEntryTargetList*> > m_chunks;
    // After GatherTargets: the chunks of entry i, in the order added, from
    // m_gathered[m_anGatheredFirst[i]] up to m_gathered[m_anGatheredFirst[i + 1]].
    std::vector<CIndexEntryTargetList*> m_gathered;
    std::vector<int> m_anGatheredFirst;

    // Files a part after those filed so far when it has entries, and takes
    // its targets; the part is left empty.
    void FilePart(TIndexPart<K>& added);
    // Makes m_pNav from the finalised entries (m_pNav already deleted).
    void BuildNav();

    // The key under which m_mapEntryIndex files an entry: keys are the same
    // entry exactly when they compare equal.
    static QString const& EntryMapKey(QString const& key) { return key; }
    static quint64 EntryMapKey(CCmnDate const& key);

    friend class TIndexPart<K>;

    Q_DISABLE_COPY(TIndex)
};

template <>
void TIndex<QString>::BuildNav();
template <>
void TIndex<CCmnDate>::BuildNav();

extern template class TIndexPart<QString>;
extern template class TIndexPart<CCmnDate>;
extern template class TIndex<QString>;
extern template class TIndex<CCmnDate>;
