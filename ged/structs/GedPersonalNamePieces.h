#pragma once

// The pieces of a personal name (NPFX, GIVN, NICK, SPFX, SURN, NSFX) with
// the citations and notes of their level: those of a NAME line or of its
// phonetic or romanized variation.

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

class CGedPersonalNamePieces
{
public:
    GED_POOLED

    CGedPersonalNamePieces() = default;
    // Takes the pieces, citations and notes out of the working list.
    explicit CGedPersonalNamePieces(CGedNodeList* pNodes);

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    void PruneForExport(CGed const& ged, int const& nCode);
    void VisitNodeHierarchy(int nLevel, CGedNodeVisitor* pVisitor) const;
    // GIVN and SURN without lines of their own, for a name made up for export.
    void SetGivenAndSurname(QString const& strGiven, QString const& strSurname);

    // The text of a piece when it is present and not empty, else empty.
    static QString const& Text(TGedHeldText const& piece);

    TGedHeldText m_pNpfx;
    TGedHeldText m_pGivn;
    TGedHeldText m_pNick;
    TGedHeldText m_pSpfx;
    TGedHeldText m_pSurn;
    TGedHeldText m_pNsfx;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_citations;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
};
