// The records table: registration, look-up, and the walks over all records.

#include "ged/doc/Ged.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRec.h"

#include <QSet>

bool CGed::RegisterRecord(CGedRec* pRec)
{
    // A made-up key holds "@", which no cross-reference read from a file can,
    // so a real record never loses its place to a record without one.
    QString strKey = pRec->Node() ? pRec->Node()->m_strXref : QString();
    if (strKey.isEmpty())
        strKey = QStringLiteral("?%1@").arg(m_hashRecs.size());
    auto it = m_hashRecs.find(strKey);
    if (it != m_hashRecs.end()) {
        delete pRec;
        ++m_nDuplicates;
        return false;
    }
    m_hashRecs.insert(strKey, pRec);
    m_apRecs.append(pRec);
    return true;
}

CGedRec* CGed::FindRec(QString const& strXref, EGedRecFlags recFlags) const
{
    if (m_hashRecs.isEmpty())
        return nullptr;
    CGedRec* pRec = m_hashRecs.value(strXref);
    if (!pRec || (recFlags && !(pRec->Flags() & recFlags)))
        return nullptr;
    return pRec;
}

int CGed::VisitAllRecords(CGedNodeVisitor* pVisitor, bool fWithHeader) const
{
    int nVisited = 0;
    Q_UNUSED(fWithHeader);
    for (CGedRec const* pRec : m_apRecs) {
        pRec->VisitNodeHierarchy(pVisitor);
        ++nVisited;
    }
    return nVisited;
}

void CGed::MarkNonStandardTags(CGedNode* pNode, bool fInherited)
{
    // The tags of GEDCOM 5.5; the 5.5.1 additions and user tags are not among them.
    static QSet<QString> const s_setStandard = [] {
        QSet<QString> set;
        for (QString const& strTag : GedKnownTags())
            set.insert(strTag);
        for (QString const& strTag : {g_strADR3, g_strEMAIL, g_strFACT, g_strFAX, g_strFONE, g_strLATI, g_strLONG,
                                      g_strMAP, g_strROMN, g_strWWW})
            set.remove(strTag);
        return set;
    }();
    bool fNonStandard = fInherited;
    if (!fInherited && !pNode->m_strTag.isEmpty())
        fNonStandard = !s_setStandard.contains(pNode->m_strTag);
    pNode->m_fNonStandard = fNonStandard;
    for (CGedNode* pChild : qAsConst(pNode->m_apChildren))
        MarkNonStandardTags(pChild, fNonStandard);
}

void CGed::DeleteRecords()
{
    qDeleteAll(m_apRecs);
    m_apRecs.clear();
    m_hashRecs.clear();
}
