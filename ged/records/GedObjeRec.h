/*
 * Declares the multimedia record: a CGedRec subclass whose public fields hold what its constructor
 * took from the OBJE node. Its overrides handle display text, formatting, thumbnails, gallery
 * items, reference collection, footnotes, export pruning and node visiting. Page and overview HTML
 * are declared here but defined in the record page code.
 */
#pragma once

// A multimedia object (OBJE): its files with format, media type and title,
// which reach the thumbnails, photos and galleries of every record that
// links to it, plus user references, record id, notes, citations and
// change date.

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

// Overrides the three picture members that the base leaves empty, so thumbnails, photos and
// gallery items come from this record's files.
class CGedObjeRec : public CGedRec
{
public:
    CGedObjeRec(CGed* pGed, CGedNode* pNode);
    CGedObjeRec(CGedObjeRec const& other);
    ~CGedObjeRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    QList<CCmnHtml> ThumbnailsHTML() const override;
    void AddItemsToGallery(CRefContext const& referrer, CGallery* pGallery) const override;
    QString ItemThumbnailHTML(QString const& strWidth) const override;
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

    // Children taken neither as FILE nodes nor by a typed field.
    CGedNodeList m_aUnexpectedNodes;
    // One item per FILE child, in file order, each appended without a node.
    TGedStructures<CGedMultimediaItem, &s_acDUMMYNODE_FORMULTIMEDIAITEMONLY> m_aMultimediaItems;
    // The FILE nodes in the same order as m_aMultimediaItems, so that visiting can walk their
    // FORM, TYPE and TITL children.
    QList<CGedNode*> m_aFileNodes;
    TGedStructures<CGedUserReferenceStructure, &s_acREFN> m_aUserReferences;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    // Emptied completely by the NOTES prune.
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_aCitations;
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
    // Mutable, so const members may fill the sorted list. The flag is cleared by the copy
    // constructor and by ResetRefsAndGallery, which the RESETCACHES prune calls.
    mutable bool m_fSortedUserReferencesCached;
    mutable QList<CGedUserReferenceStructure const*> m_aSortedUserReferences;
};
