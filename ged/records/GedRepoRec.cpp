/*
 * Builds a repository record from its parsed node and serves it back out. The constructor hands
 * the node's children to one field reader after another, and whatever none of them claims stays in
 * m_aUnexpectedNodes. Format, VisitNodeHierarchy, CollectRefs and PruneForExport then walk the
 * same fields, each in its own fixed order, with unclaimed children visited last. PruneForExport
 * applies one prune code per call and also passes every code on to the change date.
 */
#include "ged/records/GedRepoRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecHelpers.h"

CGedRepoRec::CGedRepoRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_REPO),
      m_fSortedUserReferencesCached(false)
{
    // Start from all children. Each reader below takes the nodes it recognises out of this list,
    // so the reads must follow this assignment, and whatever remains afterwards is kept as
    // unexpected.
    m_aUnexpectedNodes = pNode->Children();
    GedTakeText(m_aUnexpectedNodes, g_strNAME, m_pNAME);
    m_address.SetFrom(&m_aUnexpectedNodes);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

// Copies every parsed field but not the sorted user-reference cache. The flag starts false and the
// list starts empty, so the copy builds its own sorted view from its own structures instead of
// reusing the source's.
CGedRepoRec::CGedRepoRec(CGedRepoRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_pNAME(other.m_pNAME),
      m_address(other.m_address),
      m_aNotes(other.m_aNotes),
      m_aUserReferences(other.m_aUserReferences),
      m_pRIN(other.m_pRIN),
      m_pCHAN(other.m_pCHAN),
      m_fSortedUserReferencesCached(false)
{
}

CGedRepoRec::~CGedRepoRec() = default;

CGedRec* CGedRepoRec::Clone() const
{
    return new CGedRepoRec(*this);
}

QString CGedRepoRec::DisplayText(int nType) const
{
    // The xref request is tested first. Types 0 to 3 use the NAME value shortened by
    // CmnEllipsisText, and any other type or a missing NAME falls back to the fixed label.
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    if (nType >= 0 && nType <= 3 && m_pNAME)
        return CmnEllipsisText(m_pNAME->m_value, 10, 80);
    return QStringLiteral("Repository");
}

// Clears the base-class caches and marks the sorted user references stale.
void CGedRepoRec::ResetRefsAndGallery()
{
    InitBaseCaches();
    m_fSortedUserReferencesCached = false;
}

void CGedRepoRec::PruneForExport(int const& nCode)
{
    // Only one prune action applies per call. Codes without a case here, such as
    // GEDPRUNE_DANGLINGRECORDS, leave the notes untouched.
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aNotes.RemoveNonViable(*m_pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        GedRecKeepNoteRecords(m_pGed, m_aNotes);
        break;
    case GEDPRUNE_RESETCACHES:
        ResetRefsAndGallery();
        break;
    default:
        break;
    }
    // Runs for every code, whatever the switch did, so the change date can apply its own pruning.
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*m_pGed, nCode);
}

void CGedRepoRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    // The record node is at depth 0 and each field at depth 1. The address is visited with no node
    // of its own, and EndVisit(0) closes the record after the unexpected children.
    pVisitor->VisitNode(0, m_pNode, QString());
    GedRecVisitHeld(pVisitor, 1, m_pNAME);
    m_address.VisitNodeHierarchy(nullptr, 1, pVisitor);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    GedRecVisitStructures(pVisitor, 1, m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

CFormattedOutput CGedRepoRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // Works on a local copy of the jumps, which both the writer and the footnote field use.
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    // Own fields are written only when the writer asks for them. Notes are written either way:
    // embedded in tag mode or when the caller passed REFS_NOTE_EMBEDDED.
    if (writer.WritesOwnFields()) {
        writer.Value(fTags ? QStringLiteral("NAME") : QStringLiteral("Name"), m_pNAME);
        output.Append(formatter.FormatStruc(m_address, fTags ? QString() : QStringLiteral("Address"),
                                            QStringLiteral("Address")));
    }
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED),
                    fTags ? QStringLiteral("NOTE") : QStringLiteral("Note"), QStringLiteral("Note"));
    if (writer.WritesOwnFields()) {
        writer.List(m_aUserReferences, fTags ? QStringLiteral("REFN") : QStringLiteral("User Reference"),
                    QStringLiteral("User Reference"));
        writer.Value(fTags ? QStringLiteral("RIN") : QStringLiteral("Automated Record ID"), m_pRIN);
        writer.ChangeDate(fTags ? QStringLiteral("CHAN") : QStringLiteral("Change Date"), m_pCHAN);
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedRepoRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    // Each structure gets a child context named for its field, so the collected references carry
    // the field they came from.
    m_aNotes.CollectRefs(*m_pGed, context.Child(QStringLiteral("Note")), pHelper, params);
    m_aUserReferences.CollectRefs(*m_pGed, context.Child(QStringLiteral("User Reference")), pHelper, params);
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(*m_pGed, context.Child(QStringLiteral("Change Date")), pHelper, params);
}
