/*
 * Declares the association of an individual with another. It is built from one ASSO node and holds
 * the target as a pointer to an individual record, the RELA text, and lists of citation and note
 * structures. Formatting, reference collection, footnotes, export pruning and node visiting all
 * work on the same fields. IsViable lets a holder drop the association once its individual cannot
 * be resolved.
 */
#pragma once

// An ASSO line of an individual: another individual, the relation (RELA),
// citations and notes.

#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"
#include "ged/structs/GedStructUtil.h"

class CFormatter;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedAssociationStructure
{
public:
    GED_POOLED

    explicit CGedAssociationStructure(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    // Kept only while the associated individual exists.
    bool IsViable(CGed const& ged) const;

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    QString m_strTag;
    // The child lines no member took. The visitor reports them as unexpected.
    CGedNodeList m_nodes;
    CGedPtr m_ptrIndividual;
    TGedHeldText m_pRelation;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_citations;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
};
