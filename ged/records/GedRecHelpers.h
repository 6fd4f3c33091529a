#pragma once

// Small helpers shared by the record classes: taking a record's lines out
// of its working node list into held values, and handing held values and
// pointer lists back to a node visitor.

#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedNodeVisitor.h"
#include "ged/records/GedRecFlags.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructUtil.h"
#include "ged/structs/GedStructureLists.h"
#include "ged/structs/GedValueNodePair.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <type_traits>

class CGed;
class CGedChangeDate;
class CGedEventStructure;
class CGedNode;
class CGedRec;

// Each takes the first node with the tag into the holder; the holder stays
// empty when the list has none.
CGedNode* GedRecTakeLines(CGedNodeList& list, QString const& strTag,
                          TCmnHoldPtr<TGedValueNodePair<QStringList> >& holder);
CGedNode* GedRecTakePointer(CGedNodeList& list, QString const& strTag, EGedRecFlags kind,
                            TCmnHoldPtr<TGedValueNodePair<CGedPtr> >& holder);
CGedNode* GedRecTakeChangeDate(CGedNodeList& list, TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> >& holder);

// Takes every node with the tag, in list order, as a pointer of that kind.
void GedRecTakePointers(CGedNodeList& list, QString const& strTag, EGedRecFlags kind,
                        QVector<TGedValueNodePair<CGedPtr> >& pointers);

// The record a pointer names when it exists in the document with the pointer's kind.
CGedRec* GedRecResolve(CGed const* pGed, CGedPtr const& ptr);

// Drops every pointer whose cross-reference is empty or no longer resolves.
void GedRecRemoveDanglingPointers(CGed const* pGed, QVector<TGedValueNodePair<CGedPtr> >& pointers);
// A record's one pointer of a kind: when it goes, the next line with its tag
// among the lines the record did not understand takes its place, as it does
// when the file written is read again.
void GedRecRemoveDanglingPointer(CGed const* pGed, TCmnHoldPtr<TGedValueNodePair<CGedPtr> >& holder,
                                 CGedNodeList& unexpected, QString const& strTag, EGedRecFlags kind);

// The lower-case noun of an event that stood in for the one with the tag;
// empty when there is no event or it is that event itself.
QString GedRecSubstituteEventNoun(CGed const* pGed, CGedEventStructure const* pEvent, QString const& strTag);

// Keeps in an export the record a link names.
void GedRecKeepLinkedRecord(CGed const* pGed, CGedPtr const& ptr);

template<class TList>
void GedRecKeepNoteRecords(CGed const* pGed, TList const& notes)
{
    for (auto const& pair : notes)
        GedRecKeepLinkedRecord(pGed, pair.m_value->m_ptrNote);
}

template<class TList>
void GedRecKeepSourceRecords(CGed const* pGed, TList const& citations)
{
    for (auto const& pair : citations)
        GedRecKeepLinkedRecord(pGed, pair.m_value->m_ptrSource);
}

template<class TList>
void GedRecKeepObjectRecords(CGed const* pGed, TList const& links)
{
    for (auto const& pair : links)
        GedRecKeepLinkedRecord(pGed, pair.m_value->m_ptrObject);
}

// Visiting: a held value as its line with all it holds, at the level.
template<class T>
void GedRecVisitHeld(CGedNodeVisitor* pVisitor, int nLevel, TCmnHoldPtr<TGedValueNodePair<T> > const& holder)
{
    if (holder.get() && holder.get()->m_pNode)
        pVisitor->VisitNodeHierarchy(nLevel, holder.get()->m_pNode, QString());
}

void GedRecVisitPointers(CGedNodeVisitor* pVisitor, int nLevel, QVector<TGedValueNodePair<CGedPtr> > const& pointers);

// Each structure of a list through its own visit, with the node kept beside it.
template<class TList>
void GedRecVisitStructures(CGedNodeVisitor* pVisitor, int nLevel, TList const& list)
{
    for (auto const& pair : list)
        pair.m_value->VisitNodeHierarchy(pair.m_pNode, nLevel, pVisitor);
}

// Each structure of a list given the prune code.
template<class TList>
void GedRecPruneStructures(CGed const* pGed, TList& list, int const& nCode)
{
    for (auto& pair : list)
        pair.m_value->PruneForExport(*pGed, nCode);
}

template<class TList>
void GedRecPruneCitations(CGed const* pGed, TList& list, int const& nCode)
{
    for (auto& pair : list)
        pair.m_value->ApplyExportPruning(*pGed, nCode);
}

// Drops the structures the predicate picks; the others keep their order.
template<class TList, class TPredicate>
void GedRecRemoveStructures(TList& list, TPredicate remove)
{
    bool fRemoves = false;
    for (auto const& element : list)
        if (remove(element.m_value))
            fRemoves = true;
    if (!fRemoves)
        return;
    TList kept;
    for (auto const& element : list)
        if (!remove(element.m_value))
            kept.Append(new typename std::remove_pointer<decltype(element.m_value)>::type(*element.m_value),
                        element.m_pNode);
    list = kept;
}
