/*
 * Builds a submission record from its parsed node and serves it back out. The constructor takes a
 * pointer to a submitter record, the FAMF, TEMP, ANCE, DESC, ORDI and RIN values, the notes and
 * the change date from the node's children, and leaves the rest as unexpected. Format,
 * VisitNodeHierarchy, CollectRefs and PruneForExport walk the same fields. The submitter pointer
 * is the one link that dangling-record pruning handles here.
 */
#include "ged/records/GedSubnRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecHelpers.h"

CGedSubnRec::CGedSubnRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_SUBN)
{
    m_aUnexpectedNodes = pNode->Children();
    // The SUBM pointer is read with GEDREC_SUBM as its record type; m_pSUBM stays empty when the
    // tag is absent.
    GedRecTakePointer(m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM, m_pSUBM);
    GedTakeText(m_aUnexpectedNodes, g_strFAMF, m_pFAMF);
    GedTakeText(m_aUnexpectedNodes, g_strTEMP, m_pTEMP);
    GedTakeText(m_aUnexpectedNodes, g_strANCE, m_pANCE);
    GedTakeText(m_aUnexpectedNodes, g_strDESC, m_pDESC);
    GedTakeText(m_aUnexpectedNodes, g_strORDI, m_pORDI);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

CGedSubnRec::CGedSubnRec(CGedSubnRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_pSUBM(other.m_pSUBM),
      m_pFAMF(other.m_pFAMF),
      m_pTEMP(other.m_pTEMP),
      m_pANCE(other.m_pANCE),
      m_pDESC(other.m_pDESC),
      m_pORDI(other.m_pORDI),
      m_pRIN(other.m_pRIN),
      m_aNotes(other.m_aNotes),
      m_pCHAN(other.m_pCHAN)
{
}

CGedSubnRec::~CGedSubnRec() = default;

CGedRec* CGedSubnRec::Clone() const
{
    return new CGedSubnRec(*this);
}

QString CGedSubnRec::DisplayText(int nType) const
{
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    // Types 0 to 3 show the FAMF value shortened by CmnEllipsisText. Without FAMF, or for other
    // types, the fixed label is used.
    if (nType >= 0 && nType <= 3 && m_pFAMF)
        return CmnEllipsisText(m_pFAMF->m_value, 10, 80);
    return QStringLiteral("Submission");
}

void CGedSubnRec::ResetRefsAndGallery()
{
    InitBaseCaches();
}

void CGedSubnRec::PruneForExport(int const& nCode)
{
    CGed const* pGed = m_pGed;
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        break;
    case GEDPRUNE_RESETCACHES:
        ResetRefsAndGallery();
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aNotes.RemoveNonViable(*pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        // An excluded submission keeps nothing alive.
        if (!IsExcluded())
            GedRecKeepNoteRecords(pGed, m_aNotes);
        break;
    case GEDPRUNE_DANGLINGRECORDS:
        // Handles the SUBM link; the helper also receives the unexpected-node list and the SUBM
        // tag and record type.
        GedRecRemoveDanglingPointer(pGed, m_pSUBM, m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM);
        break;
    default:
        break;
    }
    // Runs for every code after the switch, so the change date sees each prune step.
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
}

void CGedSubnRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    // When present, the submitter pointer visits its own node at depth 1.
    if (m_pSUBM)
        m_pSUBM->m_value.VisitNodeHierarchy(m_pSUBM->m_pNode, 1, pVisitor);
    GedRecVisitHeld(pVisitor, 1, m_pFAMF);
    GedRecVisitHeld(pVisitor, 1, m_pTEMP);
    GedRecVisitHeld(pVisitor, 1, m_pANCE);
    GedRecVisitHeld(pVisitor, 1, m_pDESC);
    GedRecVisitHeld(pVisitor, 1, m_pORDI);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

CFormattedOutput CGedSubnRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    auto label = [fTags](char const* pszTag, char const* pszWords) {
        return QString::fromLatin1(fTags ? pszTag : pszWords);
    };
    if (writer.WritesOwnFields()) {
        // The submitter row is written only when a SUBM link was read.
        if (m_pSUBM)
            writer.Pointer(label("SUBM", "Submitter"), m_pSUBM->m_value);
        writer.Value(label("FAMF", "Family File"), m_pFAMF);
        writer.Value(label("TEMP", "Temple"), m_pTEMP);
        writer.Value(label("ANCE", "#Generations Ancestors"), m_pANCE);
        writer.Value(label("DESC", "#Generations  Descendants"), m_pDESC);
        writer.Value(label("ORDI", "Ordinance Process Flag"), m_pORDI);
        writer.Value(label("RIN", "Automated Record ID"), m_pRIN);
    }
    // Notes are written even when own fields are not, embedded in tag mode or under
    // REFS_NOTE_EMBEDDED. The change date follows them.
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED), label("NOTE", "Note"),
                    QStringLiteral("Note"));
    if (writer.WritesOwnFields())
        writer.ChangeDate(label("CHAN", "Change Date"), m_pCHAN);
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedSubnRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    // The change date and notes go first, then the submitter link. That link is added under the
    // record's own context rather than a child context, labelled Submitter Link.
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(*m_pGed, context.Child(QStringLiteral("Change Date")), pHelper, params);
    m_aNotes.CollectRefs(*m_pGed, context.Child(QStringLiteral("Note")), pHelper, params);
    if (m_pSUBM)
        GedRecCollectPointer(pHelper, context, QStringLiteral("Submitter Link"), m_pSUBM->m_value);
}
