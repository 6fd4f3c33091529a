#pragma once

// An address: the ADDR line with its free-text lines and its ADR1 to CTRY
// lines, and the PHON, EMAIL, FAX and WWW lines that stand beside ADDR. Built
// from the holder's working list, since those lines are the holder's children.

#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/structs/GedStructUtil.h"

#include <QString>
#include <QStringList>

class CFormatter;
class CRefsIntraPageJumps;

class CGedAddressStructure
{
public:
    GED_POOLED

    CGedAddressStructure() = default;
    explicit CGedAddressStructure(CGedNodeList* pNodes);

    // Takes the address lines out of the list.
    void SetFrom(CGedNodeList* pNodes);

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    // The node is not used: the address sends its own nodes.
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;
    // The first address line, or ADR1, without a final full stop; plain text.
    QString FirstLineHTML() const;

    TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pAddrLines;
    CGedNodeList m_apAddrNodes;
    TGedHeldText m_pAdr1;
    TGedHeldText m_pAdr2;
    TGedHeldText m_pAdr3;
    TGedHeldText m_pCity;
    TGedHeldText m_pState;
    TGedHeldText m_pPostalCode;
    TGedHeldText m_pCountry;
    QStringList m_asPhones;
    CGedNodeList m_apPhoneNodes;
    QStringList m_asEmails;
    CGedNodeList m_apEmailNodes;
    QStringList m_asFaxes;
    CGedNodeList m_apFaxNodes;
    QStringList m_asWebAddresses;
    CGedNodeList m_apWebAddressNodes;
};
