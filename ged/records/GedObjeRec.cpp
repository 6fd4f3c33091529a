/*
 * Builds a multimedia record from its OBJE node and serves its files to display, formatting,
 * thumbnails and galleries. The constructor turns each FILE child into a multimedia item and keeps
 * the FILE node itself in the same order. This lets VisitNodeHierarchy walk the FILE, FORM, TYPE
 * and TITL nodes again; other children go to typed fields or stay unexpected. Notes, citations and
 * the change date feed Format, CollectRefs, AddFootnoteRefs and PruneForExport. The Items helper
 * flattens the item list into plain pointers for the thumbnail and gallery functions.
 */
#include "ged/records/GedObjeRec.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/format/Gallery.h"
#include "ged/records/GedRecHelpers.h"

CGedObjeRec::CGedObjeRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_OBJE),
      m_fSortedUserReferencesCached(false)
{
    // Everything starts as unexpected; FILE nodes are removed here directly, and the remaining
    // children are handed to the takers below.
    m_aUnexpectedNodes = pNode->Children();
    // Only the first FORM, the first TYPE under it and the first TITL of each file are read. Any
    // further ones are reported as unexpected when the record is visited.
    for (CGedNode* pFile : pNode->FindChildren(g_strFILE)) {
        m_aUnexpectedNodes.Remove(pFile);
        m_aFileNodes.append(pFile);
        // Example: 1 FILE a.jpg, 2 FORM jpg, 3 TYPE photo, 2 TITL Portrait yields an item with
        // file a.jpg, format jpg, media type photo and title Portrait.
        CGedMultimediaItem* pItem = new CGedMultimediaItem();
        pItem->SetFile(pFile->Value());
        if (CGedNode const* pForm = pFile->FindChild(g_strFORM)) {
            pItem->SetFormat(pForm->Value());
            if (CGedNode const* pType = pForm->FindChild(g_strTYPE))
                pItem->SetMediaType(pType->Value());
        }
        if (CGedNode const* pTitle = pFile->FindChild(g_strTITL))
            pItem->SetTitle(pTitle->Value());
        // Items are appended without a node; their FILE node sits in m_aFileNodes at the same
        // index.
        m_aMultimediaItems.Append(pItem, nullptr);
    }
    m_aUserReferences.SetFrom(&m_aUnexpectedNodes);
    GedTakeText(m_aUnexpectedNodes, g_strRIN, m_pRIN);
    m_aNotes.SetFrom(&m_aUnexpectedNodes);
    m_aCitations.SetFrom(&m_aUnexpectedNodes);
    GedRecTakeChangeDate(m_aUnexpectedNodes, m_pCHAN);
}

// The sort cache is not copied, and its flag starts false.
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
    // The first file's path, shortened and quoted, stands for the record, and a trailing + marks
    // more files. Example: files a.jpg and b.jpg give a.jpg in quotes followed by +. A first item
    // without a file shows empty quotes.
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
        // Removes every note structure, linked or not.
        m_aNotes.clear();
        break;
    case GEDPRUNE_CITATIONS:
        GedRecRemoveStructures(m_aCitations, [](CGedSourceCitation const* p) { return p->m_ptrSource.IsEmpty(); });
        break;
    case GEDPRUNE_RESETCACHES:
        // Clears both base cache flags as well as the sort cache.
        ResetRefsAndGallery();
        break;
    case GEDPRUNE_NONVIABLELINKS:
        m_aNotes.RemoveNonViable(*pGed);
        m_aCitations.RemoveNonViable(*pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        GedRecKeepNoteRecords(pGed, m_aNotes);
        GedRecKeepSourceRecords(pGed, m_aCitations);
        break;
    default:
        break;
    }
    // Runs for every code after the switch, as does the change date prune.
    GedRecPruneCitations(pGed, m_aCitations, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
}

void CGedObjeRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    // Each file node is visited at level 1, with FORM at 2, its TYPE at 3 and TITL at 2. Nodes are
    // taken from local child lists, so only what was not taken is reported as unexpected, one
    // level below its parent.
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

