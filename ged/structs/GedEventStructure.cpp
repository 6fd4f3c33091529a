#include "ged/structs/GedEventStructure.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/GedTags.h"

CGedEventStructure::CGedEventStructure()
    : m_fFamilyEvent(false)
    , m_fMale(false)
    , m_fFemale(false)
    , m_fAttribute(false)
{
}

namespace {

// Holds the line's trimmed value when no line with its tag was held before.
bool HoldFirstText(CGedNode* pNode, TGedHeldText& held)
{
    if (held)
        return false;
    held.Hold(new TGedValueNodePair<QString>{pNode->Value(), pNode});
    return true;
}

// Takes the line as the event's link to a family, with its ADOP, in place
// of any link held before.
void HoldFamilyLink(CGedEventStructure::CRareLines& rare, CGedNode* pNode)
{
    CGedPtr ptr;
    ptr.SetFrom(pNode->Value(), GEDREC_FAM);
    rare.m_pFamc.Hold(new TGedValueNodePair<CGedPtr>{ptr, pNode});
    rare.m_pFamcNode = pNode;
    rare.m_famcNodes = pNode->Children();
    rare.m_pFamcAdop.Hold(nullptr);
    GedTakeText(rare.m_famcNodes, g_strADOP, rare.m_pFamcAdop);
    GedSqueeze(rare.m_famcNodes);
}

} // namespace

