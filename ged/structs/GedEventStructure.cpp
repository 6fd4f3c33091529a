#include "ged/structs/GedEventStructure.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/GedTags.h"

CGedEventStructure::CGedEventStructure()
    : m_pFamcNode(nullptr)
    , m_fFamilyEvent(false)
    , m_fMale(false)
    , m_fFemale(false)
    , m_fAttribute(false)
{
}

void CGedEventStructure::InitFromNode(CGedNode const& node)
{
    m_strTag = node.m_strTag;
    m_nodes = node.Children();
    m_strValue = node.Value();
    GedTakeText(m_nodes, g_strTYPE, m_pType);
    GedTakeValue(m_nodes, g_strDATE, m_pDate, [](CGedNode const& date) {
        CGedDate value;
        value.Parse(date.Value());
        return value;
    });
    GedTakeValue(m_nodes, g_strPLAC, m_pPlace, [](CGedNode const& place) { return CGedPlaceStructure(place); });
    // Without an ADDR line there is no address, and PHON and the like stay unexpected.
    if (node.FindChild(g_strADDR))
        m_pAddress.Hold(new CGedAddressStructure(&m_nodes));
    GedTakeText(m_nodes, g_strAGNC, m_pAgency);
    GedTakeText(m_nodes, g_strRELI, m_pReligion);
    GedTakeText(m_nodes, g_strCAUS, m_pCause);
    GedTakeText(m_nodes, g_strRESN, m_pRestriction);
    m_pFamcNode = GedTakeValue(m_nodes, g_strFAMC, m_pFamc, [](CGedNode const& famc) {
        CGedPtr ptr;
        ptr.SetFrom(famc.Value(), GEDREC_FAM);
        return ptr;
    });
    if (m_pFamcNode) {
        m_famcNodes = m_pFamcNode->Children();
        GedTakeText(m_famcNodes, g_strADOP, m_pFamcAdop);
        GedSqueeze(m_famcNodes);
    }
    m_notes.SetFrom(&m_nodes);
    m_citations.SetFrom(&m_nodes);
    m_multimedia.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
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
        m_notes.clear();
        break;
    case 2:
        // Sources are left out: citations written in place go as well as
        // those whose source record the export deletes.
        m_citations.clear();
        break;
    case 3:
        m_multimedia.clear();
        break;
    case 6:
        m_notes.RemoveNonViable(ged);
        m_citations.RemoveNonViable(ged);
        m_multimedia.RemoveNonViable(ged);
        break;
    case 7:
        m_notes.KeepLinkedRecords(ged);
        m_citations.KeepLinkedRecords(ged);
        m_multimedia.KeepLinkedRecords(ged);
        break;
    case 9:
        // A link to a family the export left out goes with its line and ADOP.
        if (m_pFamc && !m_pFamc->m_value.Resolve(ged)) {
            m_pFamc.Hold(nullptr);
            m_pFamcNode = nullptr;
            m_famcNodes.clear();
            m_pFamcAdop.Hold(nullptr);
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
    GedVisitHeld(pVisitor, nLevel, m_pType);
    GedVisitHeld(pVisitor, nLevel, m_pDate);
    if (m_pPlace)
        m_pPlace->m_value.VisitNodeHierarchy(m_pPlace->m_pNode, nLevel, pVisitor);
    if (m_pAddress)
        m_pAddress->VisitNodeHierarchy(nullptr, nLevel, pVisitor);
    GedVisitHeld(pVisitor, nLevel, m_pAgency);
    GedVisitHeld(pVisitor, nLevel, m_pReligion);
    GedVisitHeld(pVisitor, nLevel, m_pCause);
    GedVisitHeld(pVisitor, nLevel, m_pRestriction);
    if (m_pFamcNode) {
        pVisitor->VisitNode(nLevel, m_pFamcNode, QString());
        GedVisitHeld(pVisitor, nLevel + 1, m_pFamcAdop);
        pVisitor->VisitUnexpectedNodes(nLevel + 1, m_famcNodes);
        pVisitor->EndVisit(nLevel);
    }
    m_notes.VisitElements(nLevel, pVisitor);
    m_citations.VisitElements(nLevel, pVisitor);
    m_multimedia.VisitElements(nLevel, pVisitor);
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
