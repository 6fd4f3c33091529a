#include "ged/records/GedObjeRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

CGedObjeRec::CGedObjeRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_OBJE),
      m_fSortedUserReferencesCached(false)
{
    m_aUnexpectedNodes = pNode->Children();
    for (CGedNode* pFile : pNode->FindChildren(g_strFILE)) {
        m_aUnexpectedNodes.Remove(pFile);
        m_aFileNodes.append(pFile);
        CGedMultimediaItem* pItem = new CGedMultimediaItem();
        pItem->SetFile(pFile->Value());
        if (CGedNode const* pForm = pFile->FindChild(g_strFORM)) {
            pItem->SetFormat(pForm->Value());
            if (CGedNode const* pType = pForm->FindChild(g_strTYPE))
                pItem->SetMediaType(pType->Value());
        }
        if (CGedNode const* pTitle = pFile->FindChild(g_strTITL))
            pItem->SetTitle(pTitle->Value());
        m_aMultimediaItems.append(TGedValueNodePair<CGedMultimediaItem*>{pItem, nullptr});
    }
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

CGedObjeRec::CGedObjeRec(CGedObjeRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_aMultimediaItems(other.m_aMultimediaItems),
      m_aFileNodes(other.m_aFileNodes),
      m_aUserReferences(other.m_aUserReferences),
      m_pRIN(other.m_pRIN),
      m_aNotes(other.m_aNotes),
      m_aCitations(other.m_aCitations),
      m_pCHAN(other.m_pCHAN),
      m_fSortedUserReferencesCached(false)
{
}

CGedObjeRec::~CGedObjeRec() = default;

CGedRec* CGedObjeRec::Clone() const
{
    return new CGedObjeRec(*this);
}

QString CGedObjeRec::DisplayText(int nType) const
{
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    if (nType >= 0 && nType <= 3 && !m_aMultimediaItems.isEmpty()) {
        CGedMultimediaItem const* pFirst = m_aMultimediaItems.first().m_value;
        QString const strFile = pFirst->m_pFile ? *pFirst->m_pFile : QString();
        QString strText = QStringLiteral("\"%1\"").arg(CmnEllipsisText(strFile, 10, 80));
        if (m_aMultimediaItems.size() > 1)
            strText += QLatin1Char('+');
        return strText;
    }
    return QStringLiteral("Multimedia Record");
}

void CGedObjeRec::ResetRefsAndGallery()
{
    InitBaseCaches();
    m_fSortedUserReferencesCached = false;
}

void CGedObjeRec::PruneForExport(int const& nCode)
{
    CGed const* pGed = m_pGed;
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        break;
    case GEDPRUNE_CITATIONS:
        m_aCitations.RemoveIf([](CGedSourceCitation const* p) { return p->m_ptrSource.IsEmpty(); });
        break;
    case GEDPRUNE_RESETCACHES:
        ResetRefsAndGallery();
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aNotes.RemoveNonViable(*pGed);
        m_aCitations.RemoveNonViable(*pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        // An excluded multimedia record keeps nothing alive.
        if (!m_fExcluded) {
            GedRecKeepNoteRecords(pGed, m_aNotes);
            GedRecKeepSourceRecords(pGed, m_aCitations);
        }
        break;
    default:
        break;
    }
    GedRecPruneCitations(pGed, m_aCitations, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
}

void CGedObjeRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    for (CGedNode const* pFile : m_aFileNodes) {
        pVisitor->VisitNode(1, pFile, QString());
        CGedNodeList fileNodes = pFile->Children();
        if (CGedNode* pForm = fileNodes.Take(g_strFORM)) {
            pVisitor->VisitNode(2, pForm, QString());
            CGedNodeList formNodes = pForm->Children();
            if (CGedNode* pType = formNodes.Take(g_strTYPE))
                pVisitor->VisitNodeHierarchy(3, pType, QString());
            pVisitor->VisitUnexpectedNodes(3, formNodes);
            pVisitor->EndVisit(2);
        }
        if (CGedNode* pTitle = fileNodes.Take(g_strTITL))
            pVisitor->VisitNodeHierarchy(2, pTitle, QString());
        pVisitor->VisitUnexpectedNodes(2, fileNodes);
        pVisitor->EndVisit(1);
    }
    GedRecVisitStructures(pVisitor, 1, m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    GedRecVisitStructures(pVisitor, 1, m_aCitations);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}
