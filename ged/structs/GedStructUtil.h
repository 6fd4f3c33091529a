#pragma once

// Small steps that every substructure repeats while it takes its lines from a
// working list and hands them back to a visitor.

#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedNodeVisitor.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedValueNodePair.h"

#include <QString>
#include <QStringList>
#include <QVector>

class CGed;
class CGedPtr;
class CGedRec;

typedef TCmnHoldPtr<TGedValueNodePair<QString> > TGedHeldText;

// Takes the first node with the tag out of the list and holds its trimmed
// value with it; later nodes with the tag stay. Returns the node taken.
CGedNode* GedTakeText(CGedNodeList& nodes, QString const& strTag, TGedHeldText& held);

// Takes the first node with the tag and holds the value that read() makes of it.
template <class V, class F>
CGedNode* GedTakeValue(CGedNodeList& nodes, QString const& strTag, TCmnHoldPtr<TGedValueNodePair<V> >& held, F read)
{
    CGedNode* pNode = nodes.Take(strTag);
    if (pNode)
        held.Hold(new TGedValueNodePair<V>{read(*pNode), pNode});
    return pNode;
}

// The value lines with trailing white space removed from each and blank
// lines at both ends dropped, as notes and addresses keep them.
QStringList GedTidiedLines(CGedNode const& node);

// A working list that ended up empty gives its storage back; most structures
// understand every line they have, and there are many structures.
inline void GedSqueeze(CGedNodeList& nodes)
{
    if (nodes.isEmpty())
        nodes = CGedNodeList();
}

// A record's working list starts with all of its lines and keeps the few it
// does not understand: those then go to a list of exactly their number.
inline void GedCompact(CGedNodeList& nodes)
{
    if (nodes.isEmpty()) {
        nodes = CGedNodeList();
        return;
    }
    CGedNodeList exact;
    exact.reserve(nodes.size());
    for (CGedNode* pNode : qAsConst(nodes))
        exact.append(pNode);
    nodes = exact;
}

// Hands a held value's line, with its subordinate lines, to the visitor.
template <class V>
void GedVisitHeld(CGedNodeVisitor* pVisitor, int nLevel, TCmnHoldPtr<TGedValueNodePair<V> > const& held)
{
    if (held)
        pVisitor->VisitNodeHierarchy(nLevel, held->m_pNode, QString());
}

// Clears the excluded mark of the record a pointer resolves to, so that an
// export keeps the records its kept links name.
void GedKeepLinkedRecord(CGed const& ged, CGedPtr const& ptr);

// While one lives, the records whose excluded mark an export clears on this
// thread are also listed in it, so that the export can tell which record
// keeps which.
class CGedKeptRecords
{
public:
    CGedKeptRecords();
    ~CGedKeptRecords();
    Q_DISABLE_COPY(CGedKeptRecords)

    // Clears the record's excluded mark, so that the export keeps it, and
    // lists it in the one living on this thread, if any.
    static void Keep(CGedRec* pRec);

    QVector<CGedRec*> m_apKept;

private:
    CGedKeptRecords* m_pPrevious;
};
