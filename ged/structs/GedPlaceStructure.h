#pragma once

// A PLAC line: the place name with its jurisdiction form, phonetic and
// romanized variants, map position and notes.

#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedStructUtil.h"

#include <QString>
#include <QStringList>

class CFormatter;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedPlaceStructure
{
public:
    GED_POOLED

    explicit CGedPlaceStructure(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    QString const& Name() const { return m_strName; }
    // The name with empty jurisdictions dropped and no final full stop; plain text.
    QString CompactNameHTML() const;

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    // What few places have beside their name: the jurisdiction form, the
    // phonetic and romanized variants, the map position and notes. A large
    // file has hundreds of thousands of places, so these are held apart, made
    // only for a place that has any.
    struct CVariants
    {
        GED_POOLED

        CGedNodeList m_apPhoneticNodes;
        QStringList m_asPhonetics;
        QStringList m_asPhoneticTypes;
        CGedNodeList m_apRomanizedNodes;
        QStringList m_asRomanized;
        QStringList m_asRomanizedTypes;
        CGedNode* m_pMapNode = nullptr;
        CGedNodeList m_apMapNodes;
        TGedHeldText m_pLatitude;
        TGedHeldText m_pLongitude;
        TGedHeldText m_pForm;
        TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
    };
    // The variants, empty ones when the place has none.
    CVariants const& Variants() const;

    QString m_strTag;
    CGedNodeList m_nodes;
    QString m_strName;
    TCmnHoldPtr<CVariants> m_pVariants;
};
