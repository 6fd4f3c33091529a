/*
 * Holds the six name pieces taken from a node list, together with their citations and notes. It
 * prunes them for export by code and replays them to a visitor in a fixed tag order. GIVN and SURN
 * set without lines through SetGivenAndSurname are replayed through made-up nodes.
 */
#include "ged/structs/GedPersonalNamePieces.h"

#include "ged/doc/GedTags.h"

CGedPersonalNamePieces::CGedPersonalNamePieces(CGedNodeList* pNodes)
{
    // pNodes is dereferenced without a check, so it must not be null.
    GedTakeText(*pNodes, g_strNPFX, m_pNpfx);
    GedTakeText(*pNodes, g_strGIVN, m_pGivn);
    GedTakeText(*pNodes, g_strNICK, m_pNick);
    GedTakeText(*pNodes, g_strSPFX, m_pSpfx);
    GedTakeText(*pNodes, g_strSURN, m_pSurn);
    GedTakeText(*pNodes, g_strNSFX, m_pNsfx);
    m_citations.SetFrom(pNodes);
    m_notes.SetFrom(pNodes);
}

QString const& CGedPersonalNamePieces::Text(TGedHeldText const& piece)
{
    // A static empty string lets an absent piece still return a reference that outlives the call.
    static QString const s_strNone;
    return piece ? piece->m_value : s_strNone;
}

// Code 1 drops notes, 2 drops citations, 6 drops entries whose records are gone, and 7 keeps the
// linked records; other codes leave both lists alone. Every citation left then gets the same code
// for its own pruning.
void CGedPersonalNamePieces::PruneForExport(CGed const& ged, int const& nCode)
{
    if (nCode == 1) {
        m_notes.clear();
    } else if (nCode == 2) {
        m_citations.clear();  // sources are left out, those written in place too
    } else if (nCode == 6) {
        m_citations.RemoveNonViable(ged);
        m_notes.RemoveNonViable(ged);
    } else if (nCode == 7) {
        m_citations.KeepLinkedRecords(ged);
        m_notes.KeepLinkedRecords(ged);
    }
    for (auto const& element : m_citations)
        element.m_value->ApplyExportPruning(ged, nCode);
}

namespace {

// A piece made up without a line goes out on a line of its own.
void VisitMadeUp(int nLevel, QString const& strTag, QString const& strText, CGedNodeVisitor* pVisitor)
{
    CGedNode const node(strTag);
    pVisitor->VisitNodeHierarchy(nLevel, &node, strText);
}

} // namespace

void CGedPersonalNamePieces::VisitNodeHierarchy(int nLevel, CGedNodeVisitor* pVisitor) const
{
    if (m_pNpfx)
        pVisitor->VisitNodeHierarchy(nLevel, m_pNpfx->m_pNode, pVisitor->AdjustForename(m_pNpfx->m_value));
    // GIVN and SURN may have no line of their own, so they fall back to a made-up node. Only NPFX,
    // GIVN and SURN pass through the visitor's adjust hooks.
    if (m_pGivn) {
        if (m_pGivn->m_pNode)
            pVisitor->VisitNodeHierarchy(nLevel, m_pGivn->m_pNode, pVisitor->AdjustForename(m_pGivn->m_value));
        else
            VisitMadeUp(nLevel, g_strGIVN, m_pGivn->m_value, pVisitor);
    }
    GedVisitHeld(pVisitor, nLevel, m_pNick);
    GedVisitHeld(pVisitor, nLevel, m_pSpfx);
    if (m_pSurn) {
        if (m_pSurn->m_pNode)
            pVisitor->VisitNodeHierarchy(nLevel, m_pSurn->m_pNode, pVisitor->AdjustSurname(m_pSurn->m_value));
        else
            VisitMadeUp(nLevel, g_strSURN, m_pSurn->m_value, pVisitor);
    }
    GedVisitHeld(pVisitor, nLevel, m_pNsfx);
    m_citations.VisitElements(nLevel, pVisitor);
    m_notes.VisitElements(nLevel, pVisitor);
}

void CGedPersonalNamePieces::SetGivenAndSurname(QString const& strGiven, QString const& strSurname)
{
    // A null node makes VisitNodeHierarchy write these pieces through made-up lines.
    m_pGivn.Hold(new TGedValueNodePair<QString>{strGiven, nullptr});
    m_pSurn.Hold(new TGedValueNodePair<QString>{strSurname, nullptr});
}
