/*
 * Builds the HEAD record from its GEDCOM lines and writes it back out. The constructor copies each
 * level's child list and takes out the lines it knows, storing each as a parsed value paired with
 * its node, so whatever stays in that level's list is the unexpected remainder. VisitNodeHierarchy
 * replays the known lines in a fixed order at levels 0 to 3, with each level's unexpected lines
 * after its known ones, and closes every opened node with EndVisit at its own level. Format shows
 * the same values as labelled fields. PruneForExport and CollectRefs deal only with the SUBM and
 * SUBN pointers.
 */
#include "ged/records/GedHeadRec.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedTags.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedRecSettings.h"

namespace
{
// A header date counts only when it names exactly one day.
void TakeDay(CGedNodeList& list, QString const& strTag, TCmnHoldPtr<TGedValueNodePair<CCmnDate> >& holder,
             CGedNode** ppNode = nullptr)
{
    // Taking the line out of the working list is what keeps it from being visited a second time
    // with that level's unexpected lines.
    CGedNode* pNode = list.Take(strTag);
    // The node is reported even when it is null, so the caller can test it to learn whether the
    // line was present.
    if (ppNode)
        *ppNode = pNode;
    if (!pNode)
        return;
    CCmnDate date = CCmnDate::FromGedcomString(pNode->Value());
    // Both cases are blanked: a first day number of 0, and a first day that differs from the last.
    // A month date such as "JAN 2000" covers more than one day, so its first and last day numbers
    // differ and it becomes an empty date. "1 JAN 2000" names a single day and is kept.
    if (date.FirstDayNumber() == 0 || date.FirstDayNumber() != date.LastDayNumber())
        date = CCmnDate();
    // The node is held even when the date was blanked, so the line still reaches the visitor
    // through the holder.
    holder.Hold(new TGedValueNodePair<CCmnDate>{date, pNode});
}

// Takes a line whose own lines are read in turn: its node and a working
// list of its children.
CGedNode* Open(CGedNodeList& list, QString const& strTag, CGedNodeList& children)
{
    // Children are copied only when the line exists; otherwise the caller's list is left as it
    // was, so the caller must test the returned node before reading that list.
    CGedNode* pNode = list.Take(strTag);
    if (pNode)
        children = pNode->Children();
    return pNode;
}
}

