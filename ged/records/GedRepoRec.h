/*
 * Declares the repository record type, whose parsed fields are public members filled by its
 * constructor. Optional single values live in hold pointers that stay empty when their tag is
 * absent. A mutable flag-and-list pair lets the const SortedUserReferences keep its result.
 */
#pragma once

// A repository (REPO) that source records cite: name, address, notes, user
// references, record id and change date.

#include "ged/records/GedRec.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedAddressStructure.h"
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

class CGedRepoRec : public CGedRec
{
public:
    CGedRepoRec(CGed* pGed, CGedNode* pNode);
    CGedRepoRec(CGedRepoRec const& other);
    ~CGedRepoRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;

    void ResetRefsAndGallery();

    // Page and overview (ged/recpages/).
    CCmnHtml PageHTML() const override;
    CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const override;
    QList<CGedUserReferenceStructure const*> const& SortedUserReferences() const;

    // Children of the record node that no field reader claimed; they are still visited, after all
    // known fields.
    CGedNodeList m_aUnexpectedNodes;
    // Empty when the record has no NAME, in which case DisplayText falls back to its fixed label.
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pNAME;
    CGedAddressStructure m_address;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TGedStructures<CGedUserReferenceStructure, &s_acREFN> m_aUserReferences;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    // Optional change date; pruning, visiting and reference collection all skip it when it is
    // empty.
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
    // Tells whether m_aSortedUserReferences is current, and is cleared by ResetRefsAndGallery and
    // by the copy constructor. Both members are mutable so the const accessor can fill them.
    mutable bool m_fSortedUserReferencesCached;
    mutable QList<CGedUserReferenceStructure const*> m_aSortedUserReferences;
};
