// The individual's part in exports: the descendant walks that spread
// privatisation or exclusion, privatisation itself, the prune codes, and the
// order in which it hands its lines to a node visitor.

#include "ged/records/GedIndiRec.h"

#include "cmn/core/CmnText.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecHelpers.h"

#include <QVector>

namespace
{
// Walks every descendant once, however many lines lead to it and whatever
// cycles the family links hold, and applies the mark to each child met.
template<class TWalked, class TMark>
void MarkDescendants(CGedIndiRec* pStart, TWalked walked, TMark mark)
{
    // Iterative, so a deep line of descendants cannot exhaust the call stack. The walked flags are
    // never reset here, so an individual already walked from an earlier start is marked when met
    // as a child but not walked again. The start itself is only marked if it is met as someone's
    // child.
    QVector<CGedIndiRec*> stack;
    stack.append(pStart);
    while (!stack.isEmpty()) {
        CGedIndiRec* pIndi = stack.takeLast();
        if (walked(pIndi))
            continue;
        walked(pIndi) = true;
        for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse()) {
            for (CGedIndiRec const* pChild : pair.first->Children()) {
                // Children yields const pointers, while marking needs to change the child.
                CGedIndiRec* pMutableChild = const_cast<CGedIndiRec*>(pChild);
                mark(pMutableChild);
                if (!walked(pMutableChild))
                    stack.append(pMutableChild);
            }
        }
    }
}

// The given name a privatised individual is written with.
QString PrivatizedGivenName(QString const& strForenames, int nMethod)
{
    // Methods 1 to 5 choose a form, and any other value gives "Privatized". With CmnFirstLetter
    // giving each word's first letter, "john ronald reuel" becomes "J", "JRR", "john", "john RR"
    // and "john ronald reuel" for methods 1 to 5.
    QString const strPrivatized = QStringLiteral("Privatized");
    if (nMethod < 1 || nMethod > 5)
        return strPrivatized;
    QStringList const asParts = strForenames.split(QLatin1Char(' '));
    QChar const chFirst = CmnFirstLetter(asParts.first());
    // When the first word yields no letter, every method gives "Privatized", even when later words
    // have letters.
    if (chFirst.isNull())
        return strPrivatized;
    QString strLaterInitials;
    for (int i = 1; i < asParts.size(); ++i) {
        QChar const ch = CmnFirstLetter(asParts.at(i));
        if (!ch.isNull())
            strLaterInitials += ch.toUpper();
    }
    switch (nMethod) {
    case 1:
        return QString(chFirst.toUpper());
    case 2:
        return QString(chFirst.toUpper()) + strLaterInitials;
    case 3:
        return asParts.first();
    case 4:
        return strLaterInitials.isEmpty() ? asParts.first() : asParts.first() + QLatin1Char(' ') + strLaterInitials;
    default:
        return strForenames;
    }
}

// Removes each event whose tag is not in asTags.
template<class TList>
void KeepEventsWithTags(TList& events, QStringList const& asTags)
{
    GedRecRemoveStructures(events, [&asTags](auto const* pEvent) { return !asTags.contains(pEvent->m_strTag); });
}
}

void CGedIndiRec::MarkDescendantsPrivatized()
{
    MarkDescendants(
        this, [](CGedIndiRec* p) -> bool& { return p->m_fDescendantsPrivatizedWalked; },
        [](CGedIndiRec* p) { p->m_fPrivatized = true; });
}

void CGedIndiRec::MarkDescendantsExcluded()
{
    MarkDescendants(
        this, [](CGedIndiRec* p) -> bool& { return p->m_fDescendantsExcludedWalked; },
        [](CGedIndiRec* p) { p->SetExcluded(true); });
}

