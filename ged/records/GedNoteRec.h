/*
 * Declares the shared note record: a CGedRec subclass whose public fields hold what its
 * constructor took from the NOTE node. Its overrides handle display text, formatting, reference
 * collection, footnotes, export pruning and node visiting. Page and overview HTML are declared
 * here but defined in the record page code.
 */
#pragma once

// A shared note (level-0 NOTE with a cross-reference): its text lines, user
// references, record id, citations and change date.

#include "ged/records/GedRec.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"
#include "ged/structs/GedValueNodePair.h"

#include <QStringList>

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

// Clone copies the parsed fields but not the sorted user reference cache.
class CGedNoteRec : public CGedRec
{
public:
    CGedNoteRec(CGed* pGed, CGedNode* pNode);
    CGedNoteRec(CGedNoteRec const& other);
    ~CGedNoteRec() override;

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

    // Children that no typed field took; VisitNodeHierarchy reports them last as unexpected nodes.
    CGedNodeList m_aUnexpectedNodes;
    // Text lines read from the record node, used by DisplayText and by the text field in Format.
    QStringList m_astrText;
    TGedStructures<CGedUserReferenceStructure, &s_acREFN> m_aUserReferences;
    // Held only when a RIN was taken; Format checks it before writing the record id.
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_aCitations;
    // Held only when a change date was taken; PruneForExport, VisitNodeHierarchy and CollectRefs
    // check it before use.
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
    // Mutable, so const members may fill the sorted list. The flag is cleared by the copy
    // constructor, ResetRefsAndGallery and the RESETCACHES prune.
    mutable bool m_fSortedUserReferencesCached;
    mutable QList<CGedUserReferenceStructure const*> m_aSortedUserReferences;
};
