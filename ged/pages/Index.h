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
    // Counts, sorts and builds the navigation data; no entry may follow.
    void Finalise();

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
    // A target filed by AddEntry, kept until Finalise moves it to its
    // entry: each entry's list is then allocated once at its final size.
    struct SStagedTarget
    {
        int nEntry;
        QString strDisplayText;
        QString strSortKey;
        CIndexTarget const* pTarget;
    };
    std::vector<SStagedTarget> m_vStaged;

    // Moves the staged targets to their entries, in the order they were filed.
    void MoveStagedTargets();

    // The key under which m_mapEntryIndex files an entry: keys are the same
    // entry exactly when they compare equal.
    static QString const& EntryMapKey(QString const& key) { return key; }
    static quint64 EntryMapKey(CCmnDate const& key);

    Q_DISABLE_COPY(TIndex)
};

template <>
void TIndex<QString>::Finalise();
template <>
void TIndex<CCmnDate>::Finalise();

extern template class TIndex<QString>;
extern template class TIndex<CCmnDate>;
