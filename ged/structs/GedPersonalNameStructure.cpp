/*
 * Reads a NAME line into its value, TYPE, pieces and at most one FONE and one ROMN variation, and
 * leaves every other child line in m_nodes so the visitor can replay it as unexpected. The
 * variations block is allocated only for a name that has a FONE or ROMN child. Variations() hands
 * out a shared empty block in all other cases. Construction, PruneForExport and SetGivenAndSurname
 * each end by dropping the cached display forms, so they are rebuilt on next use.
 * GedSplitNameAtSlashes and GedFormatNameValue turn a "given /surname/ suffix" value into display
 * text.
 */
#include "ged/structs/GedPersonalNameStructure.h"

#include "ged/doc/GedTags.h"
#include "ged/format/CaseConversion.h"

CGedPersonalNameStructure::CGedPersonalNameStructure()
{
    ResetCachedNames();
}

namespace {

// Takes a variation line (FONE or ROMN) with its TYPE and its pieces.
CGedNode const* TakeVariation(CGedNodeList& nodes, QString const& strTag, TGedHeldText& value,
                              CGedNodeList& variationNodes, TGedHeldText& type,
                              TCmnHoldPtr<CGedPersonalNamePieces>& pieces)
{
    // When no line of the tag exists, the result is null and the other outputs are left as they
    // were, so VisitVariation skips the variation.
    CGedNode const* pNode = GedTakeText(nodes, strTag, value);
    if (pNode) {
        // TYPE is taken before the pieces read the list, and whatever remains in variationNodes is
        // later replayed by VisitVariation as unexpected lines.
        variationNodes = pNode->Children();
        GedTakeText(variationNodes, g_strTYPE, type);
        pieces.Hold(new CGedPersonalNamePieces(&variationNodes));
        GedSqueeze(variationNodes);
    }
    return pNode;
}

void VisitVariation(CGedNode const* pNode, TGedHeldText const& type, CGedNodeList const& variationNodes,
                    TCmnHoldPtr<CGedPersonalNamePieces> const& pieces, int nLevel, CGedNodeVisitor* pVisitor)
{
    if (!pNode)
        return;
    // Replays in a fixed order: the line, its TYPE, its pieces, its leftovers, then the closing
    // EndVisit.
    pVisitor->VisitNode(nLevel, pNode, pVisitor->AdjustFullname(pNode->Value()));
    GedVisitHeld(pVisitor, nLevel + 1, type);
    if (pieces)
        pieces->VisitNodeHierarchy(nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, variationNodes);
    pVisitor->EndVisit(nLevel);
}

} // namespace

// m_pieces reads from &m_nodes, which works only because m_nodes is declared before m_pieces and
// is already filled when m_pieces is built; reordering those fields would break it.
CGedPersonalNameStructure::CGedPersonalNameStructure(CGedNode const& node)
    : m_strTag(node.m_strTag)
    , m_nodes(node.Children())
    , m_strValue(node.Value())
    , m_pieces(&m_nodes)
{
    GedTakeText(m_nodes, g_strTYPE, m_pType);
    // The Find test keeps names without FONE or ROMN from allocating a CVariations.
    if (m_nodes.Find(g_strFONE) || m_nodes.Find(g_strROMN)) {
        CVariations* pVariations = new CVariations;
        m_pVariations.Hold(pVariations);
        CVariations& v = *pVariations;
        v.m_pFoneNode = TakeVariation(m_nodes, g_strFONE, v.m_pFone, v.m_nodesFone, v.m_pFoneType, v.m_pFonePieces);
        v.m_pRomnNode = TakeVariation(m_nodes, g_strROMN, v.m_pRomn, v.m_nodesRomn, v.m_pRomnType, v.m_pRomnPieces);
    }
    GedSqueeze(m_nodes);
    ResetCachedNames();
}

CGedPersonalNameStructure::CVariations const& CGedPersonalNameStructure::Variations() const
{
    // Its node pointers are null, so VisitVariation returns at once for a name without variations.
    static CVariations const s_none;
    return m_pVariations ? *m_pVariations : s_none;
}

void CGedPersonalNameStructure::PruneForExport(CGed const& ged, int const& nCode)
{
    m_pieces.PruneForExport(ged, nCode);
    if (m_pVariations && m_pVariations->m_pFonePieces)
        m_pVariations->m_pFonePieces->PruneForExport(ged, nCode);
    if (m_pVariations && m_pVariations->m_pRomnPieces)
        m_pVariations->m_pRomnPieces->PruneForExport(ged, nCode);
    // The pieces may have changed, so the cached display forms are dropped.
    ResetCachedNames();
}