void CGedEventStructure::InitFromNode(CGedNode const& node)
{
    m_strTag = node.m_strTag;
    m_strValue = node.Value();
    // One pass over the lines: the first line of each tag is taken, the rest
    // stay in the working list in file order, as taking them one tag at a
    // time would leave them, without copying the list of every event.
    bool fAddress = false;
    for (CGedNode* pChild : node.m_apChildren) {
        QString const& strTag = pChild->m_strTag;
        bool fTaken = false;
        if (strTag == g_strDATE) {
            if (!m_pDate) {
                CGedDate date;
                date.Parse(pChild->Value());
                m_pDate.Hold(new TGedValueNodePair<CGedDate>{date, pChild});
                fTaken = true;
            }
        } else if (strTag == g_strPLAC) {
            if (!m_pPlace) {
                m_pPlace.Hold(new TGedValueNodePair<CGedPlaceStructure>{CGedPlaceStructure(*pChild), pChild});
                fTaken = true;
            }
        } else if (strTag == g_strTYPE) {
            fTaken = HoldFirstText(pChild, m_pType);
        } else if (strTag == g_strAGNC) {
            fTaken = HoldFirstText(pChild, EditRare().m_pAgency);
        } else if (strTag == g_strRELI) {
            fTaken = HoldFirstText(pChild, EditRare().m_pReligion);
        } else if (strTag == g_strCAUS) {
            fTaken = HoldFirstText(pChild, EditRare().m_pCause);
        } else if (strTag == g_strRESN) {
            fTaken = HoldFirstText(pChild, EditRare().m_pRestriction);
        } else if (strTag == g_strFAMC) {
            CRareLines& rare = EditRare();
            if (!rare.m_pFamcNode) {
                HoldFamilyLink(rare, pChild);
                fTaken = true;
            }
        } else if (strTag == g_strADDR) {
            fAddress = true;
        }
        if (!fTaken)
            m_nodes.append(pChild);
    }
    // Without an ADDR line there is no address, and PHON and the like stay unexpected.
    if (fAddress)
        EditRare().m_pAddress.Hold(new CGedAddressStructure(&m_nodes));
    if (m_nodes.Find(g_strNOTE) || m_nodes.Find(g_strOBJE)) {
        CRareLines& rare = EditRare();
        rare.m_notes.SetFrom(&m_nodes);
        rare.m_multimedia.SetFrom(&m_nodes);
    }
    m_citations.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

CGedEventStructure::CRareLines const& CGedEventStructure::Rare() const
{
    static CRareLines const s_none;
    return m_pRare ? *m_pRare : s_none;
}

CGedEventStructure::CRareLines& CGedEventStructure::EditRare()
{
    if (!m_pRare)
        m_pRare.Hold(new CRareLines);
    return *m_pRare;
}

QString CGedEventStructure::Subject() const
{
    if (m_fFamilyEvent)
        return QStringLiteral("They");
    if (m_fMale)
        return QStringLiteral("He");
    if (m_fFemale)
        return QStringLiteral("She");
    return QStringLiteral("He/she");
}

void CGedEventStructure::PruneForExport(CGed const& ged, int const& nCode)
{
    switch (nCode) {
    case 1:
        if (m_pRare)
            m_pRare->m_notes.clear();
        break;
    case 2:
        // Sources are left out: citations written in place go as well as
        // those whose source record the export deletes.
        m_citations.clear();
        break;
    case 3:
        if (m_pRare)
            m_pRare->m_multimedia.clear();
        break;
    case 6:
        if (m_pRare)
            m_pRare->m_notes.RemoveNonViable(ged);
        m_citations.RemoveNonViable(ged);
        if (m_pRare)
            m_pRare->m_multimedia.RemoveNonViable(ged);
        break;
    case 7:
        if (m_pRare)
            m_pRare->m_notes.KeepLinkedRecords(ged);
        m_citations.KeepLinkedRecords(ged);
        if (m_pRare)
            m_pRare->m_multimedia.KeepLinkedRecords(ged);
        break;
    case 9:
        // A link to a family the export left out goes with its line and ADOP;
        // the next FAMC line takes its place, as it does when the file written
        // is read again.
        while (m_pRare && m_pRare->m_pFamc && !m_pRare->m_pFamc->m_value.Resolve(ged)) {
            CRareLines& rare = *m_pRare;
            if (CGedNode* pNext = m_nodes.Take(g_strFAMC)) {
                HoldFamilyLink(rare, pNext);
            } else {
                rare.m_pFamc.Hold(nullptr);
                rare.m_pFamcNode = nullptr;
                rare.m_famcNodes.clear();
                rare.m_pFamcAdop.Hold(nullptr);
            }
        }
        break;
    default:
        break;
    }
    if (m_pPlace)
        m_pPlace->m_value.PruneForExport(ged, nCode);
    for (auto const& element : m_citations)
        element.m_value->ApplyExportPruning(ged, nCode);
}

void CGedEventStructure::VisitDetailNodes(int nLevel, CGedNodeVisitor* pVisitor) const
{
    CRareLines const& rare = Rare();
    GedVisitHeld(pVisitor, nLevel, m_pType);
    GedVisitHeld(pVisitor, nLevel, m_pDate);
    if (m_pPlace)
        m_pPlace->m_value.VisitNodeHierarchy(m_pPlace->m_pNode, nLevel, pVisitor);
    if (rare.m_pAddress)
        rare.m_pAddress->VisitNodeHierarchy(nullptr, nLevel, pVisitor);
    GedVisitHeld(pVisitor, nLevel, rare.m_pAgency);
    GedVisitHeld(pVisitor, nLevel, rare.m_pReligion);
    GedVisitHeld(pVisitor, nLevel, rare.m_pCause);
    GedVisitHeld(pVisitor, nLevel, rare.m_pRestriction);
    if (rare.m_pFamcNode) {
        pVisitor->VisitNode(nLevel, rare.m_pFamcNode, QString());
        GedVisitHeld(pVisitor, nLevel + 1, rare.m_pFamcAdop);
        pVisitor->VisitUnexpectedNodes(nLevel + 1, rare.m_famcNodes);
        pVisitor->EndVisit(nLevel);
    }
    rare.m_notes.VisitElements(nLevel, pVisitor);
    m_citations.VisitElements(nLevel, pVisitor);
    rare.m_multimedia.VisitElements(nLevel, pVisitor);
}

void CGedEventStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    VisitDetailNodes(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}

QString CGedEventStructure::SummaryText() const
{
    QString const strText = !m_strValue.isEmpty() ? m_strValue : (m_pType ? m_pType->m_value : QString());
    return strText.isEmpty() ? QString() : CmnEllipsisText(QStringList{strText}, 10, 80);
}
