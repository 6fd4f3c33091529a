#pragma once

// A REPO line of a source record: the repository that holds the source, with
// notes and call numbers, each with its media type.

#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedStructUtil.h"

#include <QStringList>

class CFormatter;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedSourceRepositoryCitation
{
public:
    GED_POOLED

    explicit CGedSourceRepositoryCitation(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    // Kept while its repository exists, and without a pointer.
    bool IsViable(CGed const& ged) const;
    void KeepLinkedRecord(CGed const& ged) const;

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    QString m_strTag;
    CGedNodeList m_nodes;
    CGedPtr m_ptrRepository;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
    QList<CGedNode*> m_apCallNumberNodes;
    QStringList m_asCallNumbers;
    QStringList m_asMediaTypes;
};
