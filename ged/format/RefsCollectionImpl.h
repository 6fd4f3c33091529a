/*
 * Holds the shared code behind each kind of footnote reference: TRef turns a reference's
 * zero-based target index into a shown number, an anchor name and an in-page link, with per-kind
 * details taken from TRefKind. TRefsCollection keeps every reference in m_refs, in the order they
 * were added. Each reference points to a target in m_targets, and references with the same
 * non-empty key share one target through m_index. A collection with m_pBase looks its keys up in
 * the base instead. m_nRetrieved marks how many references have already given jumps. TakeRefsFrom
 * and TakeOverlaidRefs move another collection's references in and renumber them.
 */
#pragma once

// Member definitions of TRef and TRefsCollection, instantiated once per kind
// of reference with the kind's TRefKind.

#include "cmn/core/CmnStrings.h"
#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/format/RefsCollection.h"

#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

// What differs between the kinds of reference: key of an item, anchor
// letter, numbering style, jump class and jump label.
template <typename T>
struct TRefKind;

template <typename T>
QString TRef<T>::TargetNumberStringHelper(int nNumber, int nStyle)
{
    return GedFootnoteNumberText(nNumber, nStyle);
}

template <typename T>
QString TRef<T>::AnchorLetter()
{
    return TRefKind<T>::Letter();
}

template <typename T>
QString TRef<T>::TargetNumberString(CGed const& ged) const
{
    // m_nTargetIndex counts from zero, while the shown number counts from one: target 0 shows as
    // 1, in the numbering style the document sets for this kind.
    return GedFootnoteNumberText(m_nTargetIndex + 1, TRefKind<T>::Numbering(ged));
}

template <typename T>
CCmnHtml TRef<T>::FootnoteLabelHTML(CGed const& ged) const
{
    return CCmnHtml::FromText(TargetNumberString(ged) + QLatin1Char('.'));
}

template <typename T>
CCmnHtml TRef<T>::JumpLabelHTML(CGed const& ged) const
{
    return CCmnHtml::FromText(TargetNumberString(ged));
}

template <typename T>
QString TRef<T>::AnchorName(QString const& strAnchorPrefix) const
{
    // The anchor is the prefix, then the kind's letter, then the one-based number; for citations,
    // target index 4 gives the prefix followed by "c5".
    return strAnchorPrefix + TRefKind<T>::Letter() + QString::number(m_nTargetIndex + 1);
}

template <typename T>
CCmnHtml TRef<T>::IntraPageJumpHTML(CGed const& ged, QString const& strAnchorPrefix) const
{
    // A bare fragment: the footnote row is on the page that shows the mark,
    // also when the page was built earlier and cached.
    QString const strHref = QLatin1Char('#') + CmnPercentEncoded(AnchorName(strAnchorPrefix));
    return H_a(strHref, TRefKind<T>::JumpContent(*this, ged));
}

template <typename T>
QString TRefsCollection<T>::ItemKey(T const* pItem)
{
    return TRefKind<T>::Key(pItem);
}

template <typename T>
void TRefsCollection<T>::AddRefFrom(CRefContext const& context, T const* pItem)
{
    // An ignored collection drops every reference. A count-only one keeps just the item pointer in
    // m_apCounted, with no target or context.
    if (m_fIgnored)
        return;
    if (m_fCountOnly)
    {
        m_apCounted.append(pItem);
        return;
    }
    AddKeyedRefFrom(context, pItem, TRefKind<T>::Key(pItem));
}

template <typename T>
void TRefsCollection<T>::AddKeyedRefFrom(CRefContext const& context, T const* pItem, QString const& strKey)
{
    if (m_fIgnored)
        return;
    if (m_fCountOnly)
    {
        m_apCounted.append(pItem);
        return;
    }
    TRef<T> ref(context, pItem);
    if (m_pBase)
    {
        // With a base, keys are looked up only in the base's index, and nothing is added to
        // m_index or m_targets here. An empty key never matches, so a keyless item always counts
        // as new.
        auto it = strKey.isEmpty() ? m_pBase->m_index.constEnd() : m_pBase->m_index.constFind(strKey);
        if (it != m_pBase->m_index.constEnd())
            ref.m_nTargetIndex = it.value();
        else
        {
            // A key the base lacks marks that this collection brings footnotes of its own; the
            // reference gets the index just past the base's last target.
            m_fAddsFootnotes = true;
            ref.m_nTargetIndex = m_pBase->m_targets.size();
        }
        m_refs.append(ref);
        return;
    }
    // The reference's own index is m_refs.size(), because it is appended right after; TargetOfKey
    // records it under its target.
    ref.m_nTargetIndex = TargetOfKey(strKey, m_refs.size());
    m_refs.append(ref);
}