CFormattedOutput CGedObjeRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    if (fTags) {
        // Under tags, each part an item has is written with a dotted tag path as its label, and
        // parts not set are skipped.
        for (auto const& pair : m_aMultimediaItems) {
            CGedMultimediaItem const* pItem = pair.m_value;
            if (pItem->m_pFile)
                writer.Text(QStringLiteral("FILE"), *pItem->m_pFile);
            if (pItem->m_pFormat)
                writer.Text(QStringLiteral("FILE.FORM"), *pItem->m_pFormat);
            if (pItem->m_pMediaType)
                writer.Text(QStringLiteral("FILE.FORM.TYPE"), *pItem->m_pMediaType);
            if (pItem->m_pTitle)
                writer.Text(QStringLiteral("FILE.TITL"), *pItem->m_pTitle);
        }
    } else {
        // Without tags, the item list formats itself as one block.
        output.Append(m_aMultimediaItems.Format(formatter));
    }
    writer.List(m_aUserReferences, fTags ? QStringLiteral("REFN") : QStringLiteral("User Reference"),
                QStringLiteral("User Reference"));
    if (m_pRIN)
        writer.Text(fTags ? QStringLiteral("RIN") : QStringLiteral("Automated Record ID"), m_pRIN->m_value, CCmnHtml(),
                    false, false);
    // Notes and citations are each embedded under tags, or when the refs flags ask for them to be
    // embedded.
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED),
                    fTags ? QStringLiteral("NOTE") : QStringLiteral("Note"), QStringLiteral("Note"));
    writer.Attached(m_aCitations, fTags || (refsFlags & REFS_CITATION_EMBEDDED),
                    fTags ? QStringLiteral("SOUR") : QStringLiteral("Citation"), QStringLiteral("Citation"));
    writer.ChangeDate(fTags ? QStringLiteral("CHAN") : QStringLiteral("Change Date"), m_pCHAN);
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedObjeRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    CGed const& ged = *m_pGed;
    // Items are collected first, under their own child context, followed by the other structure
    // lists.
    m_aMultimediaItems.CollectRefs(ged, context.Child(QStringLiteral("Multimedia Item")), pHelper, params);
    m_aUserReferences.CollectRefs(ged, context.Child(QStringLiteral("User Reference")), pHelper, params);
    m_aNotes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    m_aCitations.CollectRefs(ged, context.Child(QStringLiteral("Citation")), pHelper, params);
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(ged, context.Child(QStringLiteral("Change Date")), pHelper, params);
}

void CGedObjeRec::AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const
{
    // Notes and citations each add footnote references only when their own footnote flag is set.
    if (flags & REFS_NOTE_FOOTNOTES)
        m_aNotes.AddRefs(*m_pGed, context.Child(QStringLiteral("Note")), pHelper);
    if (flags & REFS_CITATION_FOOTNOTES)
        m_aCitations.AddRefs(*m_pGed, context.Child(QStringLiteral("Citation")), pHelper);
}

namespace
{
// Flattens the pair list into item pointers in list order, leaving out the node half of each pair.
QList<CGedMultimediaItem const*> Items(TGedStructures<CGedMultimediaItem, &s_acDUMMYNODE_FORMULTIMEDIAITEMONLY> const& list)
{
    QList<CGedMultimediaItem const*> items;
    for (auto const& pair : list)
        items.append(pair.m_value);
    return items;
}
}

QList<CCmnHtml> CGedObjeRec::ThumbnailsHTML() const
{
    return GedItemsThumbnailImgTagsHTML(*m_pGed, Items(m_aMultimediaItems));
}

void CGedObjeRec::AddItemsToGallery(CRefContext const& referrer, CGallery* pGallery) const
{
    pGallery->AddItems(referrer, Items(m_aMultimediaItems));
}

QString CGedObjeRec::ItemThumbnailHTML(QString const& strWidth) const
{
    // With no items, returns an empty string without calling the photo helper.
    if (m_aMultimediaItems.isEmpty())
        return QString();
    return GedItemsPhotoImgHTML(*m_pGed, Items(m_aMultimediaItems), strWidth).m_strHtml;
}
