/*
 * Turns a NOTE line into either a pointer to a NOTE record or in-place text, and applies export
 * choices to it: whether it is viable, keeping the record it points to, and pruning a whole note
 * list by export code.
 */
#include "ged/structs/GedNoteStructure.h"

#include "ged/doc/GedNodeVisitor.h"
#include "ged/structs/GedStructUtil.h"

CGedNoteStructure::CGedNoteStructure(CGedNode const& node)
{
    InitFromNode(node);
}

void CGedNoteStructure::InitFromNode(CGedNode const& node)
{
    m_strTag = node.m_strTag;
    m_ptrNote.SetFrom(node.m_asValue.value(0), GEDREC_NOTE);
    // Text is read only when the line's value gave no pointer, so a pointer note keeps m_asText
    // empty.
    if (m_ptrNote.IsEmpty())
        m_asText = GedTidiedLines(node);
}

bool CGedNoteStructure::IsViable(CGed const& ged) const
{
    return m_ptrNote.IsEmpty() || m_ptrNote.Resolve(ged);
}

void CGedNoteStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNodeHierarchy(nLevel, pNode, QString());
}

void CGedNoteStructure::KeepLinkedRecord(CGed const& ged) const
{
    GedKeepLinkedRecord(ged, m_ptrNote);
}

void GedPruneNotes(TGedNoteList& notes, CGed const& ged, int nCode)
{
    if (nCode == 1)
        notes.clear();
    else if (nCode == 6)
        notes.RemoveNonViable(ged);
    else if (nCode == 7)
        notes.KeepLinkedRecords(ged);
}