// Each nested level starts from a copy of its node's children, and its sub-lines are taken from
// that copy, so the leftovers of every level are kept apart.
CGedHeadRec::CGedHeadRec(CGed* pGed, CGedNode* pNode)
    : CGedRec(pGed, pNode, GEDREC_HEAD),
      m_pSOURNode(nullptr),
      m_pSOURCORPNode(nullptr),
      m_pSOURDATANode(nullptr),
      m_pDATENode(nullptr),
      m_pGEDCNode(nullptr),
      m_pCHARNode(nullptr),
      m_pPLACNode(nullptr)
{
    // Whatever the takes below leave in this list is what VisitNodeHierarchy passes on as
    // unexpected at level 1.
    m_aUnexpectedNodes = pNode->Children();
    m_pSOURNode = GedTakeText(m_aUnexpectedNodes, g_strSOUR, m_pSOUR);
    if (m_pSOURNode) {
        m_aSOURUnexpectedNodes = m_pSOURNode->Children();
        GedTakeText(m_aSOURUnexpectedNodes, g_strVERS, m_pSOURVERS);
        GedTakeText(m_aSOURUnexpectedNodes, g_strNAME, m_pSOURNAME);
        m_pSOURCORPNode = GedTakeText(m_aSOURUnexpectedNodes, g_strCORP, m_pSOURCORP);
        if (m_pSOURCORPNode) {
            m_aSOURCORPUnexpectedNodes = m_pSOURCORPNode->Children();
            // The address structure takes its own lines out of the CORP list before anything else
            // reads it, leaving only what it did not recognise.
            CGedAddressStructure* pAddress = new CGedAddressStructure();
            pAddress->SetFrom(&m_aSOURCORPUnexpectedNodes);
            m_pSOURCORPAddress.Hold(pAddress);
        }
        m_pSOURDATANode = GedTakeText(m_aSOURUnexpectedNodes, g_strDATA, m_pSOURDATA);
        if (m_pSOURDATANode) {
            m_aSOURDATAUnexpectedNodes = m_pSOURDATANode->Children();
            TakeDay(m_aSOURDATAUnexpectedNodes, g_strDATE, m_pSOURDATADATE);
            GedRecTakeLines(m_aSOURDATAUnexpectedNodes, g_strCOPR, m_pSOURDATACOPR);
        }
    }
    GedTakeText(m_aUnexpectedNodes, g_strDEST, m_pDEST);
    // The DATE node is returned separately because its TIME child is read from it below, and the
    // visitor opens it even when the date was blanked.
    TakeDay(m_aUnexpectedNodes, g_strDATE, m_pDATE, &m_pDATENode);
    if (m_pDATENode) {
        m_aDATEUnexpectedNodes = m_pDATENode->Children();
        // TIME is parsed by CGedTime straight from the raw value; nothing here checks the result.
        if (CGedNode* pTime = m_aDATEUnexpectedNodes.Take(g_strTIME))
            m_pDATETIME.Hold(new TGedValueNodePair<CGedTime>{CGedTime(pTime->Value()), pTime});
    }
    // SUBM and SUBN hold pointers that must name records of the given type; PruneForExport can
    // drop them later.
    GedRecTakePointer(m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM, m_pSUBM);
    GedRecTakePointer(m_aUnexpectedNodes, g_strSUBN, GEDREC_SUBN, m_pSUBN);
    GedTakeText(m_aUnexpectedNodes, g_strFILE, m_pFILE);
    GedTakeText(m_aUnexpectedNodes, g_strCOPR, m_pCOPR);
    // No value of GEDC or PLAC is kept, only their sub-lines, hence Open rather than GedTakeText.
    m_pGEDCNode = Open(m_aUnexpectedNodes, g_strGEDC, m_aGEDCUnexpectedNodes);
    if (m_pGEDCNode) {
        GedTakeText(m_aGEDCUnexpectedNodes, g_strVERS, m_pGEDCVERS);
        GedTakeText(m_aGEDCUnexpectedNodes, g_strFORM, m_pGEDCFORM);
    }
    m_pCHARNode = GedTakeText(m_aUnexpectedNodes, g_strCHAR, m_pCHAR);
    if (m_pCHARNode) {
        m_aCHARUnexpectedNodes = m_pCHARNode->Children();
        GedTakeText(m_aCHARUnexpectedNodes, g_strVERS, m_pCHARVERS);
    }
    GedTakeText(m_aUnexpectedNodes, g_strLANG, m_pLANG);
    m_pPLACNode = Open(m_aUnexpectedNodes, g_strPLAC, m_aPLACUnexpectedNodes);
    if (m_pPLACNode)
        GedTakeText(m_aPLACUnexpectedNodes, g_strFORM, m_pPLACFORM);
    GedRecTakeLines(m_aUnexpectedNodes, g_strNOTE, m_pNOTE);
}

// The default copy copies the raw node pointers, so a clone refers to the same nodes as its
// source.
CGedHeadRec::CGedHeadRec(CGedHeadRec const& other) = default;

CGedHeadRec::~CGedHeadRec() = default;

CGedRec* CGedHeadRec::Clone() const
{
    return new CGedHeadRec(*this);
}

// The type argument is ignored: every kind of display text for the header is the same word.
QString CGedHeadRec::DisplayText(int) const
{
    return QStringLiteral("Header");
}

// Only two prune codes are handled here; any other code leaves the record unchanged.
void CGedHeadRec::PruneForExport(int const& nCode)
{
    if (nCode == GEDPRUNE_DANGLINGRECORDS) {
        // Each call receives the held pointer, the top-level list, the tag and the expected record
        // type, so a dangling pointer can be dealt with together with its line.
        GedRecRemoveDanglingPointer(m_pGed, m_pSUBM, m_aUnexpectedNodes, g_strSUBM, GEDREC_SUBM);
        GedRecRemoveDanglingPointer(m_pGed, m_pSUBN, m_aUnexpectedNodes, g_strSUBN, GEDREC_SUBN);
    } else if (nCode == GEDPRUNE_RESETCACHES) {
        // Only the base record's caches are reset; the header declares no caches of its own.
        InitBaseCaches();
    }
}