template <typename T>
int TRefsCollection<T>::TargetOfKey(QString const& strKey, int r)
{
    // Example: keys A, B, A give targets 0, 1, 0, and target 0's m_anRefs becomes {0, 2}. Empty
    // keys are never found or indexed, so each keyless item gets a target of its own.
    auto it = strKey.isEmpty() ? m_index.constEnd() : m_index.constFind(strKey);
    if (it != m_index.constEnd())
    {
        m_targets[it.value()].m_anRefs.append(r);
        return it.value();
    }
    int const t = m_targets.size();
    m_targets.append(CRefTarget(r));
    if (!strKey.isEmpty())
        m_index.insert(strKey, t);
    return t;
}

template <typename T>
void TRefsCollection<T>::TakeRefsFrom(TRefsCollection& part)
{
    // An ignored collection keeps nothing from the part, but still empties it.
    if (m_fIgnored)
    {
        part.clear();
        return;
    }
    // When either side only counts, each of the part's items is added again through
    // AddKeyedRefFrom with an empty context and its own key. What happens then depends on this
    // collection's mode.
    if (m_fCountOnly || part.m_fCountOnly)
    {
        part.ForEachItem([this](T const* pItem) { AddKeyedRefFrom(CRefContext(), pItem, ItemKey(pItem)); });
        part.clear();
        return;
    }
    // The part's footnotes, each with its key, are looked up here once: the
    // first reference of each decides, as AddKeyedRefFrom would.
    QVector<QString> asKeys(part.m_targets.size());
    for (auto it = part.m_index.constBegin(); it != part.m_index.constEnd(); ++it)
        asKeys[it.value()] = it.key();
    // anTargets maps a target of the part to its target here, starting at -1. Example: part
    // references to targets 0, 1, 0 call TargetOfKey twice, and the third reference only adds its
    // index to the target mapped for 0.
    QVector<int> anTargets(part.m_targets.size(), -1);
    for (TRef<T>& ref : part.m_refs)
    {
        int const r = m_refs.size();
        int& t = anTargets[ref.m_nTargetIndex];
        if (t < 0)
            t = TargetOfKey(asKeys.at(ref.m_nTargetIndex), r);
        else
            m_targets[t].m_anRefs.append(r);
        ref.m_nTargetIndex = t;
        m_refs.append(std::move(ref));
    }
}

template <typename T>
CRefsIntraPageJumps TRefsCollection<T>::RetrieveNewIntraPageJumps(CGed const& ged, QString const& strAnchorPrefix)
{
    CRefsIntraPageJumps jumps;
    // With no reference added since the last retrieval, the result is empty.
    if (m_nRetrieved >= m_refs.size())
        return jumps;
    // Most marks bring a few references: those are looked through, more
    // are hashed.
    int const c_nFew = 16;
    // The choice is made once from the number of new references: 10 new ones are checked against
    // an inline array of up to 16, while 40 use the hash set.
    bool const fFew = m_refs.size() - m_nRetrieved <= c_nFew;
    QVarLengthArray<int, c_nFew> anSeen;
    QSet<int> seen;
    int const nStyle = TRefKind<T>::Numbering(ged);
    QString const strKeyPrefix = strAnchorPrefix + TRefKind<T>::Letter();
    while (m_nRetrieved < m_refs.size())
    {
        TRef<T> const& ref = m_refs.at(m_nRetrieved++);
        // Several new references to the same target give only one jump in a retrieval.
        int const t = ref.m_nTargetIndex;
        if (fFew)
        {
            if (std::find(anSeen.cbegin(), anSeen.cend(), t) != anSeen.cend())
                continue;
            anSeen.append(t);
        }
        else
        {
            if (seen.contains(t))
                continue;
            seen.insert(t);
        }
        // The key is the prefix, the kind's letter and the zero-based target index padded to 8
        // places; the label is the one-based number in the kind's style.
        jumps.Add(strKeyPrefix + CmnZeroPadded(t, 8), GedFootnoteNumberText(t + 1, nStyle),
                  TRefKind<T>::JumpClass(ref.IntraPageJumpHTML(ged, strAnchorPrefix)));
    }
    return jumps;
}

