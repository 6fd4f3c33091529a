// The family's part in exports: prune codes, privatisation and the order in
// which it hands its lines to a node visitor.

#include "ged/records/GedFamRec.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecHelpers.h"

// Clears the five event-derived cache flags so that the next call to SortedEvents,
// AllEventsByDate, SortedLdsSpouseSealings, MarriageDate or MarriagePlace rebuilds its result from
// the current lists. The partner and child caches are left as they are. When no cache block exists
// yet, there is nothing to clear and it returns at once.
void CGedFamRec::ForgetEventCaches()
{
    if (!m_pCaches)
        return;
    m_pCaches->m_fMarriageDateCached = false;
    m_pCaches->m_fMarriagePlaceCached = false;
    m_pCaches->m_fSortedEventsCached = false;
    m_pCaches->m_fAllEventsByDateCached = false;
    m_pCaches->m_fSortedLdsSpouseSealingsCached = false;
}

// Handles one prune code in two stages. The switch first applies the code to the family's own
// lists. Then every code, matched or not, is passed on to the events, the sealings, the change
// date and the citations, so nested structures see the same code.
void CGedFamRec::PruneForExport(int const& nCode)
{
    CGed const* pGed = m_pGed;
    switch (nCode) {
    case GEDPRUNE_NOTES:
        m_aNotes.clear();
        break;
    case GEDPRUNE_CITATIONS:
        // The SOUR records go right after this code; citations that carry
        // their source in their own text must not stay behind.
        GedRecRemoveStructures(m_aCitations, [](CGedSourceCitation const* p) { return p->m_ptrSource.IsEmpty(); });
        break;
    case GEDPRUNE_MULTIMEDIA:
        m_aMultimediaLinks.clear();
        break;
    case GEDPRUNE_ALLEVENTS:
        m_aEvents.clear();
        m_aLdsSpouseSealings.clear();
        ForgetEventCaches();
        break;
    case GEDPRUNE_BMDEVENTS: {
        // Every event whose tag is outside this list is removed. For example, a MARR event stays
        // and a DIV event goes.
        QStringList const asKept{g_strMARR, g_strMARB, g_strMARL, g_strMARC, g_strENGA};
        GedRecRemoveStructures(m_aEvents, [&asKept](CGedFamEventStructure const* p) { return !asKept.contains(p->m_strTag); });
        // Sealings are not in the kept list, so all of them go.
        m_aLdsSpouseSealings.clear();
        // The marriage caches may name events just deleted.
        ForgetEventCaches();
        break;
    }
    case GEDPRUNE_NONVIABLELINKS:
        m_aNotes.RemoveNonViable(*pGed);
        m_aCitations.RemoveNonViable(*pGed);
        m_aMultimediaLinks.RemoveNonViable(*pGed);
        break;
    case GEDPRUNE_KEEPLINKED:
        GedRecKeepNoteRecords(pGed, m_aNotes);
        GedRecKeepSourceRecords(pGed, m_aCitations);
        GedRecKeepObjectRecords(pGed, m_aMultimediaLinks);
        break;
    case GEDPRUNE_RESETCACHES:
        InitCaches();
        break;
    // Only HUSB and WIFE pass m_aUnexpectedNodes and their own tag. CHIL and SUBM go through the
    // list form of the helper.
    case GEDPRUNE_DANGLINGRECORDS:
        GedRecRemoveDanglingPointer(pGed, m_pHUSB, m_aUnexpectedNodes, g_strHUSB, GEDREC_INDI);
        GedRecRemoveDanglingPointer(pGed, m_pWIFE, m_aUnexpectedNodes, g_strWIFE, GEDREC_INDI);
        GedRecRemoveDanglingPointers(pGed, m_aCHIL);
        GedRecRemoveDanglingPointers(pGed, m_aSUBM);
        break;
    default:
        break;
    }
    // These calls also run after the switch has acted. For example, GEDPRUNE_NOTES clears the
    // family's own notes and then still reaches notes inside events and sealings.
    GedRecPruneStructures(pGed, m_aEvents, nCode);
    GedRecPruneStructures(pGed, m_aLdsSpouseSealings, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
    GedRecPruneCitations(pGed, m_aCitations, nCode);
}

// Hands the record to the visitor as a level 0 node, followed by its substructures at level 1. The
// order of the calls is the order in which lines are emitted. Unexpected nodes come after every
// known structure. EndVisit(0) must come last so that the record is closed after all of its
// children.
void CGedFamRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    GedRecVisitHeld(pVisitor, 1, m_pRESN);
    GedRecVisitStructures(pVisitor, 1, m_aEvents);
    // HUSB, WIFE and CHAN are optional holders and are visited only when present, each with its
    // own stored node.
    if (m_pHUSB)
        m_pHUSB->m_value.VisitNodeHierarchy(m_pHUSB->m_pNode, 1, pVisitor);
    if (m_pWIFE)
        m_pWIFE->m_value.VisitNodeHierarchy(m_pWIFE->m_pNode, 1, pVisitor);
    GedRecVisitPointers(pVisitor, 1, m_aCHIL);
    GedRecVisitHeld(pVisitor, 1, m_pNCHI);
    GedRecVisitPointers(pVisitor, 1, m_aSUBM);
    GedRecVisitStructures(pVisitor, 1, m_aLdsSpouseSealings);
    GedRecVisitStructures(pVisitor, 1, m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, m_pRIN);
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    GedRecVisitStructures(pVisitor, 1, m_aCitations);
    GedRecVisitStructures(pVisitor, 1, m_aMultimediaLinks);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

// Keeps only the record node and the HUSB, WIFE and CHIL links; every other list and holder is
// emptied.
void CGedFamRec::Privatize()
{
    m_pRESN.Hold(nullptr);
    m_aEvents.clear();
    m_pNCHI.Hold(nullptr);
    m_aSUBM.clear();
    m_aLdsSpouseSealings.clear();
    m_aUserReferences.clear();
    m_pRIN.Hold(nullptr);
    m_pCHAN.Hold(nullptr);
    m_aNotes.clear();
    m_aCitations.clear();
    m_aMultimediaLinks.clear();
    // Only the structural links stay; lines the family did not understand
    // could say anything.
    m_aUnexpectedNodes.clear();
    // Events and sealings are gone, so cached dates, places and sorted lists could still name
    // them. InitCaches drops them.
    InitCaches();
}
