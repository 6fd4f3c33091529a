/*
 * Each known line is a TCmnHoldPtr around a value paired with its node, left empty when the line
 * was absent. Each line that has sub-lines also keeps a raw node pointer and its own list of
 * leftover children. The constructor fills these, VisitNodeHierarchy and Format read them, and
 * PruneForExport may clear m_pSUBM and m_pSUBN.
 */
#pragma once

// The file header (HEAD): the lines GEDCOM defines for it as parsed values
// paired with their nodes, and the unexpected lines of each level, so that
// the header can be shown and re-emitted in full.

#include "cmn/dates/CmnDate.h"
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

class CGedHeadRec : public CGedRec
{
public:
    CGedHeadRec(CGed* pGed, CGedNode* pNode);
    CGedHeadRec(CGedHeadRec const& other);
    ~CGedHeadRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CCmnHtml LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                      CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const override;
    // The overview and the common tabs; the header has no Links tab.
    CCmnHtml PageHTML() const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;

    // Lines directly under HEAD that no take recognised; they are written back at level 1 after
    // every known line.
    CGedNodeList m_aUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pSOUR;
    // Set only when SOUR is present; the SOUR sub-lines and their leftovers are read only in that
    // case.
    CGedNode* m_pSOURNode;
    CGedNodeList m_aSOURUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pSOURVERS;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pSOURNAME;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pSOURCORP;
    CGedNode* m_pSOURCORPNode;
    CGedNodeList m_aSOURCORPUnexpectedNodes;
    // The address lines found under CORP, made only when CORP is present.
    TCmnHoldPtr<CGedAddressStructure> m_pSOURCORPAddress;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pSOURDATA;
    CGedNode* m_pSOURDATANode;
    CGedNodeList m_aSOURDATAUnexpectedNodes;
    // Holds an empty date when the line named more than one day; the node is kept all the same.
    TCmnHoldPtr<TGedValueNodePair<CCmnDate> > m_pSOURDATADATE;
    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pSOURDATACOPR;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pDEST;
    TCmnHoldPtr<TGedValueNodePair<CCmnDate> > m_pDATE;
    // Kept even when the date in m_pDATE was blanked, because it is the parent of the TIME line.
    CGedNode* m_pDATENode;
    CGedNodeList m_aDATEUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<CGedTime> > m_pDATETIME;
    // Pointers to a SUBM and a SUBN record; the dangling-record prune may remove them.
    TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pSUBM;
    TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pSUBN;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pFILE;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pCOPR;
    CGedNode* m_pGEDCNode;
    CGedNodeList m_aGEDCUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pGEDCVERS;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pGEDCFORM;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pCHAR;
    CGedNode* m_pCHARNode;
    CGedNodeList m_aCHARUnexpectedNodes;
    // Left out of the output, together with any other VERS under CHAR, when the visitor asks not
    // to emit the character set version.
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pCHARVERS;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pLANG;
    CGedNode* m_pPLACNode;
    CGedNodeList m_aPLACUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pPLACFORM;
    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pNOTE;
};
