/*
 * Builds a shared note record from its parsed node and serves it to the rest of the program:
 * display text, formatted fields, reference collection, export pruning and node visiting. The
 * constructor sorts the node's children into typed fields and leaves the rest in
 * m_aUnexpectedNodes. VisitNodeHierarchy replays those fields in a fixed order and reports the
 * leftovers last. Format and CollectRefs read the same fields. The sorted user reference cache is
 * marked stale on copy, on ResetRefsAndGallery and on the RESETCACHES prune.
 */
#include "ged/records/GedNoteRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecHelpers.h"

CGedNoteRec::CGedNoteRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_NOTE),
      m_fSortedUserReferencesCached(false)
{
    // All children start as unexpected, and the list is handed to each taker below. Whatever is
    // still in it afterwards is what VisitNodeHierarchy reports as unexpected.
    m_aUnexpectedNodes = pNode->Children();
    // The note's text lines are read from the record node itself, not from the unexpected list.
    m_astrText = GedTidiedLines(*pNode);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

// The base copy starts with references and gallery uncollected. The sorted user reference list is
// not carried over, and its flag is false, so it counts as not built.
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
    // The xref type is checked first, so it applies even when the note has no text.
    if (nType == GEDRECTEXT_XREF)
        return Xref();
    // Types 0 to 3 show the text shortened and quoted. Other types, and notes without text, fall
    // through to the generic label.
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
    // Each code applies its own step in the switch. Citation pruning and change date pruning then
    // run for every code, including codes the switch ignores.
    switch (nCode) {
    case GEDPRUNE_CITATIONS:
        // Removes the citations whose source pointer is empty.
        GedRecRemoveStructures(m_aCitations, [](CGedSourceCitation const* p) { return p->m_ptrSource.IsEmpty(); });
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aCitations.RemoveNonViable(*m_pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        GedRecKeepSourceRecords(m_pGed, m_aCitations);
        break;
    case GEDPRUNE_RESETCACHES:
        // Clears the sort cache and the collected-references flag, so that Refs collects again on
        // its next call.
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
    // Levels mirror GEDCOM: the record node at 0 and its fields at 1. EndVisit(0) closes the
    // record after all level-1 visits, with the unexpected nodes visited last.
    pVisitor->VisitNode(0, m_pNode, QString());
    GedRecVisitStructures(pVisitor, 1, m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    GedRecVisitStructures(pVisitor, 1, m_aCitations);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

CFormattedOutput CGedNoteRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    // With tags, the text goes under an empty label with lines joined without full stops.
    // Otherwise it is written only when the writer writes its own fields: joined per line under
    // SPANROWS or with spaces, with full stops when FULLSTOPS is set.
    if (fTags) {
        writer.Text(QString(), formatter.JoinTextLines(m_astrText, false), CCmnHtml(), true);
    } else if (writer.WritesOwnFields()) {
        bool const fFullStops = formatter.Has(CFormatter::FULLSTOPS);
        writer.Text(QString(), formatter.Has(CFormatter::SPANROWS) ? formatter.JoinTextLines(m_astrText, fFullStops)
                                                                  : CFormatter::JoinTextLinesWithSpaces(m_astrText,
                                                                                                        fFullStops));
    }
    if (writer.WritesOwnFields()) {
        if (m_pRIN) {
            // An empty jump set, so the record id adds no footnote marks.
            CRefsIntraPageJumps noMarks;
            if (fTags || formatter.Has(CFormatter::LABELLED))
                formatter.AddLabelledField(output, fTags ? QStringLiteral("RIN") : QStringLiteral("Automated Record ID"),
                                           m_pRIN->m_value, CCmnHtml(), noMarks);
            else
                formatter.AddInlineField(output, m_pRIN->m_value, CCmnHtml(), noMarks);
        }
        writer.List(m_aUserReferences, fTags ? QStringLiteral("REFN") : QStringLiteral("User Reference"),
                    QStringLiteral("User Reference"));
    }
    // Citations are written even when the writer does not write its own fields. They are embedded
    // under tags, or when the refs flags ask for embedded citations.
    writer.Attached(m_aCitations, fTags || (refsFlags & REFS_CITATION_EMBEDDED),
                    fTags ? QStringLiteral("SOUR") : QStringLiteral("Citation"), QStringLiteral("Citation"));
    if (writer.WritesOwnFields())
        writer.ChangeDate(fTags ? QStringLiteral("CHAN") : QStringLiteral("Change Date"), m_pCHAN);
    // All marks the writer gathered into marks end up in one see-footnote field.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedNoteRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    // Each structure list collects under its own named child context; the change date joins only
    // when present.
    m_aUserReferences.CollectRefs(*m_pGed, context.Child(QStringLiteral("User Reference")), pHelper, params);
    m_aCitations.CollectRefs(*m_pGed, context.Child(QStringLiteral("Citation")), pHelper, params);
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(*m_pGed, context.Child(QStringLiteral("Change Date")), pHelper, params);
}

void CGedNoteRec::AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const
{
    // Only citations make footnote references here, and only when the flags ask for citation
    // footnotes.
    if (flags & REFS_CITATION_FOOTNOTES)
        m_aCitations.AddRefs(*m_pGed, context.Child(QStringLiteral("Citation")), pHelper);
}