// A no-op unless the individual was flagged privatised, for example by MarkDescendantsPrivatized.
// Child-to-family links stay, stripped of notes and nodes, and so does the SEX line. The name is
// rebuilt from the first surname and forenames.
void CGedIndiRec::Privatize(int nMethod)
{
    if (!m_fPrivatized)
        return;
    m_pRare.Hold(nullptr);
    m_aEvents.clear();
    m_aAttributes.clear();
    m_aLdsOrdinances.clear();
    m_aSpouseToFamilyLinks.clear();
    m_pCHAN.Hold(nullptr);
    m_aNotes.clear();
    m_aCitations.clear();
    m_aMultimediaLinks.clear();
    // A privatised individual keeps only its structural links: nothing it
    // did not understand, and nothing said about its links, may leak.
    m_aUnexpectedNodes.clear();
    for (auto& pair : m_aChildToFamilyLinks) {
        pair.m_value->m_notes.clear();
        pair.m_value->m_nodes.clear();
    }

    // The name parts must be read before m_aNames is cleared below.
    QString const strSurname = Surname(0);
    QString const strForenames = Forename(0);
    m_aNames.clear();
    CGedPersonalNameStructure* pName = new CGedPersonalNameStructure();
    pName->SetGivenAndSurname(PrivatizedGivenName(strForenames, nMethod), strSurname);
    m_aNames.Append(pName, nullptr);
    // Cached dates, places and event lists would still point into the lists cleared above.
    InitCaches();
}

// The cached event pointers are nulled because they point into event lists that pruning has
// changed. Only the caches listed here are reset, and the estimate caches keep their flags.
void CGedIndiRec::ForgetEventCaches()
{
    Caches().m_fBirthDateCached = false;
    Caches().m_pBirthDateEvent = nullptr;
    Caches().m_pBirthDateStrictEvent = nullptr;
    Caches().m_fBirthPlaceCached = false;
    Caches().m_pBirthPlaceEvent = nullptr;
    Caches().m_pBirthPlaceStrictEvent = nullptr;
    Caches().m_fDeathDateCached = false;
    Caches().m_pDeathDateEvent = nullptr;
    Caches().m_pDeathDateStrictEvent = nullptr;
    Caches().m_fDeathPlaceCached = false;
    Caches().m_pDeathPlaceEvent = nullptr;
    Caches().m_pDeathPlaceStrictEvent = nullptr;
    Caches().m_fLifeSpanCached = false;
    Caches().m_fSortedEventsCached = false;
    Caches().m_fAllEventsByDateCached = false;
    Caches().m_fSortedAttributesCached = false;
    Caches().m_fSortedLdsOrdinancesCached = false;
    Caches().m_aSortedEvents.clear();
    Caches().m_aAllEventsByDate.clear();
    Caches().m_aSortedAttributes.clear();
    Caches().m_aSortedLdsOrdinances.clear();
}

// One prune code per call. The switch acts on the record's own lists, and then every code is
// passed down to names, events, links and citations so that each structure can prune itself.
void CGedIndiRec::PruneForExport(int const& nCode)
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
        m_aAttributes.clear();
        m_aLdsOrdinances.clear();
        // The event lists changed, so every cache built from them must be rebuilt.
        ForgetEventCaches();
        break;
    case GEDPRUNE_BMDEVENTS:
        // Only BIRT and DEAT events stay, while attributes and ordinances all go.
        KeepEventsWithTags(m_aEvents, QStringList{g_strBIRT, g_strDEAT});
        m_aAttributes.clear();
        m_aLdsOrdinances.clear();
        ForgetEventCaches();
        break;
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
    case GEDPRUNE_DANGLINGRECORDS:
        m_aChildToFamilyLinks.RemoveNonViable(*pGed);
        m_aSpouseToFamilyLinks.RemoveNonViable(*pGed);
        if (m_pRare) {
            m_pRare->m_aAssociations.RemoveNonViable(*pGed);
            GedRecRemoveDanglingPointers(pGed, m_pRare->m_aSUBM);
            GedRecRemoveDanglingPointers(pGed, m_pRare->m_aALIA);
            GedRecRemoveDanglingPointers(pGed, m_pRare->m_aANCI);
            GedRecRemoveDanglingPointers(pGed, m_pRare->m_aDESI);
        }
        break;
    default:
        break;
    }

    for (auto& pair : m_aNames) {
        CGedPersonalNameStructure* pName = pair.m_value;
        pName->m_pieces.PruneForExport(*pGed, nCode);
        CGedPersonalNameStructure::CVariations const& variations = pName->Variations();
        if (variations.m_pFonePieces)
            variations.m_pFonePieces->PruneForExport(*pGed, nCode);
        if (variations.m_pRomnPieces)
            variations.m_pRomnPieces->PruneForExport(*pGed, nCode);
        // Names derived from the pieces are cached, so they are rebuilt after the pieces are
        // pruned.
        pName->ResetCachedNames();
    }
    GedRecPruneStructures(pGed, m_aEvents, nCode);
    GedRecPruneStructures(pGed, m_aAttributes, nCode);
    GedRecPruneStructures(pGed, m_aLdsOrdinances, nCode);
    GedRecPruneStructures(pGed, m_aChildToFamilyLinks, nCode);
    GedRecPruneStructures(pGed, m_aSpouseToFamilyLinks, nCode);
    if (m_pRare)
        GedRecPruneStructures(pGed, m_pRare->m_aAssociations, nCode);
    if (m_pCHAN)
        m_pCHAN->m_value.PruneForExport(*pGed, nCode);
    GedRecPruneCitations(pGed, m_aCitations, nCode);
}

void CGedIndiRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    // The record line is written at level 0, then its substructures at level 1 in this fixed
    // order, then unexpected nodes, and EndVisit closes level 0.
    pVisitor->VisitNode(0, m_pNode, QString());
    GedRecVisitHeld(pVisitor, 1, Rare().m_pRESN);
    GedRecVisitStructures(pVisitor, 1, m_aNames);
    GedRecVisitHeld(pVisitor, 1, m_pSEX);
    GedRecVisitStructures(pVisitor, 1, m_aEvents);
    GedRecVisitStructures(pVisitor, 1, m_aAttributes);
    GedRecVisitStructures(pVisitor, 1, m_aLdsOrdinances);
    GedRecVisitStructures(pVisitor, 1, m_aChildToFamilyLinks);
    GedRecVisitStructures(pVisitor, 1, m_aSpouseToFamilyLinks);
    GedRecVisitPointers(pVisitor, 1, Rare().m_aSUBM);
    GedRecVisitStructures(pVisitor, 1, Rare().m_aAssociations);
    GedRecVisitPointers(pVisitor, 1, Rare().m_aALIA);
    GedRecVisitPointers(pVisitor, 1, Rare().m_aANCI);
    GedRecVisitPointers(pVisitor, 1, Rare().m_aDESI);
    GedRecVisitHeld(pVisitor, 1, Rare().m_pRFN);
    GedRecVisitHeld(pVisitor, 1, Rare().m_pAFN);
    GedRecVisitStructures(pVisitor, 1, Rare().m_aUserReferences);
    GedRecVisitHeld(pVisitor, 1, Rare().m_pRIN);
    // The change date is visited through its own node and its own hierarchy.
    if (m_pCHAN)
        m_pCHAN->m_value.VisitNodeHierarchy(m_pCHAN->m_pNode, 1, pVisitor);
    GedRecVisitStructures(pVisitor, 1, m_aNotes);
    GedRecVisitStructures(pVisitor, 1, m_aCitations);
    GedRecVisitStructures(pVisitor, 1, m_aMultimediaLinks);
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

bool CGedIndiRec::IsTaggable() const
{
    // Without a cross-reference there is no key to keep the tag under.
    return !Xref().isEmpty();
}

// The tag lives in the document's map keyed by cross-reference, not on the record. Without a
// document or a cross-reference the call does nothing, and untagging removes the key rather than
// storing false.
void CGedIndiRec::SetTagged(bool fTagged)
{
    if (!m_pGed || !IsTaggable())
        return;
    if (fTagged)
        m_pGed->m_mapTagged.insert(Xref(), true);
    else
        m_pGed->m_mapTagged.remove(Xref());
}

bool CGedIndiRec::IsTagged() const
{
    if (!m_pGed || !IsTaggable())
        return false;
    // An individual missing from the map reads as untagged.
    return m_pGed->m_mapTagged.value(Xref(), false);
}