void CGedPersonalNameStructure::VisitNodeHierarchy(CGedNode const* pNode, int nLevel,
                                                   CGedNodeVisitor* pVisitor) const
{
    if (!pNode) {
        // A made-up name gets a temporary NAME node carrying m_strValue, without AdjustFullname,
        // TYPE or variations.
        CGedNode const name(g_strNAME);
        pVisitor->VisitNode(nLevel, &name, m_strValue);
        m_pieces.VisitNodeHierarchy(nLevel + 1, pVisitor);
        pVisitor->EndVisit(nLevel);
        return;
    }
    // Children go out as TYPE, pieces, FONE, ROMN, then the leftover lines.
    pVisitor->VisitNode(nLevel, pNode, pVisitor->AdjustFullname(pNode->Value()));
    GedVisitHeld(pVisitor, nLevel + 1, m_pType);
    m_pieces.VisitNodeHierarchy(nLevel + 1, pVisitor);
    CVariations const& v = Variations();
    VisitVariation(v.m_pFoneNode, v.m_pFoneType, v.m_nodesFone, v.m_pFonePieces, nLevel + 1, pVisitor);
    VisitVariation(v.m_pRomnNode, v.m_pRomnType, v.m_nodesRomn, v.m_pRomnPieces, nLevel + 1, pVisitor);
    pVisitor->VisitUnexpectedNodes(nLevel + 1, m_nodes);
    pVisitor->EndVisit(nLevel);
}

void CGedPersonalNameStructure::SetGivenAndSurname(QString const& strGiven, QString const& strSurname)
{
    // For example, "John" and "Smith" give "John /Smith/".
    m_strValue = QStringLiteral("%1 /%2/").arg(strGiven, strSurname);
    m_pieces.SetGivenAndSurname(strGiven, strSurname);
    ResetCachedNames();
}

CGedPersonalNameStructure::CCaches::CCaches()
    : m_eFullNameForenameCase(NONE)
    , m_eFullNameSurnameCase(NONE)
    , m_eSurnameFirstForenameCase(NONE)
    , m_eSurnameFirstSurnameCase(NONE)
    , m_eForenamesCase(NONE)
    , m_eSurnameCase(NONE)
    , m_eIndexForenameCase(NONE)
    , m_eIndexSurnameCase(NONE)
    , m_eFamiliarNameCase(NONE)
{
}

void CGedPersonalNameStructure::ResetCachedNames()
{
    // Caches() allocates a fresh block on the next read, with every case field at NONE.
    m_pCaches.Hold(nullptr);
}

void GedSplitNameAtSlashes(QString const& strValue, QString* pstrGiven, QString* pstrSurname, QString* pstrSuffix)
{
    // Trimmed views, so that each wanted part is copied once; the name forms ask for it often.
    int const nFirst = strValue.indexOf(QLatin1Char('/'));
    // Example: "John /Smith/ Jr" gives nFirst 5 and nSecond 11, so given is "John", surname is
    // midRef(6, 5) "Smith" and suffix is "Jr". Without a slash, the whole trimmed value is the
    // given part. "Ann /Lee" has no second slash, so the surname runs to the end.
    int const nSecond = nFirst < 0 ? -1 : strValue.indexOf(QLatin1Char('/'), nFirst + 1);
    if (pstrGiven)
        *pstrGiven = nFirst < 0 ? strValue.trimmed() : strValue.leftRef(nFirst).trimmed().toString();
    if (pstrSurname)
        *pstrSurname = nFirst < 0 ? QString()
                                  : (nSecond < 0 ? strValue.midRef(nFirst + 1)
                                                 : strValue.midRef(nFirst + 1, nSecond - nFirst - 1))
                                        .trimmed()
                                        .toString();
    if (pstrSuffix)
        *pstrSuffix = nSecond < 0 ? QString() : strValue.midRef(nSecond + 1).trimmed().toString();
}

QString GedFormatNameValue(QString const& strValue, int eForenameCase, int eSurnameCase)
{
    QString strGiven, strSurname, strSuffix;
    GedSplitNameAtSlashes(strValue, &strGiven, &strSurname, &strSuffix);
    QString strResult = GedApplyCaseConversion(eForenameCase, strGiven);
    // The suffix is joined to the surname before conversion, so eSurnameCase applies to it as
    // well.
    if (!strSuffix.isEmpty())
        strSurname += QLatin1Char(' ') + strSuffix;
    strSurname = GedApplyCaseConversion(eSurnameCase, strSurname.trimmed());
    // An empty given part adds no leading space, and an empty surname adds nothing.
    if (!strSurname.isEmpty()) {
        if (!strResult.isEmpty())
            strResult += QLatin1Char(' ');
        strResult += strSurname;
    }
    return strResult;
}
