/*
 * Reads a PLAC line: the name always, and a CVariants block only when a FORM, FONE, ROMN, MAP or
 * NOTE child exists. Lines it does not recognise stay in m_nodes and are replayed as unexpected.
 * Variants() returns a shared empty block for plain places, so readers need no null test.
 * VisitNodeHierarchy replays the form, the phonetic and romanized variants, the map, the notes and
 * then the leftovers, in that order.
 */
#include "ged/structs/GedPlaceStructure.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/GedTags.h"

namespace {

// Every variant line of a kind, with its value and the value of its first TYPE.
void TakeVariants(CGedNodeList& nodes, QString const& strTag, CGedNodeList& variantNodes, QStringList& asValues,
                  QStringList& asTypes)
{
    // Every line of the tag is moved out. asTypes stays parallel to asValues, with an empty string
    // where a variant has no TYPE, so index i matches in Format.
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
        // The TYPE taken out of the local copy is not reported a second time among the unexpected
        // lines.
        if (CGedNode* pType = rest.Take(g_strTYPE))
            pVisitor->VisitNodeHierarchy(nLevel + 1, pType, QString());
        pVisitor->VisitUnexpectedNodes(nLevel + 1, rest);
        pVisitor->EndVisit(nLevel);
    }
}

} // namespace

CGedPlaceStructure::CGedPlaceStructure(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_strName(node.Value())
{
    // A place with no child lines keeps an empty m_nodes and no variants block.
    if (node.m_apChildren.isEmpty())
        return;
    m_nodes = node.Children();
    if (m_nodes.Find(g_strFORM) || m_nodes.Find(g_strFONE) || m_nodes.Find(g_strROMN) || m_nodes.Find(g_strMAP)
        || m_nodes.Find(g_strNOTE)) {
        CVariants* pVariants = new CVariants;
        m_pVariants.Hold(pVariants);
        GedTakeText(m_nodes, g_strFORM, pVariants->m_pForm);
        TakeVariants(m_nodes, g_strFONE, pVariants->m_apPhoneticNodes, pVariants->m_asPhonetics,
                     pVariants->m_asPhoneticTypes);
        TakeVariants(m_nodes, g_strROMN, pVariants->m_apRomanizedNodes, pVariants->m_asRomanized,
                     pVariants->m_asRomanizedTypes);
        // Only the first MAP is taken; its LATI and LONG are taken out, and its other lines stay
        // in m_apMapNodes for the visitor.
        pVariants->m_pMapNode = m_nodes.Take(g_strMAP);
        if (pVariants->m_pMapNode) {
            pVariants->m_apMapNodes = pVariants->m_pMapNode->Children();
            GedTakeText(pVariants->m_apMapNodes, g_strLATI, pVariants->m_pLatitude);
            GedTakeText(pVariants->m_apMapNodes, g_strLONG, pVariants->m_pLongitude);
            GedSqueeze(pVariants->m_apMapNodes);
        }
        // Notes are read from what is left after FORM, FONE, ROMN and MAP have been taken.
        pVariants->m_notes.SetFrom(&m_nodes);
    }
    GedSqueeze(m_nodes);
}

CGedPlaceStructure::CVariants const& CGedPlaceStructure::Variants() const
{
    static CVariants const s_none;
    return m_pVariants ? *m_pVariants : s_none;
}

QString CGedPlaceStructure::CompactNameHTML() const
{
    QStringList asParts;
    // Example: "Leeds, ,Yorkshire" gives the parts "Leeds" and "Yorkshire", which join as "Leeds,
    // Yorkshire".
    for (QString const& strPart : m_strName.split(QLatin1Char(','))) {
        QString const strTrimmed = strPart.trimmed();
        if (!strTrimmed.isEmpty())
            asParts.append(strTrimmed);
    }
    return CmnRemoveTrailingFullStop(asParts.join(QStringLiteral(", ")));
}

void CGedPlaceStructure::PruneForExport(CGed const& ged, int const& nCode)
{
    // Notes are the only part pruned; a place without variants has none.
    if (m_pVariants)
        GedPruneNotes(m_pVariants->m_notes, ged, nCode);
}

void CGedPlaceStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    // pNode is dereferenced here, so this path needs a real line.
    pVisitor->VisitNode(nLevel, pNode, pVisitor->AdjustPlacename(pNode->Value()));
    CVariants const& variants = Variants();
    GedVisitHeld(pVisitor, nLevel + 1, variants.m_pForm);
    VisitVariants(variants.m_apPhoneticNodes, nLevel + 1, pVisitor);
    VisitVariants(variants.m_apRomanizedNodes, nLevel + 1, pVisitor);
    if (variants.m_pMapNode) {
        pVisitor->VisitNode(nLevel + 1, variants.m_pMapNode, QString());
        GedVisitHeld(pVisitor, nLevel + 2, variants.m_pLatitude);
        GedVisitHeld(pVisitor, nLevel + 2, variants.m_pLongitude);
        pVisitor->VisitUnexpectedNodes(nLevel + 2, variants.m_apMapNodes);
        pVisitor->EndVisit(nLevel + 1);
    }
    variants.m_notes.VisitElements(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
