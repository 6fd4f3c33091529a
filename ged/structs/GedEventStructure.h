#pragma once

// What every event-like line may hold below it: its value, TYPE, DATE, PLAC,
// an address, AGNC, RELI, CAUS, RESN, a FAMC link with its ADOP, and notes,
// citations and multimedia links. Events, attributes, family events and LDS
// ordinances build on it.

#include "ged/dates/GedDate.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedAddressStructure.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedPlaceStructure.h"
#include "ged/structs/GedSourceCitation.h"
#include "ged/structs/GedStructUtil.h"

#include <QString>

class CFormatter;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedEventStructure
{
public:
    GED_POOLED

    CGedEventStructure();

    QString const& NodeTag() const { return m_strTag; }

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    // The detail's lines, in a fixed order, at the given level.
    void VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const;
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;
    // The value, or the TYPE without one, cut short.
    QString SummaryText() const;

    // The lines that few events have: a FAMC link with its ADOP, an address,
    // AGNC, RELI, CAUS, RESN, notes and multimedia links. A large file has
    // hundreds of thousands of events, so these are held apart, made only for
    // an event with one.
    struct CRareLines
    {
        GED_POOLED

        TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pFamc;
        CGedNode const* m_pFamcNode = nullptr;
        CGedNodeList m_famcNodes;
        TGedHeldText m_pFamcAdop;
        TCmnHoldPtr<CGedAddressStructure> m_pAddress;
        TGedHeldText m_pAgency;
        TGedHeldText m_pReligion;
        TGedHeldText m_pCause;
        TGedHeldText m_pRestriction;
        TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
        TGedStructures<CGedMultimediaLink, &s_acOBJE> m_multimedia;
    };
    // The rare lines, empty ones when the event has none.
    CRareLines const& Rare() const;

    QString m_strTag;
    CGedNodeList m_nodes;
    QString m_strValue;
    TGedHeldText m_pType;
    TCmnHoldPtr<TGedValueNodePair<CGedDate> > m_pDate;
    TCmnHoldPtr<TGedValueNodePair<CGedPlaceStructure> > m_pPlace;
    TCmnHoldPtr<CRareLines> m_pRare;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_citations;
    bool m_fFamilyEvent;
    bool m_fMale;
    bool m_fFemale;
    bool m_fAttribute;

protected:
    void InitFromNode(CGedNode const& node);
    // The subject of a Y or N phrase.
    QString Subject() const;
    CRareLines& EditRare();
};