template <typename T>
QList<CRefContextElt> TRefsCollection<T>::BuildReferrerList(CRefTarget const& target, bool fOmitLast) const
{
    QVector<TRef<T> const*> refs;
    refs.reserve(target.m_anRefs.size());
    for (int r : target.m_anRefs)
        refs.append(&m_refs.at(r));
    return ReferrerList(refs, fOmitLast);
}

template <typename T>
QList<CRefContextElt> TRefsCollection<T>::BuildReferrerListOf(int t, bool fOmitLast) const
{
    // Without a base, the target's own m_anRefs lists its referrers. With a base, the base's
    // referrers come first, then every reference here with that index, found by scanning all of
    // m_refs.
    if (!m_pBase)
        return BuildReferrerList(m_targets.at(t), fOmitLast);
    QVector<TRef<T> const*> refs;
    for (int r : m_pBase->m_targets.at(t).m_anRefs)
        refs.append(&m_pBase->m_refs.at(r));
    for (TRef<T> const& ref : m_refs)
        if (ref.m_nTargetIndex == t)
            refs.append(&ref);
    return ReferrerList(refs, fOmitLast);
}

template <typename T>
QList<CRefContextElt> TRefsCollection<T>::ReferrerList(QVector<TRef<T> const*> const& refs, bool fOmitLast) const
{
    // References are grouped by their joined context labels, and those with an empty path are
    // skipped. Each group keeps a count and its first reference, and the groups come out sorted by
    // path. Example: paths Person/Birth, Family, Person/Birth give Family with count 1, then
    // Person/Birth with count 2.
    QHash<QString, QPair<int, TRef<T> const*>> paths; // path -> (count, first reference)
    QStringList asPaths;
    for (TRef<T> const* pRef : refs)
    {
        QString const strPath = pRef->m_context.JoinedLabels(fOmitLast);
        if (strPath.isEmpty())
            continue;
        auto it = paths.find(strPath);
        if (it != paths.end())
            ++it.value().first;
        else
        {
            paths.insert(strPath, qMakePair(1, pRef));
            asPaths.append(strPath);
        }
    }
    std::sort(asPaths.begin(), asPaths.end());
    QList<CRefContextElt> result;
    result.reserve(asPaths.size());
    for (QString const& strPath : qAsConst(asPaths))
    {
        QPair<int, TRef<T> const*> const& v = paths[strPath];
        CRefContextElt elt = v.second->m_context.Flatten(fOmitLast);
        elt.m_nCount = v.first;
        result.append(elt);
    }
    return result;
}

template <typename T>
void TRefsCollection<T>::TakeOverlaidRefs(TRefsCollection& overlay)
{
    int const nBefore = m_refs.size();
    for (TRef<T>& ref : overlay.m_refs)
    {
        // The overlay's target indices are used as they stand to index m_targets here, so each one
        // must already be in range.
        m_targets[ref.m_nTargetIndex].m_anRefs.append(m_refs.size());
        m_refs.append(std::move(ref));
    }
    // References already here count as retrieved: with 5 here and 2 of the overlay retrieved,
    // m_nRetrieved becomes 7.
    m_nRetrieved = nBefore + overlay.m_nRetrieved;
    overlay.clear();
}

template <typename T>
void TRefsCollection<T>::clear()
{
    // The ignored and count-only settings and m_pBase are kept.
    m_refs.clear();
    m_index.clear();
    m_targets.clear();
    m_nRetrieved = 0;
    m_apCounted.clear();
    m_fAddsFootnotes = false;
}

