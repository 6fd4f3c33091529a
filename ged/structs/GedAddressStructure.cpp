/*
 * Builds an address from a holder's working list of lines. SetFrom takes the ADDR line, with its
 * ADR1 to CTRY sublines, and every PHON, EMAIL, FAX and WWW line out of that list, so the holder
 * sees only what is left. Each value is stored beside the node it came from. VisitNodeHierarchy
 * later replays those nodes to a visitor in a fixed order. FirstLineHTML picks a one-line summary
 * from the parsed values.
 */
#include "ged/structs/GedAddressStructure.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/GedTags.h"

CGedAddressStructure::CGedAddressStructure(CGedNodeList* pNodes)
{
    SetFrom(pNodes);
}

void CGedAddressStructure::SetFrom(CGedNodeList* pNodes)
{
    // The ADDR value becomes tidied text lines. Its children form a separate working list from
    // which each subfield is taken. Whatever stays in m_apAddrNodes after the takes is what the
    // visitor reports as unexpected under ADDR.
    if (CGedNode* pAddr = GedTakeValue(*pNodes, g_strADDR, m_pAddrLines, GedTidiedLines)) {
        m_apAddrNodes = pAddr->Children();
        GedTakeText(m_apAddrNodes, g_strADR1, m_pAdr1);
        GedTakeText(m_apAddrNodes, g_strADR2, m_pAdr2);
        GedTakeText(m_apAddrNodes, g_strADR3, m_pAdr3);
        GedTakeText(m_apAddrNodes, g_strCITY, m_pCity);
        GedTakeText(m_apAddrNodes, g_strSTAE, m_pState);
        GedTakeText(m_apAddrNodes, g_strPOST, m_pPostalCode);
        GedTakeText(m_apAddrNodes, g_strCTRY, m_pCountry);
        GedSqueeze(m_apAddrNodes);
    }
    // These run whether or not ADDR was found, because these lines are siblings of ADDR rather
    // than its children. The node lists serve the visitor, and the value lists serve formatting.
    m_apPhoneNodes = pNodes->TakeAll(g_strPHON);
    m_asPhones = m_apPhoneNodes.Values();
    m_apEmailNodes = pNodes->TakeAll(g_strEMAIL);
    m_asEmails = m_apEmailNodes.Values();
    m_apFaxNodes = pNodes->TakeAll(g_strFAX);
    m_asFaxes = m_apFaxNodes.Values();
    m_apWebAddressNodes = pNodes->TakeAll(g_strWWW);
    m_asWebAddresses = m_apWebAddressNodes.Values();
}

void CGedAddressStructure::VisitNodeHierarchy(CGedNode const*, int nLevel, CGedNodeVisitor* pVisitor) const
{
    // Without ADDR, no ADR1 to CTRY field was ever filled, so only the PHON to WWW lines are sent.
    // They go at the holder's own level, since they stand beside ADDR.
    if (m_pAddrLines) {
        pVisitor->VisitNode(nLevel, m_pAddrLines->m_pNode, QString());
        GedVisitHeld(pVisitor, nLevel + 1, m_pAdr1);
        GedVisitHeld(pVisitor, nLevel + 1, m_pAdr2);
        GedVisitHeld(pVisitor, nLevel + 1, m_pAdr3);
        GedVisitHeld(pVisitor, nLevel + 1, m_pCity);
        GedVisitHeld(pVisitor, nLevel + 1, m_pState);
        GedVisitHeld(pVisitor, nLevel + 1, m_pPostalCode);
        GedVisitHeld(pVisitor, nLevel + 1, m_pCountry);
        pVisitor->VisitUnexpectedNodes(nLevel + 1, m_apAddrNodes);
        pVisitor->EndVisit(nLevel);
    }
    for (CGedNodeList const* pList : {&m_apPhoneNodes, &m_apEmailNodes, &m_apFaxNodes, &m_apWebAddressNodes})
        for (CGedNode const* pNode : *pList)
            pVisitor->VisitNodeHierarchy(nLevel, pNode, QString());
}

QString CGedAddressStructure::FirstLineHTML() const
{
    QString strText;
    // A free-text ADDR line wins over ADR1. With neither, an empty string is passed through.
    if (m_pAddrLines && !m_pAddrLines->m_value.isEmpty())
        strText = m_pAddrLines->m_value.first();
    else if (m_pAdr1)
        strText = m_pAdr1->m_value;
    return CmnRemoveTrailingFullStop(strText);
}
