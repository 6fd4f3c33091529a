/*
 * Reads a citation line in one pass. A pointer citation ("@X@") takes PAGE, EVEN with ROLE, and
 * DATA with DATE and TEXT. A citation without a pointer keeps its own tidied lines as a
 * description, plus a TEXT. QUAY is taken in both forms. Rarely filled parts live in CDetails,
 * which EditDetails allocates on first write; Details() returns a shared empty block otherwise.
 * Multimedia and notes are then taken from the leftovers, and what remains is replayed as
 * unexpected by VisitNodeHierarchy.
 */
#include "ged/structs/GedSourceCitation.h"

#include "ged/doc/GedTags.h"

namespace {

CGedDate ParseDate(CGedNode const& node)
{
    CGedDate date;
    date.Parse(node.Value());
    return date;
}

} // namespace

CGedSourceCitation::CGedSourceCitation(CGedNode const& node)
{
    InitFromNode(node);
}

void CGedSourceCitation::InitFromNode(CGedNode const& node)
{
    m_strTag = node.m_strTag;
    // Only the first value line is read, and only source records are allowed as targets.
    m_ptrSource.SetFrom(node.m_asValue.value(0), GEDREC_SOUR);
    bool const fPointer = !m_ptrSource.IsEmpty();
    if (!fPointer)
        EditDetails().m_pasDescription.Hold(new QStringList(GedTidiedLines(node)));
    // One pass over the lines: the first line of each tag is taken, the rest
    // stay in the working list in file order.
    CGedNode* pEvent = nullptr;
    CGedNode* pData = nullptr;
    for (CGedNode* pChild : node.m_apChildren) {
        QString const& strTag = pChild->m_strTag;
        // The null tests take only the first line of each tag; any later duplicate falls through
        // to m_nodes.
        if (fPointer && !m_pPage && strTag == g_strPAGE) {
            m_pPage.Hold(new TGedValueNodePair<QString>{pChild->Value(), pChild});
        } else if (fPointer && !pEvent && strTag == g_strEVEN) {
            pEvent = pChild;
            EditDetails().m_pEvent.Hold(new TGedValueNodePair<QString>{pChild->Value(), pChild});
        } else if (fPointer && !pData && strTag == g_strDATA) {
            pData = pChild;
            EditDetails().m_pData.Hold(new TGedValueNodePair<QString>{pChild->Value(), pChild});
        } else if (!fPointer && !Details().m_pText && strTag == g_strTEXT) {
            EditDetails().m_pText.Hold(new TGedValueNodePair<QStringList>{GedTidiedLines(*pChild), pChild});
        } else if (!m_pQuality && strTag == g_strQUAY) {
            m_pQuality.Hold(new TGedValueNodePair<QString>{pChild->Value(), pChild});
        } else {
            m_nodes.append(pChild);
        }
    }
    // EVEN and DATA children are read after the loop, once each first line is known.
    if (pEvent) {
        CDetails& details = EditDetails();
        details.m_nodesEvent = pEvent->Children();
        GedTakeText(details.m_nodesEvent, g_strROLE, details.m_pRole);
        GedSqueeze(details.m_nodesEvent);
    }
    if (pData) {
        CDetails& details = EditDetails();
        details.m_nodesData = pData->Children();
        // DATE is parsed into a CGedDate; TEXT lines are tidied.
        GedTakeValue(details.m_nodesData, g_strDATE, details.m_pDataDate, ParseDate);
        GedTakeValue(details.m_nodesData, g_strTEXT, details.m_pDataText, GedTidiedLines);
        GedSqueeze(details.m_nodesData);
    }
    // Multimedia and notes are taken from the leftovers before the final squeeze.
    m_multimedia.SetFrom(&m_nodes);
    m_notes.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

CGedSourceCitation::CDetails const& CGedSourceCitation::Details() const
{
    static CDetails const s_none;
    return m_pDetails ? *m_pDetails : s_none;
}

// Only writers should call this, since it allocates; readers use Details().
CGedSourceCitation::CDetails& CGedSourceCitation::EditDetails()
{
    if (!m_pDetails)
        m_pDetails.Hold(new CDetails);
    return *m_pDetails;
}

bool CGedSourceCitation::IsViable(CGed const& ged) const
{
    // A citation without a pointer is always viable; a pointer citation is viable only when it
    // resolves.
    return m_ptrSource.IsEmpty() || m_ptrSource.Resolve(ged);
}

void CGedSourceCitation::ApplyExportPruning(CGed const& ged, int const& nCode)
{
    // Codes 1 and 3 clear notes and multimedia respectively, 6 drops entries that are not viable,
    // 7 calls KeepLinkedRecords on both lists, and any other code changes nothing.
    switch (nCode) {
    case 1:
        m_notes.clear();
        break;
    case 3:
        m_multimedia.clear();
        break;
    case 6:
        m_notes.RemoveNonViable(ged);
        m_multimedia.RemoveNonViable(ged);
        break;
    case 7:
        m_notes.KeepLinkedRecords(ged);
        m_multimedia.KeepLinkedRecords(ged);
        break;
    default:
        break;
    }
}

void CGedSourceCitation::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    CDetails const& details = Details();
    QString const strNone;
    pVisitor->VisitNode(nLevel, pNode, strNone);
    // Only the parts of the form the citation was read in are visited.
    if (m_ptrSource.IsEmpty()) {
        GedVisitHeld(pVisitor, nLevel + 1, details.m_pText);
    } else {
        GedVisitHeld(pVisitor, nLevel + 1, m_pPage);
        if (details.m_pEvent) {
            pVisitor->VisitNode(nLevel + 1, details.m_pEvent->m_pNode, strNone);
            GedVisitHeld(pVisitor, nLevel + 2, details.m_pRole);
            pVisitor->VisitUnexpectedNodes(nLevel + 2, details.m_nodesEvent);
            pVisitor->EndVisit(nLevel + 1);
        }
        if (details.m_pData) {
            pVisitor->VisitNode(nLevel + 1, details.m_pData->m_pNode, strNone);
            GedVisitHeld(pVisitor, nLevel + 2, details.m_pDataDate);
            GedVisitHeld(pVisitor, nLevel + 2, details.m_pDataText);
            pVisitor->VisitUnexpectedNodes(nLevel + 2, details.m_nodesData);
            pVisitor->EndVisit(nLevel + 1);
        }
    }
    // Multimedia, notes, QUAY, then leftovers close each citation in that order.
    m_multimedia.VisitElements(nLevel + 1, pVisitor);
    m_notes.VisitElements(nLevel + 1, pVisitor);
    GedVisitHeld(pVisitor, nLevel + 1, m_pQuality);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}

void CGedSourceCitation::KeepLinkedRecord(CGed const& ged) const
{
    GedKeepLinkedRecord(ged, m_ptrSource);
}
