#pragma once

// The references of one kind collected for a page. Equal items share one
// footnote (a target), numbered in the order the items were first met.

#include "ged/format/RefContext.h"
#include "ged/format/RefsIntraPageJumps.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class CGed;
class CGallery;
class CGedSourceCitation;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedPtr;

// One footnote: the indexes, in the collection's reference list, of the
// references that share it, in order of addition.
class CRefTarget
{
public:
    explicit CRefTarget(int nRef) { m_anRefs.append(nRef); }
    QList<int> m_anRefs;
};
Q_DECLARE_TYPEINFO(CRefTarget, Q_MOVABLE_TYPE);

template <typename T>
class TRef
{
public:
    TRef() : m_pItem(nullptr), m_nTargetIndex(-1) {}
    TRef(CRefContext const& context, T const* pItem) : m_context(context), m_pItem(pItem), m_nTargetIndex(-1) {}

    // nStyle: an ENumbering value of the reference styles.
    static QString TargetNumberStringHelper(int nNumber, int nStyle);
    static QString AnchorLetter();

    // Footnote number in the kind's numbering style.
    QString TargetNumberString(CGed const& ged) const;
    // "n." for the footnote row's label.
    CCmnHtml FootnoteLabelHTML(CGed const& ged) const;
    CCmnHtml JumpLabelHTML(CGed const& ged) const;
    CCmnHtml IntraPageJumpHTML(CGed const& ged, QString const& strAnchorPrefix) const;
    // Anchor (element id) of the reference's footnote row.
    QString AnchorName(QString const& strAnchorPrefix) const;

    CRefContext m_context;
    T const* m_pItem;
    int m_nTargetIndex;
};

template <typename T>
class TRefsCollection
{
public:
    TRefsCollection() : m_nRetrieved(0) {}

    void AddRefFrom(CRefContext const& context, T const* pItem);
    // AddRefFrom with the item's key made already (ItemKey), perhaps on
    // another thread.
    void AddKeyedRefFrom(CRefContext const& context, T const* pItem, QString const& strKey);
    // What makes equal items share a footnote; empty items never share one.
    static QString ItemKey(T const* pItem);
    // Adds the references of a collection made apart, perhaps on another
    // thread, in their order, as if each had been added here. The part is
    // spent: what it still holds is only to be let go of, which its owner
    // may do on another thread, as letting go of a large part takes longer
    // than adding it.
    void TakeRefsFrom(TRefsCollection& part);
    CRefsIntraPageJumps RetrieveNewIntraPageJumps(CGed const& ged, QString const& strAnchorPrefix);
    QList<CRefContextElt> BuildReferrerList(CRefTarget const& target, bool fOmitLast) const;
    // The referrers of footnote t; on an overlay, those of the base and the
    // overlay's own together.
    QList<CRefContextElt> BuildReferrerListOf(int t, bool fOmitLast) const;

    // An overlay lays references over a base collection that stays as it
    // is, so that several threads can write footnotes of one page at once:
    // an item the base knows takes its footnote; one it does not know is
    // only marked (AddsFootnotes), and what was written with it does not
    // count. TakeOverlaidRefs then adds the overlay's references to the
    // base, with the jumps retrieved from them, as if each had been added
    // there.
    void Overlay(TRefsCollection const* pBase) { m_pBase = pBase; }
    bool AddsFootnotes() const { return m_fAddsFootnotes; }
    void TakeOverlaidRefs(TRefsCollection& overlay);
    bool AllJumpsRetrieved() const { return m_nRetrieved == m_refs.size(); }

    void clear();
    void MarkAllRetrieved() { m_nRetrieved = m_refs.size(); }

    int RefCount() const { return m_fCountOnly ? m_apCounted.size() : m_refs.size(); }
    // Calls f with every item added, in order, whether kept as a reference
    // or only counted.
    template <typename F>
    void ForEachItem(F f) const
    {
        if (m_fCountOnly)
        {
            for (T const* pItem : m_apCounted)
                f(pItem);
        }
        else
        {
            for (TRef<T> const& ref : m_refs)
                f(ref.m_pItem);
        }
    }
    int TargetCount() const { return m_targets.size(); }
    TRef<T> const& RefAt(int i) const { return m_refs.at(i); }
    CRefTarget const& TargetAt(int i) const { return m_targets.at(i); }
    // The reference that created target t.
    TRef<T> const& FirstRefOfTarget(int t) const { return m_refs.at(m_targets.at(t).m_anRefs.first()); }

    // Multimedia only (galleries and linked thumbnails).
    void AddItemsToGallery(CGed const& ged, CGallery* pGallery) const;
    // Whether any item reaches a picture, as many as needed looked at.
    bool ReachesAnyPicture(CGed const& ged) const;
    QList<CCmnHtml> GalleryLinkedMultimediaItemsThumbnailImgTagsHTML_HList(CGed const& ged) const;

    // Held in place: a whole-file collection holds a million of them.
    QVector<TRef<T>> m_refs;
    int m_nRetrieved;
    QHash<QString, int> m_index;
    QList<CRefTarget> m_targets;
    // Added references are only counted (RefCount): their items are kept,
    // without context, key or footnote.
    bool m_fCountOnly = false;
    QVector<T const*> m_apCounted;
    // Added references are dropped: the collector serves other kinds only.
    bool m_fIgnored = false;

private:
    QList<CRefContextElt> ReferrerList(QVector<TRef<T> const*> const& refs, bool fOmitLast) const;
    // The footnote of a key for reference r: found, with r added to its
    // references, or made with r as its first. An empty key always makes one.
    int TargetOfKey(QString const& strKey, int r);

    TRefsCollection const* m_pBase = nullptr;
    bool m_fAddsFootnotes = false;
};

// Number text of n in a numbering style (decimal, roman, alphabetic, lower
// then upper case); decimal for unknown styles.
QString GedFootnoteNumberText(int nNumber, int nStyle);

template <>
void TRefsCollection<CGedMultimediaLink>::AddItemsToGallery(CGed const& ged, CGallery* pGallery) const;
template <>
bool TRefsCollection<CGedMultimediaLink>::ReachesAnyPicture(CGed const& ged) const;
template <>
QList<CCmnHtml> TRefsCollection<CGedMultimediaLink>::GalleryLinkedMultimediaItemsThumbnailImgTagsHTML_HList(
    CGed const& ged) const;

extern template class TRef<CGedSourceCitation>;
extern template class TRef<CGedMultimediaLink>;
extern template class TRef<CGedNoteStructure>;
extern template class TRefsCollection<CGedSourceCitation>;
extern template class TRefsCollection<CGedMultimediaLink>;
extern template class TRefsCollection<CGedNoteStructure>;
extern template class TRef<CGedPtr>;
extern template class TRefsCollection<CGedPtr>;
