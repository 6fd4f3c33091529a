/*
 * Shared steps for substructures: holding a tag's text, tidying value lines, and keeping linked
 * records during an export. CGedKeptRecords forms a per-thread stack, so that Keep both clears a
 * record's excluded mark and lists it in the innermost collector.
 */
#include "ged/structs/GedStructUtil.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedPtr.h"

CGedNode* GedTakeText(CGedNodeList& nodes, QString const& strTag, TGedHeldText& held)
{
    return GedTakeValue(nodes, strTag, held, [](CGedNode const& node) { return node.Value(); });
}

QStringList GedTidiedLines(CGedNode const& node)
{
    return CmnTidyLines(node.m_asValue, CmnTrim_Trailing, CmnBlankLines_DropAtEnds);
}

void GedKeepLinkedRecord(CGed const& ged, CGedPtr const& ptr)
{
    if (CGedRec* pRec = ptr.Resolve(ged))
        CGedKeptRecords::Keep(pRec);
}

namespace {

// The innermost living collector on this thread; each one pushes itself when built and restores
// the previous one when destroyed, so nested collectors must end in reverse order.
thread_local CGedKeptRecords* t_pKeptRecords = nullptr;

} // namespace

CGedKeptRecords::CGedKeptRecords()
    : m_pPrevious(t_pKeptRecords)
{
    t_pKeptRecords = this;
}

CGedKeptRecords::~CGedKeptRecords()
{
    t_pKeptRecords = m_pPrevious;
}

void CGedKeptRecords::Keep(CGedRec* pRec)
{
    // The mark is cleared even when no collector lives on this thread.
    pRec->SetExcluded(false);
    if (t_pKeptRecords)
        t_pKeptRecords->m_apKept.append(pRec);
}
