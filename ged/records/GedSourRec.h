/*
 * Declares the source record type, whose public fields are filled by its constructor and split
 * between the record's top level and its optional DATA node. Hold pointers stay empty for absent
 * tags. Three mutable flag-and-list pairs let the const Sorted accessors keep their results.
 */
#pragma once

// A source (SOUR): title, originator, publication facts, text, the events
// and agency of its data, the repositories that hold it, notes and links.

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

class CGedSourRec : public CGedRec
{
public:
    CGedSourRec(CGed* pGed, CGedNode* pNode);
    CGedSourRec(CGedSourRec const& other);
    ~CGedSourRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;

    void ResetRefsAndGallery();

    // Page and overview (ged/recpages/).
    CCmnHtml PageHTML() const override;
    CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const override;
    QList<CGedUserReferenceStructure const*> const& SortedUserReferences() const;
    QList<CGedSourceEvent const*> const& SortedSourceEvents() const;
    QList<CGedSourceRepositoryCitation const*> const& SortedRepositoryCitations() const;

    // Top-level children that no reader claimed.
    CGedNodeList m_aUnexpectedNodes;
    // Children of DATA that no data reader claimed; empty when there is no DATA node.
    CGedNodeList m_aDataUnexpectedNodes;
    // Points at the DATA node in the document tree, or is null; copies of the record share the
    // same node.
    CGedNode* m_pDATA;
    // Events read from under DATA, not from the record's top level.
    TGedStructures<CGedSourceEvent, &s_acEVEN> m_aDataEvents;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pAGNC;
    // Created only when DATA exists, so every use checks it first.
    TCmnHoldPtr<CGedNoteStructures> m_pDataNotes;
    // Line-list values; DisplayText uses TITL only when it has at least one line.
    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pAUTH;
    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pTITL;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pABBR;
    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pPUBL;
    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pTEXT;
    TGedStructures<CGedSourceRepositoryCitation, &s_acREPO> m_aRepositoryCitations;
    TGedStructures<CGedUserReferenceStructure, &s_acREFN> m_aUserReferences;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TGedStructures<CGedMultimediaLink, &s_acOBJE> m_aMultimediaLinks;
    // Each flag tells whether the list after it is current. ResetRefsAndGallery and the copy
    // constructor clear all three, and being mutable lets the const accessors fill them.
    mutable bool m_fSortedUserReferencesCached;
    mutable QList<CGedUserReferenceStructure const*> m_aSortedUserReferences;
    mutable bool m_fSortedDataEventsCached;
    mutable QList<CGedSourceEvent const*> m_aSortedDataEvents;
    mutable bool m_fSortedRepositoryCitationsCached;
    mutable QList<CGedSourceRepositoryCitation const*> m_aSortedRepositoryCitations;
};
