/*
 * Takes tagged lines out of a record's working node list and pairs each parsed value with the node
 * it came from, so later output and node visits can reach both. Resolution looks a pointer's xref
 * up in the document together with the pointer's kind. Removing dangling pointers, keeping linked
 * records for export, and the single-pointer replacement from unexpected lines all rest on that
 * lookup. The visit helpers hand each pointer's own node back to the visitor at the level the
 * caller gives.
 */
#include "ged/records/GedRecHelpers.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedChangeDate.h"
#include "ged/structs/GedEventStructure.h"

CGedNode* GedRecTakeLines(CGedNodeList& list, QString const& strTag,
                          TCmnHoldPtr<TGedValueNodePair<QStringList> >& holder)
{
    // Take gives null when the list has no node with the tag; the holder is then left as it was.
    CGedNode* pNode = list.Take(strTag);
    if (pNode)
        holder.Hold(new TGedValueNodePair<QStringList>{GedTidiedLines(*pNode), pNode});
    return pNode;
}

CGedNode* GedRecTakePointer(CGedNodeList& list, QString const& strTag, EGedRecFlags kind,
                            TCmnHoldPtr<TGedValueNodePair<CGedPtr> >& holder)
{
    CGedNode* pNode = list.Take(strTag);
    if (pNode) {
        CGedPtr ptr;
        // value(0) gives an empty string, not an error, when the node carries no values.
        ptr.SetFrom(pNode->m_asValue.value(0), kind);
        holder.Hold(new TGedValueNodePair<CGedPtr>{ptr, pNode});
    }
    return pNode;
}

CGedNode* GedRecTakeChangeDate(CGedNodeList& list, TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> >& holder)
{
    // The change date always comes from the CHAN line; there is no tag parameter.
    CGedNode* pNode = list.Take(g_strCHAN);
    if (pNode)
        holder.Hold(new TGedValueNodePair<CGedChangeDate>{CGedChangeDate(*pNode), pNode});
    return pNode;
}

void GedRecTakePointers(CGedNodeList& list, QString const& strTag, EGedRecFlags kind,
                        QVector<TGedValueNodePair<CGedPtr> >& pointers)
{
    // Most records have none of a kind: no working copies then.
    if (!list.Find(strTag))
        return;
    // New pointers go after any already in the vector, so the reserve covers the old and new sizes
    // together.
    CGedNodeList const taken = list.TakeAll(strTag);
    pointers.reserve(pointers.size() + taken.size());
    for (CGedNode* pNode : taken) {
        CGedPtr ptr;
        ptr.SetFrom(pNode->m_asValue.value(0), kind);
        pointers.append(TGedValueNodePair<CGedPtr>{ptr, pNode});
    }
}

CGedRec* GedRecResolve(CGed const* pGed, CGedPtr const& ptr)
{
    // A null document or an empty xref gives null without any lookup; otherwise the record must
    // match both the xref and the kind flags.
    if (!pGed || ptr.m_strXref.isEmpty())
        return nullptr;
    return pGed->FindRec(ptr.m_strXref, ptr.m_recFlags);
}

void GedRecRemoveDanglingPointers(CGed const* pGed, QVector<TGedValueNodePair<CGedPtr> >& pointers)
{
    QVector<TGedValueNodePair<CGedPtr> > kept;
    kept.reserve(pointers.size());
    for (auto const& pair : qAsConst(pointers))
        if (GedRecResolve(pGed, pair.m_value))
            kept.append(pair);
    // The vector is only replaced when something was dropped; when every pointer resolves it is
    // left untouched.
    if (kept.size() != pointers.size())
        pointers = kept;
}

void GedRecRemoveDanglingPointer(CGed const* pGed, TCmnHoldPtr<TGedValueNodePair<CGedPtr> >& holder,
                                 CGedNodeList& unexpected, QString const& strTag, EGedRecFlags kind)
{
    // Each pass clears the dangling pointer and takes the next line with the tag out of
    // unexpected. The loop stops at a pointer that resolves, or when no such line is left and the
    // holder stays empty. With two such lines that both dangle, the holder ends up empty after two
    // passes.
    while (holder && !GedRecResolve(pGed, holder->m_value)) {
        holder.Hold(nullptr);
        GedRecTakePointer(unexpected, strTag, kind, holder);
    }
}

void GedRecKeepLinkedRecord(CGed const* pGed, CGedPtr const& ptr)
{
    // A pointer that does not resolve is skipped silently, so nothing is kept for it.
    if (CGedRec* pRec = GedRecResolve(pGed, ptr))
        CGedKeptRecords::Keep(pRec);
}

void GedRecVisitPointers(CGedNodeVisitor* pVisitor, int nLevel, QVector<TGedValueNodePair<CGedPtr> > const& pointers)
{
    for (auto const& pair : pointers)
        pair.m_value.VisitNodeHierarchy(pair.m_pNode, nLevel, pVisitor);
}

QString GedRecSubstituteEventNoun(CGed const* pGed, CGedEventStructure const* pEvent, QString const& strTag)
{
    // The noun is looked up by the substitute event's tag, and an unknown tag gives an empty
    // string. pGed must be non-null whenever an event with another tag is given.
    if (!pEvent || pEvent->m_strTag == strTag)
        return QString();
    return pGed->m_mapEventNouns.value(pEvent->m_strTag);
}
