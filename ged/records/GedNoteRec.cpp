#include "ged/records/GedNoteRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

CGedNoteRec::CGedNoteRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_NOTE),
      m_fSortedUserReferencesCached(false)
{
    m_aUnexpectedNodes = pNode->Children();
    m_astrText = GedRecNodeTextLines(pNode);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

CGedNoteRec::CGedNoteRec(CGedNoteRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_astrText(other.m_astrText),
      m_aUserReferences(other.m_aUserReferences),
      m_pRIN(other.m_pRIN),
      m_aCitations(other.m_aCitations),
      m_pCHAN(other.m_pCHAN),
      m_fSortedUserReferencesCached(false)
{
}

CGedNoteRec::~CGedNoteRec() = default;

CGedRec* CGedNoteRec::Clone() const
{
    return new CGedNoteRec(*this);
}

QString CGedNoteRec::DisplayText(int nType) const
{
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    if (nType >= 0 && nType <= 3 && !m_astrText.isEmpty())
        return QStringLiteral("\"%1\"").arg(CmnEllipsisText(CmnTidyLines(m_astrText, 4, 1), 10, 80));
    return QStringLiteral("Note Record");
}

void CGedNoteRec::ResetRefsAndGallery()
{
    InitBaseCaches();
    m_fSortedUserReferencesCached = false;
}

void CGedNoteRec::PruneForExport(int const& nCode)
{
    switch (nCode) {
    case GEDPRUNE_CITATIONS:
        m_aCitations.RemoveIf([](CGedSourceCitation const* p) { return p->m_ptrSource.IsEmpty(); });
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aCitations.RemoveNonViable(*m_pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        if (!m_fExcluded)
            GedRecKeepSourceRecords(m_pGed, m_aCitations);
        break;
    case GEDPRUNE_RESETCACHES:
        m_fSortedUserReferencesCached = false;
        m_fRefsCollected = false;
        break;
    default:
        break;
    }
    GedRecPruneCitations(m_pGed, m_aCitations, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*m_pGed, nCode);
}

void CGedNoteRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    GedRecVisitStructures(pVisitor, 1, m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    GedRecVisitStructures(pVisitor, 1, m_aCitations);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}
