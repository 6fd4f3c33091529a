#pragma once

// One entry of a string or date index: a distinct key (surname, place or
// date) with the targets filed under it.

#include "cmn/dates/CmnDate.h"
#include "ged/doc/GedPool.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class CIndexTarget;

// ((display text, target), sort key) per target; the index owns the targets.
// A vector: one allocation per list rather than one per target.
class CIndexEntryTargetList : public QVector<QPair<QPair<QString, CIndexTarget const*>, QString> >
{
public:
    void Add(QString const& strDisplayText, QString const& strSortKey, CIndexTarget const* pTarget);
    // By sort key, accent-folded and case-insensitive; equal keys keep their order.
    void Sort();

    QString const& DisplayTextAt(int i) const { return at(i).first.first; }
    CIndexTarget const* TargetAt(int i) const { return at(i).first.second; }
};

template <class K>
class TIndexEntry
{
public:
    // An index has an entry per distinct key: many small objects.
    GED_POOLED

    TIndexEntry(K const& key, quint32 nRole) : m_key(key), m_nRole(nRole) {}

    K m_key;
    // Date indexes: 0 a single date, 1 and 2 the two ends of a two-date value.
    quint32 m_nRole;
    CIndexEntryTargetList m_targets;
};

// Orders entries by key: texts accent-folded and case-insensitive, dates by
// their day range.
template <class K>
class TIndexEntryConstPtr
{
public:
    TIndexEntryConstPtr(TIndexEntry<K> const* pEntry = nullptr) : m_pEntry(pEntry) {}

    bool operator<(TIndexEntryConstPtr const& other) const;

    TIndexEntry<K> const* operator->() const { return m_pEntry; }
    TIndexEntry<K> const& operator*() const { return *m_pEntry; }

    TIndexEntry<K> const* m_pEntry;
};

template <>
bool TIndexEntryConstPtr<QString>::operator<(TIndexEntryConstPtr const& other) const;
template <>
bool TIndexEntryConstPtr<CCmnDate>::operator<(TIndexEntryConstPtr const& other) const;