// The order here is the order in which lines are written. A new nested line needs its own
// VisitNode, then its children at one level deeper, then its unexpected list, then EndVisit at its
// own level, or the levels no longer pair up.
void CGedHeadRec::VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNode(0, m_pNode, QString());
    if (m_pSOURNode) {
        pVisitor->VisitNode(1, m_pSOURNode, QString());
        GedRecVisitHeld(pVisitor, 2, m_pSOURVERS);
        GedRecVisitHeld(pVisitor, 2, m_pSOURNAME);
        if (m_pSOURCORPNode) {
            pVisitor->VisitNode(2, m_pSOURCORPNode, QString());
            // The address is visited with no node of its own, at level 3, because its lines hang
            // directly under CORP.
            if (m_pSOURCORPAddress)
                m_pSOURCORPAddress->VisitNodeHierarchy(nullptr, 3, pVisitor);
            pVisitor->VisitUnexpectedNodes(3, m_aSOURCORPUnexpectedNodes);
            pVisitor->EndVisit(2);
        }
        if (m_pSOURDATANode) {
            pVisitor->VisitNode(2, m_pSOURDATANode, QString());
            GedRecVisitHeld(pVisitor, 3, m_pSOURDATADATE);
            GedRecVisitHeld(pVisitor, 3, m_pSOURDATACOPR);
            pVisitor->VisitUnexpectedNodes(3, m_aSOURDATAUnexpectedNodes);
            pVisitor->EndVisit(2);
        }
        pVisitor->VisitUnexpectedNodes(2, m_aSOURUnexpectedNodes);
        pVisitor->EndVisit(1);
    }
    GedRecVisitHeld(pVisitor, 1, m_pDEST);
    if (m_pDATENode) {
        pVisitor->VisitNode(1, m_pDATENode, QString());
        GedRecVisitHeld(pVisitor, 2, m_pDATETIME);
        pVisitor->VisitUnexpectedNodes(2, m_aDATEUnexpectedNodes);
        pVisitor->EndVisit(1);
    }
    // Pointers are visited through the pointer value itself, together with the node they were read
    // from.
    if (m_pSUBM)
        m_pSUBM->m_value.VisitNodeHierarchy(m_pSUBM->m_pNode, 1, pVisitor);
    if (m_pSUBN)
        m_pSUBN->m_value.VisitNodeHierarchy(m_pSUBN->m_pNode, 1, pVisitor);
    GedRecVisitHeld(pVisitor, 1, m_pFILE);
    GedRecVisitHeld(pVisitor, 1, m_pCOPR);
    if (m_pGEDCNode) {
        pVisitor->VisitNode(1, m_pGEDCNode, QString());
        GedRecVisitHeld(pVisitor, 2, m_pGEDCVERS);
        GedRecVisitHeld(pVisitor, 2, m_pGEDCFORM);
        pVisitor->VisitUnexpectedNodes(2, m_aGEDCUnexpectedNodes);
        pVisitor->EndVisit(1);
    }
    if (m_pCHARNode) {
        // Only CHAR takes a value from the visitor instead of an empty string, so the character
        // set written can differ from the one read.
        pVisitor->VisitNode(1, m_pCHARNode, pVisitor->HeadCharParam());
        if (pVisitor->EmitHeadCharVers()) {
            GedRecVisitHeld(pVisitor, 2, m_pCHARVERS);
            pVisitor->VisitUnexpectedNodes(2, m_aCHARUnexpectedNodes);
        } else {
            // A version of the character set read goes with it, the second
            // one too: it would be taken as the first when read back.
            CGedNodeList others = m_aCHARUnexpectedNodes;
            others.TakeAll(g_strVERS);
            pVisitor->VisitUnexpectedNodes(2, others);
        }
        pVisitor->EndVisit(1);
    } else {
        // When the file had no CHAR, the visitor may still ask for one; an empty answer writes
        // nothing.
        QString const strChar = pVisitor->HeadCharWhenMissing();
        if (!strChar.isEmpty()) {
            // The node lives on the stack only for this block, so the visitor must not keep its
            // address past EndVisit.
            CGedNode const charNode(g_strCHAR);
            pVisitor->VisitNode(1, &charNode, strChar);
            pVisitor->EndVisit(1);
        }
    }
    GedRecVisitHeld(pVisitor, 1, m_pLANG);
    if (m_pPLACNode) {
        pVisitor->VisitNode(1, m_pPLACNode, QString());
        GedRecVisitHeld(pVisitor, 2, m_pPLACFORM);
        pVisitor->VisitUnexpectedNodes(2, m_aPLACUnexpectedNodes);
        pVisitor->EndVisit(1);
    }
    GedRecVisitHeld(pVisitor, 1, m_pNOTE);
    // Unrecognised top-level lines come last, after every known line and just before the record is
    // closed.
    pVisitor->VisitUnexpectedNodes(1, m_aUnexpectedNodes);
    pVisitor->EndVisit(0);
}

