#pragma once

// A FAMC line of an individual: a family in which the individual is a child,
// how the child belongs to it (PEDI) and the link's status, with notes.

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

class CGedChildToFamilyLink
{
public:
    GED_POOLED

    explicit CGedChildToFamilyLink(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    // Kept only while the family exists.
    bool IsViable(CGed const& ged) const;
    // How the parents of this family are named, and how the child is.
    QString PedigreeParentsText() const;
    QString PedigreeChildText() const;

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    QString m_strTag;
    CGedNodeList m_nodes;
    CGedPtr m_ptrFamily;
    TGedHeldText m_pPedigree;
    TGedHeldText m_pStatus;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
};
