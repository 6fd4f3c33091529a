/*
 * Declares the submission record as a CGedRec subclass that overrides cloning, display text, the
 * page and its overview, formatting, reference collection, export pruning and node visiting. Each
 * single-valued field sits in a TCmnHoldPtr to a value and node pair, so an absent field is an
 * empty holder that readers test before use, as OverviewHTML does. Notes are a TGedStructures list
 * tied to s_acNOTE.
 */
#pragma once

// A submission (SUBN): the submitter, family file, temple, generation counts
// and ordinance flag of a file sent for processing, with its own page.

#include "ged/records/GedRec.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"
#include "ged/structs/GedValueNodePair.h"

class CGedAddressStructure;
class CGedAssociationStructure;
class CGedChangeDate;
class CGedChildToFamilyLink;
class CGedFamEventStructure;
class CGedIndiAttributeStructure;
class CGedIndiEventStructure;
class CGedLdsStructure;
class CGedMultimediaItem;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedNoteStructures;
class CGedPersonalNameStructure;
class CGedSourceCitation;
class CGedSourceEvent;
class CGedSourceRepositoryCitation;
class CGedSpouseToFamilyLink;
class CGedTime;
class CGedUserReferenceStructure;
class CGedEventStructure;

class CGedSubnRec : public CGedRec
{
public:
    CGedSubnRec(CGed* pGed, CGedNode* pNode);
    CGedSubnRec(CGedSubnRec const& other);
    ~CGedSubnRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CCmnHtml PageHTML() const override;
    CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;

    void ResetRefsAndGallery();

    CGedNodeList m_aUnexpectedNodes;
    // The value is a CGedPtr, which OverviewHTML turns into a link to the submitter record.
    TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pSUBM;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pFAMF;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pTEMP;
    // Generation counts are held as text and shown as they stand, not parsed as numbers.
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pANCE;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pDESC;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pORDI;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    // OverviewHTML lists these only when its collect flags include REFS_NOTE_EMBEDDED.
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
};
