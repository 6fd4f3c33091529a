#include "ged/records/GedSourRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

CGedSourRec::CGedSourRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_SOUR),
      m_pDATA(nullptr),
      m_fSortedUserReferencesCached(false),
      m_fSortedDataEventsCached(false),
      m_fSortedRepositoryCitationsCached(false)
{
    m_aUnexpectedNodes = pNode->Children();
    m_pDATA = m_aUnexpectedNodes.Take(g_strDATA);
    if (m_pDATA) {
        m_aDataUnexpectedNodes = m_pDATA->Children();
        m_aDataEvents.SetFrom(&m_aDataUnexpectedNodes);
        GedRecTakeText(m_aDataUnexpectedNodes, g_strAGNC, m_pAGNC);
        CGedNoteStructures* pNotes = new CGedNoteStructures();
        pNotes->SetFrom(&m_aDataUnexpectedNodes);
        m_pDataNotes.Hold(pNotes);
    }
    GedRecTakeLines(m_aUnexpectedNodes, g_strAUTH, m_pAUTH);
    GedRecTakeLines(m_aUnexpectedNodes, g_strTITL, m_pTITL);
    GedRecTakeText(m_aUnexpectedNodes, g_strABBR, m_pABBR);
    GedRecTakeLines(m_aUnexpectedNodes, g_strPUBL, m_pPUBL);
    GedRecTakeLines(m_aUnexpectedNodes, g_strTEXT, m_pTEXT);
    m_aRepositoryCitations.SetFrom(&m_aUnexpectedNodes);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aMultimediaLinks.SetFrom(&m_aUnexpectedNodes);
}

CGedSourRec::CGedSourRec(CGedSourRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_aDataUnexpectedNodes(other.m_aDataUnexpectedNodes),
      m_pDATA(other.m_pDATA),
      m_aDataEvents(other.m_aDataEvents),
      m_pAGNC(other.m_pAGNC),
      m_pDataNotes(other.m_pDataNotes),
      m_pAUTH(other.m_pAUTH),
      m_pTITL(other.m_pTITL),
      m_pABBR(other.m_pABBR),
      m_pPUBL(other.m_pPUBL),
      m_pTEXT(other.m_pTEXT),
      m_aRepositoryCitations(other.m_aRepositoryCitations),
      m_aUserReferences(other.m_aUserReferences),
      m_pRIN(other.m_pRIN),
      m_pCHAN(other.m_pCHAN),
      m_aNotes(other.m_aNotes),
      m_aMultimediaLinks(other.m_aMultimediaLinks),
      m_fSortedUserReferencesCached(false),
      m_fSortedDataEventsCached(false),
      m_fSortedRepositoryCitationsCached(false)
{
}

CGedSourRec::~CGedSourRec() = default;

CGedRec* CGedSourRec::Clone() const
{
    return new CGedSourRec(*this);
}

QString CGedSourRec::DisplayText(int nType) const
{
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    if (nType >= 0 && nType <= 3 && m_pTITL && !m_pTITL->m_value.isEmpty())
        return QStringLiteral("\"%1\"").arg(CmnEllipsisText(CmnTidyLines(m_pTITL->m_value, 4, 1), 10, 80));
    return QStringLiteral("Source Record");
}

void CGedSourRec::ResetRefsAndGallery()
{
    InitBaseCaches();
    m_fSortedUserReferencesCached = false;
    m_fSortedDataEventsCached = false;
    m_fSortedRepositoryCitationsCached = false;
}

void CGedSourRec::PruneForExport(int const& nCode)
{
    CGed const* pGed = m_pGed;
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        if (m_pDataNotes)
            m_pDataNotes->clear();
        break;
    case GEDPRUNE_RESETCACHES:
        ResetRefsAndGallery();
        break;
    case GEDPRUNE_MULTIMEDIA:
        m_aMultimediaLinks.clear();
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aNotes.RemoveNonViable(*pGed);
        if (m_pDataNotes)
            m_pDataNotes->RemoveNonViable(*pGed);
        m_aRepositoryCitations.RemoveNonViable(*pGed);
        m_aMultimediaLinks.RemoveNonViable(*pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        if (!m_fExcluded) {
            GedRecKeepNoteRecords(pGed, m_aNotes);
            if (m_pDataNotes)
                GedRecKeepNoteRecords(pGed, *m_pDataNotes);
            for (auto const& pair : m_aRepositoryCitations)
                GedRecKeepLinkedRecord(pGed, pair.m_value->m_ptrRepository);
            GedRecKeepObjectRecords(pGed, m_aMultimediaLinks);
        }
        break;
    case GEDPRUNE_DANGLINGRECORDS:
        m_aRepositoryCitations.RemoveNonViable(*pGed);
        break;
    default:
        break;
    }
    GedRecPruneStructures(pGed, m_aRepositoryCitations, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
}

void CGedSourRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    if (m_pDATA) {
        pVisitor->VisitNode(1, m_pDATA, QString());
        GedRecVisitStructures(pVisitor, 2, m_aDataEvents);
        GedRecVisitHeld(pVisitor, 2, m_pAGNC);
        if (m_pDataNotes)
            GedRecVisitStructures(pVisitor, 2, *m_pDataNotes);
        pVisitor->VisitUnexpectedNodes(2, m_aDataUnexpectedNodes);
        pVisitor->EndVisit(1);
    }
    GedRecVisitHeld(pVisitor, 1, m_pAUTH);
    GedRecVisitHeld(pVisitor, 1, m_pTITL);
    GedRecVisitHeld(pVisitor, 1, m_pABBR);
    GedRecVisitHeld(pVisitor, 1, m_pPUBL);
    GedRecVisitHeld(pVisitor, 1, m_pTEXT);
    GedRecVisitStructures(pVisitor, 1, m_aRepositoryCitations);
    GedRecVisitStructures(pVisitor, 1, m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    GedRecVisitStructures(pVisitor, 1, m_aMultimediaLinks);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}
