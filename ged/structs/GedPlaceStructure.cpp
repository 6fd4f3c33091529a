#include "ged/structs/GedPlaceStructure.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/GedTags.h"

namespace {

// Every variant line of a kind, with its value and the value of its first TYPE.
void TakeVariants(CGedNodeList& nodes, QString const& strTag, CGedNodeList& variantNodes, QStringList& asValues,
                  QStringList& asTypes)
{
    variantNodes = nodes.TakeAll(strTag);
    for (CGedNode const* pNode : qAsConst(variantNodes)) {
        asValues.append(pNode->Value());
        CGedNode const* pType = pNode->FindChild(g_strTYPE);
        asTypes.append(pType ? pType->Value() : QString());
    }
}

void VisitVariants(CGedNodeList const& variantNodes, int nLevel, CGedNodeVisitor* pVisitor)
{
    for (CGedNode const* pNode : variantNodes) {
        pVisitor->VisitNode(nLevel, pNode, QString());
        CGedNodeList rest = pNode->Children();
        if (CGedNode* pType = rest.Take(g_strTYPE))
            pVisitor->VisitNodeHierarchy(nLevel + 1, pType, QString());
        pVisitor->VisitUnexpectedNodes(nLevel + 1, rest);
        pVisitor->EndVisit(nLevel);
    }
}

} // namespace

CGedPlaceStructure::CGedPlaceStructure(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
    , m_strName(node.Value())
    , m_pMapNode(nullptr)
{
    GedTakeText(m_nodes, g_strFORM, m_pForm);
    TakeVariants(m_nodes, g_strFONE, m_apPhoneticNodes, m_asPhonetics, m_asPhoneticTypes);
    TakeVariants(m_nodes, g_strROMN, m_apRomanizedNodes, m_asRomanized, m_asRomanizedTypes);
    m_pMapNode = m_nodes.Take(g_strMAP);
    if (m_pMapNode) {
        m_apMapNodes = m_pMapNode->Children();
        GedTakeText(m_apMapNodes, g_strLATI, m_pLatitude);
        GedTakeText(m_apMapNodes, g_strLONG, m_pLongitude);
        GedSqueeze(m_apMapNodes);
    }
    m_notes.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

QString CGedPlaceStructure::CompactNameHTML() const
{
    QStringList asParts;
    for (QString const& strPart : m_strName.split(QLatin1Char(','))) {
        QString const strTrimmed = strPart.trimmed();
        if (!strTrimmed.isEmpty())
            asParts.append(strTrimmed);
    }
    return CmnRemoveTrailingFullStop(asParts.join(QStringLiteral(", ")));
}

void CGedPlaceStructure::PruneForExport(CGed const& ged, int const& nCode)
{
    GedPruneNotes(m_notes, ged, nCode);
}

void CGedPlaceStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, pVisitor->AdjustPlacename(pNode->Value()));
    GedVisitHeld(pVisitor, nLevel + 1, m_pForm);
    VisitVariants(m_apPhoneticNodes, nLevel + 1, pVisitor);
    VisitVariants(m_apRomanizedNodes, nLevel + 1, pVisitor);
    if (m_pMapNode) {
        pVisitor->VisitNode(nLevel + 1, m_pMapNode, QString());
        GedVisitHeld(pVisitor, nLevel + 2, m_pLatitude);
        GedVisitHeld(pVisitor, nLevel + 2, m_pLongitude);
        pVisitor->VisitUnexpectedNodes(nLevel + 2, m_apMapNodes);
        pVisitor->EndVisit(nLevel + 1);
    }
    m_notes.VisitElements(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
