#pragma once

// A CHAN line: the day a record was last changed, the time below its DATE,
// and notes.

#include "cmn/dates/CmnDate.h"
#include "ged/dates/GedTime.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedStructUtil.h"

class CFormatter;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedChangeDate
{
public:
    GED_POOLED

    explicit CGedChangeDate(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    QString m_strTag;
    CGedNodeList m_nodes;
    // One exact day, or the empty date when DATE names no single day.
    TCmnHoldPtr<TGedValueNodePair<CCmnDate> > m_pDate;
    CGedNodeList m_apDateNodes;
    TCmnHoldPtr<TGedValueNodePair<CGedTime> > m_pTime;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
};
