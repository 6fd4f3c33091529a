/*
 * Builds a source record from its parsed node and serves it back out. The constructor first pulls
 * out the DATA child and reads its events, agency and notes from that node's own children. It then
 * hands the remaining top-level children to one field reader after another, and anything left in
 * either list is kept as unexpected. Format, VisitNodeHierarchy, CollectRefs, AddFootnoteRefs and
 * PruneForExport walk these fields, each in its own fixed order. The three sorted caches are
 * marked stale on copy and by ResetRefsAndGallery.
 */
#include "ged/records/GedSourRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecHelpers.h"

CGedSourRec::CGedSourRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_SOUR),
      m_pDATA(nullptr),
      m_fSortedUserReferencesCached(false),
      m_fSortedDataEventsCached(false),
      m_fSortedRepositoryCitationsCached(false)
{
    m_aUnexpectedNodes = pNode->Children();
    // Take returns the DATA node or null. The data-level fields below exist only when DATA is
    // present, so m_pDataNotes stays empty for a source without DATA.
    m_pDATA = m_aUnexpectedNodes.Take(g_strDATA);
    if (m_pDATA) {
        // DATA's children form a second list that follows the same pattern of taking nodes and
        // keeping the rest. Events are read before the agency and the notes.
        m_aDataUnexpectedNodes = m_pDATA->Children();
        m_aDataEvents.SetFrom(&m_aDataUnexpectedNodes);
        GedTakeText(m_aDataUnexpectedNodes, g_strAGNC, m_pAGNC);
        // The data notes are built on the heap and handed to m_pDataNotes, which holds them from
        // here on.
        CGedNoteStructures* pNotes = new CGedNoteStructures();
        pNotes->SetFrom(&m_aDataUnexpectedNodes);
        m_pDataNotes.Hold(pNotes);
    }
    // AUTH, TITL, PUBL and TEXT are read as line lists, while ABBR and RIN are single strings.
    GedRecTakeLines(m_aUnexpectedNodes, g_strAUTH, m_pAUTH);
    GedRecTakeLines(m_aUnexpectedNodes, g_strTITL, m_pTITL);
    GedTakeText(m_aUnexpectedNodes, g_strABBR, m_pABBR);
    GedRecTakeLines(m_aUnexpectedNodes, g_strPUBL, m_pPUBL);
    GedRecTakeLines(m_aUnexpectedNodes, g_strTEXT, m_pTEXT);
    m_aRepositoryCitations.SetFrom(&m_aUnexpectedNodes);
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aMultimediaLinks.SetFrom(&m_aUnexpectedNodes);
}

// The DATA node pointer is copied as is, so the original and the copy refer to the same node. The
// three sort caches are not copied and start stale.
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
    // Needs a TITL with at least one line. CmnTidyLines joins the lines, CmnEllipsisText shortens
    // the result, and it is wrapped in double quotes. A source with no title, or an empty one,
    // shows the fixed label.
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
    // A const view of the document is enough for every helper below.
    CGed const* pGed = m_pGed;
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        // Data notes are cleared alongside the record's own notes, but only when DATA supplied
        // them.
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
        GedRecKeepNoteRecords(pGed, m_aNotes);
        if (m_pDataNotes)
            GedRecKeepNoteRecords(pGed, *m_pDataNotes);
        // Each repository citation keeps the repository record it links to.
        for (auto const& pair : m_aRepositoryCitations)
            GedRecKeepLinkedRecord(pGed, pair.m_value->m_ptrRepository);
        GedRecKeepObjectRecords(pGed, m_aMultimediaLinks);
        break;
    // Dangling-record pruning here touches only the repository citations.
    case GEDPRUNE_DANGLINGRECORDS:
        m_aRepositoryCitations.RemoveNonViable(*pGed);
        break;
    default:
        break;
    }
    // Runs for every code after the switch, so each repository citation also receives the same
    // prune code; the change date follows.
    GedRecPruneStructures(pGed, m_aRepositoryCitations, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
}

void CGedSourRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    // The DATA subtree is visited first, at depth 1 with its parts at depth 2, and closed with
    // EndVisit(1) before the top-level fields continue.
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
    // Notes and multimedia come after the change date, which matches the constructor's read order
    // rather than the order Format uses.
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    GedRecVisitStructures(pVisitor, 1, m_aMultimediaLinks);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

CFormattedOutput CGedSourRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    // Returns the tag in tag mode and the words otherwise; both arguments are Latin-1 literals.
    auto label = [fTags](char const* pszTag, char const* pszWords) {
        return QString::fromLatin1(fTags ? pszTag : pszWords);
    };
    // Line fields receive true only outside tag mode.
    bool const fForMode = !fTags;
    if (writer.WritesOwnFields()) {
        writer.Lines(label("TITL", "Title"), m_pTITL, fForMode);
        writer.Value(label("ABBR", "Title Filed By"), m_pABBR);
        writer.List(m_aDataEvents, label("DATA.EVEN", "Source Event"), QStringLiteral("Source Event"));
        writer.Value(label("DATA.AGNC", "Agency"), m_pAGNC);
        // Data notes depend on the formatter's own m_refsFlags, not on the refsFlags argument that
        // the NOTE and OBJE rows below use. They are written as a plain list inside the own-fields
        // block.
        if (m_pDataNotes && (fTags || (formatter.m_refsFlags & REFS_NOTE_EMBEDDED)))
            writer.List(*m_pDataNotes, label("DATA", "Data Notes"), QStringLiteral("Data Notes"));
        writer.Lines(label("AUTH", "Originator"), m_pAUTH, fForMode);
        writer.Lines(label("PUBL", "Publication Facts"), m_pPUBL, fForMode);
        writer.Lines(label("TEXT", "Text"), m_pTEXT, fForMode);
        writer.List(m_aRepositoryCitations, label("REPO", "Source Repository Citation"),
                    fTags ? QStringLiteral("Source Repository") : QStringLiteral("Source Repository Citation"));
        writer.List(m_aUserReferences, label("REFN", "User Reference"), QStringLiteral("User Reference"));
        writer.Value(label("RIN", "Automated Record ID"), m_pRIN);
        writer.ChangeDate(label("CHAN", "Change Date"), m_pCHAN);
    }
    // Notes and multimedia are written whether or not own fields are. Each is embedded in tag mode
    // or when its embedded flag is set in refsFlags.
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED), label("NOTE", "Note"),
                    QStringLiteral("Note"));
    writer.Attached(m_aMultimediaLinks, fTags || (refsFlags & REFS_MULTIMEDIA_EMBEDDED),
                    label("OBJE", "Multimedia"), QStringLiteral("Multimedia"));
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedSourRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    CGed const& ged = *m_pGed;
    // Data notes are collected only when DATA supplied them; every other structure is always
    // asked, even when it is empty.
    if (m_pDataNotes)
        m_pDataNotes->CollectRefs(ged, context.Child(QStringLiteral("Data Note")), pHelper, params);
    m_aRepositoryCitations.CollectRefs(ged, context.Child(QStringLiteral("Source Repository Citation")), pHelper,
                                       params);
    m_aUserReferences.CollectRefs(ged, context.Child(QStringLiteral("User Reference")), pHelper, params);
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(ged, context.Child(QStringLiteral("Change Date")), pHelper, params);
    m_aNotes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    m_aMultimediaLinks.CollectRefs(ged, context.Child(QStringLiteral("Multimedia")), pHelper, params);
}

void CGedSourRec::AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const
{
    // Only the record's own notes and multimedia links become footnote references, each gated by
    // its own flag. Data notes and repository citations are not added here.
    if (flags & REFS_NOTE_FOOTNOTES)
        m_aNotes.AddRefs(*m_pGed, context.Child(QStringLiteral("Note")), pHelper);
    if (flags & REFS_MULTIMEDIA_FOOTNOTES)
        m_aMultimediaLinks.AddRefs(*m_pGed, context.Child(QStringLiteral("Multimedia")), pHelper);
}
