/*
 * Parses a FAMC line into a family pointer, PEDI and STAT text, and notes, keeping the leftover
 * child lines for the visitor. The two pedigree methods turn PEDI into display words, matching the
 * known words without regard to case. PruneForExport works only on the notes. VisitNodeHierarchy
 * replays the lines in the order they were parsed.
 */
#include "ged/structs/GedChildToFamilyLink.h"

#include "ged/doc/GedTags.h"

CGedChildToFamilyLink::CGedChildToFamilyLink(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
{
    m_ptrFamily.SetFrom(node.m_asValue.value(0), GEDREC_FAM);
    GedTakeText(m_nodes, g_strPEDI, m_pPedigree);
    GedTakeText(m_nodes, g_strSTAT, m_pStatus);
    m_notes.SetFrom(&m_nodes);
    GedSqueeze(m_nodes);
}

bool CGedChildToFamilyLink::IsViable(CGed const& ged) const
{
    return m_ptrFamily.Resolve(ged);
}

QString CGedChildToFamilyLink::PedigreeParentsText() const
{
    if (!m_pPedigree)
        return QString();
    // The known words are matched without regard to case, but any other value is quoted as
    // written. For example, "step" gives "Other Parents ('step')".
    QString const strUpper = m_pPedigree->m_value.toUpper();
    if (strUpper == QLatin1String("ADOPTED"))
        return QStringLiteral("Adoptive Parents");
    if (strUpper == QLatin1String("FOSTER"))
        return QStringLiteral("Foster Parents");
    if (strUpper == QLatin1String("SEALING"))
        return QStringLiteral("Sealing Parents");
    return QStringLiteral("Other Parents ('%1')").arg(m_pPedigree->m_value);
}

QString CGedChildToFamilyLink::PedigreeChildText() const
{
    if (!m_pPedigree)
        return QString();
    QString const strUpper = m_pPedigree->m_value.toUpper();
    if (strUpper == QLatin1String("ADOPTED"))
        return QStringLiteral("Adopted");
    if (strUpper == QLatin1String("FOSTER"))
        return QStringLiteral("Fostered");
    if (strUpper == QLatin1String("SEALING"))
        return QStringLiteral("Sealed");
    // Here BIRTH gives empty text. PedigreeParentsText has no BIRTH case, so there "birth" gives
    // "Other Parents ('birth')".
    if (strUpper == QLatin1String("BIRTH"))
        return QString();
    return QStringLiteral("'%1'").arg(m_pPedigree->m_value);
}

void CGedChildToFamilyLink::PruneForExport(CGed const& ged, int const& nCode)
{
    GedPruneNotes(m_notes, ged, nCode);
}

void CGedChildToFamilyLink::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(nLevel, pNode, QString());
    GedVisitHeld(pVisitor, nLevel + 1, m_pPedigree);
    GedVisitHeld(pVisitor, nLevel + 1, m_pStatus);
    m_notes.VisitElements(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}
