/*
 * Builds a submitter record from its parsed node and serves it back out. The constructor takes the
 * name, address, multimedia links, every LANG node, RFN, RIN, notes and change date from the
 * node's children, and keeps the rest as unexpected. Format, VisitNodeHierarchy, CollectRefs and
 * PruneForExport then walk the same fields. The record has no sorted caches of its own, so
 * resetting it only clears the base caches.
 */
#include "ged/records/GedSubmRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecHelpers.h"

CGedSubmRec::CGedSubmRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_SUBM)
{
    m_aUnexpectedNodes = pNode->Children();
    GedTakeText(m_aUnexpectedNodes, g_strNAME, m_pNAME);
    m_address.SetFrom(&m_aUnexpectedNodes);
    m_aMultimediaLinks.SetFrom(&m_aUnexpectedNodes);
    // Every LANG child is taken, not just the first. The nodes are kept for visiting, while their
    // values, tidied by CmnTidyLines, become the strings that Format writes.
    m_aLanguageNodes = m_aUnexpectedNodes.TakeAll(g_strLANG);
    m_aLanguages = CmnTidyLines(m_aLanguageNodes.Values(), 4, 2);
    GedTakeText(m_aUnexpectedNodes, g_strRFN, m_pRFN);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

// With no sort caches there is nothing to reset; every parsed field is copied, including both
// language members.
CGedSubmRec::CGedSubmRec(CGedSubmRec const& other)
    : CGedRec(other),
      m_aUnexpectedNodes(other.m_aUnexpectedNodes),
      m_pNAME(other.m_pNAME),
      m_address(other.m_address),
      m_aMultimediaLinks(other.m_aMultimediaLinks),
      m_aLanguages(other.m_aLanguages),
      m_aLanguageNodes(other.m_aLanguageNodes),
      m_pRFN(other.m_pRFN),
      m_pRIN(other.m_pRIN),
      m_aNotes(other.m_aNotes),
      m_pCHAN(other.m_pCHAN)
{
}

CGedSubmRec::~CGedSubmRec() = default;

CGedRec* CGedSubmRec::Clone() const
{
    return new CGedSubmRec(*this);
}

QString CGedSubmRec::DisplayText(int nType) const
{
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    // The xref type is tested first. Types 0 to 3 show the NAME shortened by CmnEllipsisText, and
    // without a NAME the fixed label is used.
    if (nType >= 0 && nType <= 3 && m_pNAME)
        return CmnEllipsisText(m_pNAME->m_value, 10, 80);
    return QStringLiteral("Submitter");
}

void CGedSubmRec::ResetRefsAndGallery()
{
    InitBaseCaches();
}

void CGedSubmRec::PruneForExport(int const& nCode)
{
    CGed const* pGed = m_pGed;
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        break;
    case GEDPRUNE_RESETCACHES:
        ResetRefsAndGallery();
        break;
    case GEDPRUNE_MULTIMEDIA:
        m_aMultimediaLinks.clear();
        break;
    // Unlike the linked-records case below, this runs for excluded submitters too.
    case GEDPRUNE_NONVIABLELINKS:
        m_aMultimediaLinks.RemoveNonViable(*pGed);
        m_aNotes.RemoveNonViable(*pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        // An excluded submitter marks neither its multimedia objects nor its note records as kept.
        if (!IsExcluded()) {
            GedRecKeepObjectRecords(pGed, m_aMultimediaLinks);
            GedRecKeepNoteRecords(pGed, m_aNotes);
        }
        break;
    default:
        break;
    }
    // Runs for every code, so the change date sees each prune step.
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
}

void CGedSubmRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    GedRecVisitHeld(pVisitor, 1, m_pNAME);
    m_address.VisitNodeHierarchy(nullptr, 1, pVisitor);
    GedRecVisitStructures(pVisitor, 1, m_aMultimediaLinks);
    // Each LANG node is visited whole, at depth 1, in the order the nodes were taken.
    for (CGedNode const* pLang : m_aLanguageNodes)
        pVisitor->VisitNodeHierarchy(1, pLang, QString());
    GedRecVisitHeld(pVisitor, 1, m_pRFN);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

CFormattedOutput CGedSubmRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    // Read once and reused, because own fields are written in three separate blocks that
    // interleave with the multimedia and note rows.
    bool const fOwn = writer.WritesOwnFields();
    if (fOwn) {
        writer.Value(fTags ? QStringLiteral("NAME") : QStringLiteral("Name"), m_pNAME);
        output.Append(formatter.FormatStruc(m_address, fTags ? QString() : QStringLiteral("Address"),
                                            QStringLiteral("Address")));
    }
    // The multimedia row follows the formatter's own reference flags.
    writer.Attached(m_aMultimediaLinks, fTags || (formatter.m_refsFlags & REFS_MULTIMEDIA_EMBEDDED),
                    fTags ? QStringLiteral("OBJE") : QStringLiteral("Multimedia"), QStringLiteral("Multimedia"));
    if (fOwn) {
        // Writes one row per entry in m_aLanguages, all with the same label.
        for (QString const& strLanguage : m_aLanguages)
            writer.Text(fTags ? QStringLiteral("LANG") : QStringLiteral("Language"), strLanguage);
        writer.Value(fTags ? QStringLiteral("RFN") : QStringLiteral("Record File Number"), m_pRFN);
        writer.Value(fTags ? QStringLiteral("RIN") : QStringLiteral("Automated Record ID"), m_pRIN);
    }
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED),
                    fTags ? QStringLiteral("NOTE") : QStringLiteral("Note"), QStringLiteral("Note"));
    // The change date is written after the notes, last among the own fields.
    if (fOwn)
        writer.ChangeDate(fTags ? QStringLiteral("CHAN") : QStringLiteral("Change Date"), m_pCHAN);
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedSubmRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    // Only the multimedia links, notes and change date are collected here; the name, address,
    // languages and record numbers are not.
    m_aMultimediaLinks.CollectRefs(*m_pGed, context.Child(QStringLiteral("Multimedia")), pHelper, params);
    m_aNotes.CollectRefs(*m_pGed, context.Child(QStringLiteral("Note")), pHelper, params);
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(*m_pGed, context.Child(QStringLiteral("Change Date")), pHelper, params);
}
