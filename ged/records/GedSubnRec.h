#pragma once

// A submission (SUBN): the submitter, family file, temple, generation counts
// and ordinance flag of a file sent for processing, with its own page.

#include "ged/records/GedRec.h"
#include "ged/structs/GedStructureLists.h"

class CGedSubnRec : public CGedRec
{
public:
    CGedSubnRec(CGed* pGed, CGedNode* pNode);
    CGedSubnRec(CGedSubnRec const& other);
    ~CGedSubnRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CCmnHtml PageHTML() const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;

    void ResetRefsAndGallery();

    CGedNodeList m_aUnexpectedNodes;
    TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pSUBM;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pFAMF;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pTEMP;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pANCE;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pDESC;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pORDI;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
};
