/*
 * Declares the submitter record type, whose public fields are filled by its constructor. Hold
 * pointers stay empty for absent tags, and the LANG values are kept both as nodes and as tidied
 * strings. Unlike the repository and source records, it keeps no sorted caches.
 */
#pragma once

// A submitter (SUBM): a person or organisation that contributed data, with
// name, address, languages, record numbers, notes and multimedia links.

#include "ged/records/GedRec.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedAddressStructure.h"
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

class CGedSubmRec : public CGedRec
{
public:
    CGedSubmRec(CGed* pGed, CGedNode* pNode);
    CGedSubmRec(CGedSubmRec const& other);
    ~CGedSubmRec() override;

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

    // Children that no reader claimed; they are visited after all known fields.
    CGedNodeList m_aUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pNAME;
    CGedAddressStructure m_address;
    TGedStructures<CGedMultimediaLink, &s_acOBJE> m_aMultimediaLinks;
    // Tidied LANG values, one Format row each, built in the constructor from the values of
    // m_aLanguageNodes.
    QStringList m_aLanguages;
    // The LANG nodes themselves, visited one by one.
    CGedNodeList m_aLanguageNodes;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRFN;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    // Optional; pruning, visiting and collection all skip it when it is empty.
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
};
