#pragma once

// What the individual and family chronologies share while collecting
// their items.

#include "cmn/html/CmnHtml.h"
#include "ged/charts/GedChronItem.h"
#include "ged/records/GedIndiRec.h"
#include "ged/structs/GedIndiAttributeStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

#include <QStringList>

#include <algorithm>

namespace GedChronDetail {

// The record's link of the given text kind and options, with a label of
// its own (empty: the record's text) and a trailing text.
CCmnHtml Link(CGedRec const* pRec, int nType, int nOptions, CCmnHtml const& label, CCmnHtml const& suffix);
// The record's display name, escaped.
CCmnHtml Name(CGedRec const* pRec);
CCmnHtml Bracket(CCmnHtml const& html);
// b after a with one blank between them when both are there.
void AppendWithBlank(CCmnHtml& a, CCmnHtml const& b);

// A tag list split once per build; tags compare exactly.
class CTagList
{
public:
    explicit CTagList(QString const& strTags);
    bool IsEmpty() const { return m_asTags.isEmpty(); }
    bool Has(QString const& strTag) const { return m_asTags.contains(strTag); }

private:
    QStringList m_asTags;
};

// The relative's events, attributes and (with LDS on) ordinances whose
// tags are listed, each standing for that relative.
template <class TItem>
void AppendRelativeItems(QList<TItem>& items, CGedIndiRec const* pRelative, bool fSpouse, CCmnHtml const& origin,
                         CTagList const& events, CTagList const& attributes, CTagList const& ordinances, bool fLds)
{
    auto add = [&](auto const* pStructure) {
        TItem item(pStructure, origin);
        item.m_pRelative = pRelative;
        item.m_fRelativeIsSpouse = fSpouse;
        items.append(item);
    };
    for (CGedIndiEventStructure const* p : pRelative->SortedEvents())
        if (events.Has(p->NodeTag()))
            add(p);
    for (CGedIndiAttributeStructure const* p : pRelative->SortedAttributes())
        if (attributes.Has(p->NodeTag()))
            add(p);
    if (fLds)
        for (CGedLdsStructure const* p : pRelative->SortedLdsOrdinances())
            if (ordinances.Has(p->NodeTag()))
                add(p);
}

// Equal items keep the order they were collected in.
template <class TItem>
void SortItems(QList<TItem>& items)
{
    std::stable_sort(items.begin(), items.end());
}

} // namespace GedChronDetail