// Fields are written in a fixed order. Labels are tag paths such as "SOUR.VERS" when the writer
// uses tags, and words such as "Version Number" otherwise.
CFormattedOutput CGedHeadRec::Format(ERefsFlags, CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // The writer records its jump marks in this copy, and the footnote field below then reads
    // them.
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    if (writer.WritesOwnFields()) {
        // One date pattern, read from the document, serves both dates.
        QString const strPattern = GedRecDateFormat(formatter.m_pGed);
        auto label = [fTags](char const* pszTag, char const* pszWords) {
            return QString::fromLatin1(fTags ? pszTag : pszWords);
        };
        // A held date is written even when TakeDay blanked it; only a line that was absent is
        // skipped here.
        auto day = [&](QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<CCmnDate> > const& holder) {
            if (holder)
                writer.Text(strLabel, holder->m_value.Format(strPattern, 1),
                            GedFormatDateHTML(holder->m_value, strPattern, 1));
        };
        writer.Value(label("SOUR", "Approved System ID"), m_pSOUR);
        writer.Value(label("SOUR.VERS", "Version Number"), m_pSOURVERS);
        writer.Value(label("SOUR.NAME", "Product Name"), m_pSOURNAME);
        writer.Value(label("SOUR.CORP", "Business Name"), m_pSOURCORP);
        // The address goes through the formatter's structure output rather than the writer, headed
        // "Address" in tag mode and "Business Address" otherwise.
        if (m_pSOURCORPAddress)
            output.Append(formatter.FormatStruc(*m_pSOURCORPAddress, label("SOUR.CORP", "Business Address"),
                                                fTags ? QStringLiteral("Address") : QStringLiteral("Business Address")));
        writer.Value(label("SOUR.DATA", "Source Data"), m_pSOURDATA);
        day(label("SOUR.DATA.DATE", "Publication Date"), m_pSOURDATADATE);
        writer.Lines(label("SOUR.DATA.COPR", "Data Copyright"), m_pSOURDATACOPR, false);
        writer.Value(label("DEST", "Destination"), m_pDEST);
        day(label("DATE", "Transmission Date"), m_pDATE);
        if (m_pDATETIME)
            writer.Text(label("DATE.TIME", "Transmission Time"), m_pDATETIME->m_value.Format(),
                        m_pDATETIME->m_value.FormatHTML());
        if (m_pSUBM)
            writer.Pointer(label("SUBM", "Submitter"), m_pSUBM->m_value);
        if (m_pSUBN)
            writer.Pointer(label("SUBN", "Submission"), m_pSUBN->m_value);
        writer.Value(label("FILE", "File Name"), m_pFILE);
        writer.Value(label("COPR", "File Copyright"), m_pCOPR);
        writer.Value(label("GEDC.VERS", "GEDCOM Version"), m_pGEDCVERS);
        writer.Value(label("GEDC.FORM", "GEDCOM Form"), m_pGEDCFORM);
        writer.Value(label("CHAR", "Character Set"), m_pCHAR);
        writer.Value(label("CHAR.VERS", "Character Set Version"), m_pCHARVERS);
        writer.Value(label("LANG", "Language"), m_pLANG);
        writer.Value(label("PLAC.FORM", "Place Hierarchy"), m_pPLACFORM);
        writer.Lines(label("NOTE", "Content Description"), m_pNOTE, false);
    }
    // The footnote field is added even when the writer skipped the header's own fields.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

// Only the submitter and submission pointers link the header to other records.
void CGedHeadRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper, CRefsCollectParams const&) const
{
    if (m_pSUBM)
        GedRecCollectPointer(pHelper, context, QStringLiteral("Submitter Link"), m_pSUBM->m_value);
    if (m_pSUBN)
        GedRecCollectPointer(pHelper, context, QStringLiteral("Submission Link"), m_pSUBN->m_value);
}

CCmnHtml CGedHeadRec::LinkHTML(int, int, CCmnHtml const&, CCmnHtml const&, CClassicWebPageQueryArgs const&,
                               CCmnHtmlTagAttrs const&) const
{
    // The header has no page of its own to link to.
    return CCmnHtml();
}
